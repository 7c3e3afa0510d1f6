// CMainDialog's internal checksum: the sum of the open ROM's contents taken
// once when it opens and kept by the journal with every edit, Undo and Redo,
// and Edit > Fix checksum, enabled while the pair is wrong.
#include "ui/main_dialog.h"

#include "edit/checksum_fix.h"
#include "edit/kept_checksum.h"
#include "texts/checksum_texts.h"
#include "ui/rom_journal.h"

void CMainDialog::SumOpenRom()
{
    ContentsSum sum;
    // A read that fails leaves no sum: the edits then leave the pair alone.
    if (m_rom && SumOfRom(m_rom->Stream(), m_rom->map, sum))
        g_romJournal.KeepSum(m_rom->map, sum);
}

bool CMainDialog::ChecksumIsWrong() const
{
    const ContentsSum* sum = g_romJournal.Sum();
    ChecksumState state;
    return m_rom && sum != nullptr && ChecksumStateOf(m_rom->Stream(), m_rom->map, *sum, state) && state.Computed() &&
           !state.Right();
}

void CMainDialog::OnFixChecksum()
{
    const ContentsSum* sum = g_romJournal.Sum();
    if (!m_rom || sum == nullptr)
        return;
    const ChecksumFixPlan result = FixChecksum(m_rom->Stream(), m_rom->map, *sum, &g_romJournal);
    if (result.written.Failed())
        MessageBox(ChecksumFixText(result).c_str());
    UpdateMenu();
}
