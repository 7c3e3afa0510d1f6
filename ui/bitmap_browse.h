// Browse for a picture: the Open dialog over bitmap files (the converter's)
// or over pictures, PNG and bitmap (the import dialog's), the chosen path
// put into a dialog's path field, whose change notification then does what
// the dialog does with a new path.
#pragma once

#include "ui/framework/wnd.h"

#include <string>

// Puts `path` into the field as Browse does, the file's name in view.
void PutPathIntoField(CWnd& dialog, int fieldId, const std::string& path);

// Cancelling leaves the field as it is.
void BrowseBitmapIntoField(CWnd& dialog, int fieldId);
void BrowsePictureIntoField(CWnd& dialog, int fieldId);
