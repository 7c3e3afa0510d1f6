// CMainDialog's ways out: Enter, Escape, the close box and Alt+F4 end the
// program, Close, Open, a dropped ROM and a recent ROM leave the open one;
// each asks first while Undo still has steps, which would go with it.
#include "ui/main_dialog.h"

#include "texts/leave_texts.h"
#include "ui/rom_journal.h"

bool CMainDialog::MayLeave(bool quitting)
{
    if (!m_rom || !g_romJournal.CanUndo())
        return true;
    const std::string question = quitting ? QuitQuestionText() : CloseRomQuestionText(RomFileName());
    return MessageBox(question.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CMainDialog::OnOK()
{
    // A field over its length shows its prompt and the window stays.
    if (UpdateData(TRUE) && MayLeave(true))
        EndDialog(IDOK);
}

void CMainDialog::OnCancel()
{
    if (MayLeave(true))
        EndDialog(IDCANCEL);
}
