// The picture shown, put on the clipboard for a pixel editor: a 4-bit
// CF_DIB whose colour table is the palette on screen, and the same indexed
// PNG as Export writes (colour 0 transparent) under the registered "PNG".
#pragma once

#include <windows.h>

#include "edit/entry_picture.h"

// False when the clipboard could not be taken or filled.
bool CopyPictureToClipboard(HWND owner, const EntryPicture& picture, const Palette& colours);
