// The picture shown, put on the clipboard for a pixel editor: a 4-bit
// CF_DIB whose colour table is the palette on screen, and the same indexed
// PNG as Export writes (colour 0 transparent) under the registered "PNG".
// And the picture a pixel editor put there, taken as a picture file is read.
#pragma once

#include <windows.h>

#include "edit/entry_picture.h"
#include "sprite/picture.h"
#include "sprite/picture_file.h"

// False when the clipboard could not be taken or filled.
bool CopyPictureToClipboard(HWND owner, const EntryPicture& picture, const Palette& colours);

// Whether the clipboard holds a picture in one of the formats Paste takes.
bool ClipboardHoldsPicture();

// Reads the clipboard's picture, its "PNG" when it has one, else the first
// of CF_DIBV5 and CF_DIB in its list (a program's own before the system's
// conversions), into `picture` as sprite/pasted_picture.h reads it,
// "(pasted picture)" its source; `read` says whether it was taken or why
// not. False when the clipboard holds none, or it could not be opened or
// read.
bool ReadClipboardPicture(HWND owner, Picture& picture, PictureFileRead& read);
