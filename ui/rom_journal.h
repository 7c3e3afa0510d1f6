// The journal of the open ROM's edits, which the main window and its dialogs
// add to and take back from; cleared whenever the ROM is closed or another
// accepted.
#pragma once

#include "edit/edit_journal.h"

extern EditJournal g_romJournal;
