// Each file dialog opens in the folder it was last used in: the folder of
// the file last chosen in it, kept in the settings under the dialog's name.
// A dialog takes it by running through DoModalInFolder:
//     if (DoModalInFolder(fileDialog, "ExportFolder") != IDOK)
#pragma once

#include "ui/framework/file_dialog.h"

// The settings key of each dialog: one name for each.
INT_PTR DoModalInFolder(CFileDialog& dialog, const char* name);
