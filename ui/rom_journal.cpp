// The open ROM's journal.
#include "ui/rom_journal.h"

EditJournal g_romJournal;
