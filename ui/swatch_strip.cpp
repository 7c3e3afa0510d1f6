// The swatch strip's window class: its drawing, the mouse and the keys.
#include "ui/swatch_strip.h"

#include <algorithm>
#include <new>

#include "ui/picture_view.h"

namespace {

// Implements a window class whose state is allocated for each window at creation, hangs on the
// window's user data and is freed at destruction. Mouse, key and focus messages update it, and the
// parent is told by WM_COMMAND codes that carry no swatch number, so it asks back with the get
// messages. The swatch reported as pointed at is derived from pointer, focus and choice together;
// handlers that change one of these finish by comparing the result with the value last told. The
// class has to be registered before a dialog that uses it is created.
struct StripState
{
    COLORREF colours[kSwatchCount] = {};
    int chosen = 0;
    // Under the pointer; -1 for none.
    int hot = -1;
    // Where the left button went down; -1 while it is up.
    int pressed = -1;
    // A leave request is good for one WM_MOUSELEAVE, so this records whether one is pending and
    // moves in between need not ask again.
    bool trackingLeave = false;
    // What kSwatchGetPointed answered when the parent was told last.
    int toldPointed = -1;
};

StripState* StateOf(HWND window)
{
    // Null before WM_NCCREATE has stored the state, after WM_NCDESTROY, and when the allocation
    // failed.
    return reinterpret_cast<StripState*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

int Pointed(HWND window, const StripState& state)
{
    if (state.hot >= 0)
        return state.hot;
    return ::GetFocus() == window ? state.chosen : -1;
}

void Notify(HWND window, WORD code)
{
    ::SendMessageA(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), code),
                   reinterpret_cast<LPARAM>(window));
}

// Tells the parent when the swatch a line names is another than it was told.
void NotifyPointed(HWND window, StripState& state)
{
    const int pointed = Pointed(window, state);
    if (pointed == state.toldPointed)
        return;
    // Stored before the parent is told: SendMessage runs the parent's handler at once, and a call
    // arriving back here meanwhile must compare with the new value.
    state.toldPointed = pointed;
    Notify(window, kSwatchPointed);
}

// The swatch at client point (x, y); -1 outside every swatch.
int SwatchAt(HWND window, int x, int y)
{
    RECT client;
    ::GetClientRect(window, &client);
    for (int index = 0; index < kSwatchCount; ++index)
    {
        const RECT cell = SwatchCell(client.right, client.bottom, index);
        const POINT point = {x, y};
        if (::PtInRect(&cell, point))
            return index;
    }
    // Also reached for the leftover pixels right of the last swatch. PtInRect excludes the right
    // and bottom edges, so a point on a boundary belongs to one swatch only.
    return -1;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

RECT Inset(const RECT& rect, int by)
{
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// Colour 0's face: the colour above, the checkerboard below.
void DrawTransparentFace(HDC dc, const RECT& face, COLORREF colour)
{
    // With an odd height the lower part gets the extra row: a face 15 high splits into 7 rows of
    // colour and 8 of checkerboard.
    const int middle = face.top + (face.bottom - face.top) / 2;
    Fill(dc, {face.left, face.top, face.right, middle}, colour);
    for (int y = middle; y < face.bottom; y += kSwatchCheckerCell)
        for (int x = face.left; x < face.right; x += kSwatchCheckerCell)
        {
            const bool light = ((x - face.left) / kSwatchCheckerCell + (y - middle) / kSwatchCheckerCell) % 2 == 0;
            // The cells at the right and bottom are cut off at the face's edge, so that they do
            // not paint over the ring.
            Fill(dc,
                 {x, y, std::min<LONG>(x + kSwatchCheckerCell, face.right),
                  std::min<LONG>(y + kSwatchCheckerCell, face.bottom)},
                 light ? kCheckerLight : kCheckerWhite);
        }
}

void Paint(HWND window, const StripState& state)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const bool enabled = ::IsWindowEnabled(window) != FALSE;
    const bool focused = ::GetFocus() == window;
    Fill(dc, client, face);
    for (int index = 0; index < kSwatchCount; ++index)
    {
        const RECT cell = SwatchCell(client.right, client.bottom, index);
        const bool marked = enabled && focused && index == state.chosen;
        const RECT inner = Inset(cell, 1);
        if (marked)
            Fill(dc, cell, ::GetSysColor(COLOR_HIGHLIGHT));
        else
            Fill(dc, inner, ::GetSysColor(enabled ? COLOR_BTNSHADOW : COLOR_GRAYTEXT));
        // Painted last, over the middle of the fill above, which leaves just the ring of it
        // visible.
        const RECT colourFace = Inset(cell, kSwatchRing);
        if (!enabled)
            Fill(dc, colourFace, face);
        else if (index == 0)
            DrawTransparentFace(dc, colourFace, state.colours[0]);
        else
            Fill(dc, colourFace, state.colours[index]);
    }
    ::EndPaint(window, &paint);
}

// Chooses `index` with the keys or the mouse.
void Choose(HWND window, StripState& state, int index)
{
    // The range test is what stops the arrow keys at the ends: Left on swatch 0 asks for -1 and
    // nothing changes, with no wrapping round.
    if (index < 0 || index >= kSwatchCount || index == state.chosen)
        return;
    state.chosen = index;
    ::InvalidateRect(window, nullptr, FALSE);
    NotifyPointed(window, state);
}

// The dialog manager keeps the arrows, Enter and Space for itself unless the
// control asks for them.
LRESULT DialogCode(const MSG* message)
{
    LRESULT code = DLGC_WANTARROWS;
    // The message is null when the dialog manager asks in general and not about a certain key.
    // VK_RETURN and VK_SPACE equal the character codes of Enter and Space, so one comparison
    // serves both WM_KEYDOWN and WM_CHAR.
    if (message != nullptr && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
        (message->wParam == VK_RETURN || message->wParam == VK_SPACE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

void OnKeyDown(HWND window, StripState& state, WPARAM key)
{
    switch (key)
    {
    case VK_LEFT:
    case VK_UP:
        Choose(window, state, state.chosen - 1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        Choose(window, state, state.chosen + 1);
        break;
    case VK_HOME:
        Choose(window, state, 0);
        break;
    case VK_END:
        Choose(window, state, kSwatchCount - 1);
        break;
    case VK_RETURN:
    case VK_SPACE:
        Notify(window, kSwatchChosen);
        break;
    default:
        break;
    }
}

void OnMouseMove(HWND window, StripState& state, int x, int y)
{
    if (!state.trackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
        state.trackingLeave = ::TrackMouseEvent(&track) != FALSE;
    }
    state.hot = SwatchAt(window, x, y);
    NotifyPointed(window, state);
}

void OnButtonUp(HWND window, StripState& state, int x, int y)
{
    // Copied and cleared first, because ReleaseCapture sends WM_CAPTURECHANGED, whose handler
    // resets the field before the call returns.
    const int pressed = state.pressed;
    state.pressed = -1;
    if (pressed < 0)
        return;
    ::ReleaseCapture();
    // Letting go over another swatch, or outside the strip, sends no kSwatchChosen; the choice
    // made when the button went down stays.
    if (SwatchAt(window, x, y) == pressed)
        Notify(window, kSwatchChosen);
}

LRESULT CALLBACK StripProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // The message goes on to DefWindowProcA below, whose answer lets creation continue. Without
    // memory the window still exists, but gets default handling throughout.
    if (message == WM_NCCREATE)
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new (std::nothrow) StripState));
    StripState* state = StateOf(window);
    if (state == nullptr)
        return ::DefWindowProcA(window, message, wParam, lParam);
    // Read as signed: while the mouse is captured it can be left of or above the strip, and 0xFFFF
    // then means -1.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message)
    {
    case WM_NCDESTROY:
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        // The user data is zeroed before this, so a later message finds null and not a freed
        // state.
        delete state;
        break;
    case WM_GETDLGCODE:
        return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    // Claims the erasing as done, since Paint fills the whole client area itself; erasing first
    // would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        OnKeyDown(window, *state, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        ::SetFocus(window);
        state->pressed = SwatchAt(window, x, y);
        if (state->pressed >= 0)
        {
            ::SetCapture(window);
            Choose(window, *state, state->pressed);
        }
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(window, *state, x, y);
        return 0;
    // Also comes when another window takes the capture, which drops a press whose release may not
    // arrive here.
    case WM_CAPTURECHANGED:
        state->pressed = -1;
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(window, *state, x, y);
        return 0;
    case WM_MOUSELEAVE:
        state->trackingLeave = false;
        state->hot = -1;
        NotifyPointed(window, *state);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        // A disabled window gets no mouse input, so the swatch under the pointer is forgotten
        // here.
        if (message == WM_ENABLE && wParam == FALSE)
            state->hot = -1;
        ::InvalidateRect(window, nullptr, FALSE);
        NotifyPointed(window, *state);
        return 0;
    case kSwatchSetColours:
        // With a null pointer the old colours stay and the strip is just redrawn. Otherwise a full
        // 16 entries are read, so a shorter array would be overrun.
        if (lParam != 0)
            ::CopyMemory(state->colours, reinterpret_cast<const COLORREF*>(lParam), sizeof state->colours);
        ::InvalidateRect(window, nullptr, FALSE);
        return 0;
    case kSwatchGetChosen:
        return state->chosen;
    case kSwatchGetPointed:
        return Pointed(window, *state);
    default:
        break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

void RegisterSwatchStrip(HINSTANCE instance)
{
    WNDCLASSA strip = {};
    if (::GetClassInfoA(instance, kSwatchStripClass, &strip))
        return;
    // Swatch sizes follow the client size, so any resize has to redraw the whole strip and not
    // only the part uncovered.
    strip.style = CS_HREDRAW | CS_VREDRAW;
    strip.lpfnWndProc = StripProc;
    strip.hInstance = instance;
    strip.hCursor = ::LoadCursorA(nullptr, IDC_HAND);
    strip.lpszClassName = kSwatchStripClass;
    ::RegisterClassA(&strip);
}

RECT SwatchCell(int width, int height, int index)
{
    // A width of 330 gives w = 20: swatch 15 spans 300 to 320 and 10 pixels are left over. Below
    // 16 pixels w is 0, every cell is empty and no point hits one.
    const int w = width / kSwatchCount;
    return {index * w, 0, (index + 1) * w, height};
}
