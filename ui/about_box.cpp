// CAboutBox: the About box.
#include "ui/about_box.h"

BOOL CAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template gives the picture's height in dialog units, which grow
    // with the text; its width follows from the bitmap's own proportion.
    CWnd picture = GetDlgItem(IDC_ABOUT_PICTURE);
    BITMAP bitmap = {};
    const auto image = reinterpret_cast<HBITMAP>(picture.SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
    RECT place;
    ::GetWindowRect(picture.m_hWnd, &place);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    if (::GetObjectA(image, sizeof bitmap, &bitmap) != 0 && bitmap.bmHeight > 0)
    {
        const int height = place.bottom - place.top;
        picture.MoveWindow(place.left, place.top, ::MulDiv(height, bitmap.bmWidth, bitmap.bmHeight), height, TRUE);
    }
    return TRUE;
}
