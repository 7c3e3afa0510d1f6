// The checks the fuzz targets make of a picture a reader gave: a finding
// aborts with the rule that was broken.
#pragma once

#include "sprite/picture.h"

// An accepted picture: its size in 1..256 with a colour and an alpha for
// every pixel; an indexed one's indices all inside its colour table (a PNG's)
// or its bits (a bitmap's), each pixel in its entry's colour and alpha (black
// and opaque past a bitmap's table); grey in grey; no alpha but 0 and 255
// where the file has no alpha channel.
void CheckPicture(const Picture& picture);

// A refused picture: empty but for its source.
void CheckPictureEmpty(const Picture& picture);
