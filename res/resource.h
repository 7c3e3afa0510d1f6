// Resource ids shared by the resource script and the code.
#pragma once

// <winuser.h> names an old cursor IDC_SIZE; here it is the Size field, so the
// system header comes first and this file's meaning wins.
#include <windows.h>
#undef IDC_SIZE

// The ids stand in aligned columns, grouped by their prefix.
// clang-format off

// Dialog templates
#define IDD_MAIN                 102
#define IDD_INSERT               130
#define IDD_ABOUT                137
#define IDD_IMPORT               140

// Icon, menu and bitmaps
#define IDI_APP                  128
#define IDR_MAIN_MENU            129
#define IDB_VLINE                132
#define IDB_HLINE                135
#define IDB_ABOUT_PICTURE        136

// Controls of the main window
#define IDC_SPRITE_LIST          1000
#define IDC_PTR_LOCATION         1001
#define IDC_SNES_POINTER         1002
#define IDC_SIZE                 1003
#define IDC_APPLY                1004
#define IDC_PICTURE              1010
#define IDC_PICTURE_LINE         1011
#define IDC_PALETTE_LIST         1012
#define IDC_IMPORT_PICTURE       1013
#define IDC_ENEMY_LIST           1014
#define IDC_GIVE_TO_ENEMY        1015
#define IDC_PALETTE_COLOURS      1016
#define IDC_COLOUR_LINE          1017
#define IDC_ENEMY_FIND           1018

// Controls of the converter
#define IDC_BROWSE               1004
#define IDC_BMP_FILE             1005
#define IDC_INSERT_ADDRESS       1006
#define IDC_CONVERT_INSERT       1007
#define IDC_INSERT_PLAN          1008

// Controls of the import dialog
#define IDC_IMPORT_PATH          1020
#define IDC_IMPORT_BROWSE        1021
#define IDC_IMPORT_PREVIEW       1022
#define IDC_PLACE_IN_PLACE       1023
#define IDC_PLACE_AT             1024
#define IDC_PLACE_FREE           1025
#define IDC_IN_PLACE_REASON      1026
#define IDC_PLACE_ADDRESS        1027
#define IDC_WRITE_PALETTE        1028
#define IDC_IMPORT_PLAN          1029
#define IDC_EXPAND_FIRST         1030

#ifndef IDC_STATIC
#define IDC_STATIC               -1
#endif

// Controls of the About box
#define IDC_ABOUT_PICTURE        1000

// Menu commands
#define ID_FILE_EXIT             32771
#define ID_HELP_ABOUT            32776
#define ID_OTHER_GFX             32777
#define ID_OTHER_IMPORT          32778
#define ID_OTHER_EXPORT          32779
#define ID_OTHER_EXPAND          32780
#define ID_FILE_CREATE_PATCH     32781
#define ID_FILE_RECENT_FIRST     32790
#define ID_FILE_RECENT_LAST      32797
#define ID_FILE_CLEAR_RECENT     32798
#define ID_FILE_OPEN             57601
#define ID_FILE_CLOSE            57602
#define ID_EDIT_UNDO             57643
#define ID_EDIT_REDO             57644
#define ID_EDIT_COPY_PICTURE     57634
#define ID_EDIT_PASTE_PICTURE    57637
#define ID_EDIT_FIX_CHECKSUM     32782

// The main window's keys for Open, the Edit menu and Import picture
#define IDR_MAIN_ACCELERATORS    138
// clang-format on
