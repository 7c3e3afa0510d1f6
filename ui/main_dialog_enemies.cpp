// CMainDialog's enemy panel: the enemy list by name, choosing an enemy to
// show its picture in its palette, and Give to enemy.
#include "ui/main_dialog.h"

#include <string>

#include "rom/enemy_table.h"
#include "texts/enemy_texts.h"
#include "ui/rom_journal.h"

void CMainDialog::FillEnemyList()
{
    m_enemyItems = EnemyListItems(ReadEnemyTable(m_rom->Stream(), m_rom->map));
    ShowFoundEnemies(-1);
}

void CMainDialog::ShowFoundEnemies(int chosen)
{
    CWnd list = GetDlgItem(IDC_ENEMY_LIST);
    list.SendMessage(CB_RESETCONTENT);
    const std::string typed = static_cast<const char*>(GetDlgItem(IDC_ENEMY_FIND).GetWindowText());
    // Added in the list's order; CBS_SORT is not set.
    for (const EnemyListItem& item : EnemyListItemsContaining(m_enemyItems, typed))
    {
        const LRESULT at = list.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
        list.SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(item.number));
    }
    list.SendMessage(CB_SETCURSEL, WPARAM(-1));
    ChooseEnemy(chosen);
}

void CMainDialog::OnEnemyFindChange()
{
    // The chosen enemy stays chosen while it is listed; hidden, it is no
    // longer chosen, and Give has no enemy to write to.
    ShowFoundEnemies(ChosenEnemy());
    UpdateMenu();
}

int CMainDialog::ChosenEnemy() const
{
    CWnd list = GetDlgItem(IDC_ENEMY_LIST);
    const LRESULT chosen = list.SendMessage(CB_GETCURSEL);
    return chosen == CB_ERR ? -1 : static_cast<int>(list.SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(chosen)));
}

void CMainDialog::ChooseEnemy(int number)
{
    CWnd list = GetDlgItem(IDC_ENEMY_LIST);
    const LRESULT count = list.SendMessage(CB_GETCOUNT);
    for (LRESULT item = 0; item < count; ++item)
    {
        if (list.SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(item)) == number)
            list.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(item));
    }
}

void CMainDialog::OnSelchangeEnemyList()
{
    ShowEnemy(ChosenEnemy());
    UpdateMenu();
}

void CMainDialog::ShowEnemy(int number)
{
    if (!m_rom || number < 0)
        return;
    EnemyGiveRequest read;
    read.enemy = number;
    const EnemyGivePlan plan = PlanEnemyGive(m_rom->Stream(), m_rom->map, read);
    const EnemyEntry& enemy = plan.before;
    const int entry = EnemyPictureEntry(enemy);
    if (!plan.Done() || entry < 0 || entry >= kSpriteEntryCount)
    {
        GetDlgItem(IDC_SPRITE_LIST).SendMessage(CB_SETCURSEL, WPARAM(-1));
        for (int field : {IDC_PTR_LOCATION, IDC_SNES_POINTER, IDC_SIZE})
            GetDlgItem(field).SetWindowText("");
        UpdateData(TRUE);
        ShowPicture(-1, -1);
        const std::string why = plan.Done() ? EnemyWithoutPictureText(number, enemy) : DescribeEnemyGive(plan);
        GetDlgItem(IDC_PICTURE_LINE).SetWindowText(why.c_str());
        // Its palette's swatches all the same, to change its colours by.
        if (plan.Done() && enemy.palette < kPaletteCount)
            ShowPalette(enemy.palette);
        return;
    }
    GetDlgItem(IDC_SPRITE_LIST).SendMessage(CB_SETCURSEL, static_cast<WPARAM>(entry));
    ShowEntry(entry, enemy.palette);
}

bool CMainDialog::MakeGiveRequest(EnemyGiveRequest& request) const
{
    request.enemy = ChosenEnemy();
    request.entry = SelectedEntry();
    request.palette = m_shownPalette;
    return m_rom && request.enemy >= 0 && *request.entry >= 0;
}

void CMainDialog::OnGiveToEnemy()
{
    EnemyGiveRequest request;
    if (!MakeGiveRequest(request))
        return;
    const EnemyGivePlan result = GiveToEnemy(m_rom->Stream(), m_rom->map, request, &g_romJournal, g_romJournal.Sum());
    if (!result.Done())
        MessageBox(EnemyGiveFailureText(result).c_str());
    // What the enemy shows now, and the line naming it among the enemies of its picture.
    ShowEnemy(request.enemy);
    UpdateMenu();
}

void CMainDialog::UpdateGiveButton()
{
    EnemyGiveRequest request;
    bool allowed = false;
    if (MakeGiveRequest(request))
    {
        const EnemyGivePlan plan = PlanEnemyGive(m_rom->Stream(), m_rom->map, request);
        allowed = plan.Done() && plan.Changes();
    }
    GetDlgItem(IDC_GIVE_TO_ENEMY).ModifyStyle(WS_DISABLED, allowed ? 0 : WS_DISABLED);
}
