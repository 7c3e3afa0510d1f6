// Browse for a bitmap: the Open dialog over bitmap files, the chosen path
// put into a dialog's path field, whose change notification then does what
// the dialog does with a new path. The converter and the import dialog ask
// this.
#pragma once

#include "ui/framework/wnd.h"

// Cancelling leaves the field as it is.
void BrowseBitmapIntoField(CWnd& dialog, int fieldId);
