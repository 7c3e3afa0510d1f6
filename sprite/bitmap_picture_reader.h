// Reads a Windows bitmap held in memory into a Picture, a file or a DIB (the
// clipboard's, without the file header): 1, 4 or 8 bits a pixel with its
// colour table, 16, 24 or 32 bits a pixel (BI_RGB, or BI_BITFIELDS at 16 and
// 32), top-down or bottom-up, up to 256 x 256 pixels.
// It never reads outside the bytes it is given and holds no more than the
// picture. The header is checked as the converter's 4-bit reader checks it,
// with its result codes in its order; the converter keeps that reader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sprite/bitmap_reader.h"
#include "sprite/picture.h"

struct BitmapRead
{
    // The header's refusal, in the converter's order: the size (BmpTooLarge),
    // the bit count (BmpNot16Color: none of 1, 4, 8, 16, 24 and 32), the
    // compression (BmpCompressed: anything but BI_RGB, and BI_BITFIELDS at 16
    // or 32 bits); BmpOk when the header is taken.
    BitmapLoadResult header = BmpOk;
    // biBitCount and biCompression as read, whatever the result.
    uint32_t bitCount = 0;
    uint32_t compression = 0;
    // Once the header is taken: the picture's rows, and when the file ends
    // before the last of them, the first row (counted in file order from 1)
    // whose pixels it does not hold whole; 0 when it holds them all.
    int32_t rows = 0;
    int32_t cutInRow = 0;

    bool Ok() const { return header == BmpOk && cutInRow == 0; }
};

// Reads the bitmap in `data` (`size` bytes, "BM" first, which is not
// checked here) into `picture`, every field but its source. A header field
// past the end of the file reads as 0xFF bytes, as the converter reads it.
// The colour table is biClrUsed entries (2^bits when it says 0 or more than
// that),
// four bytes each (blue, green, red, unused), those that lie in the file. A
// 32-bit pixel's fourth byte is alpha only through an alpha mask, which only
// a header of 56 bytes or more has (V3, V4, V5) and only BI_BITFIELDS uses;
// 16-bit BI_RGB is 5-5-5. On a refusal the picture is left empty.
BitmapRead ReadBitmapPicture(const uint8_t* data, size_t size, Picture& picture);

// As ReadBitmapPicture, of a DIB as the clipboard's CF_DIB and CF_DIBV5 hold
// one: the info header first (of 40 bytes, or a V4 or V5 header), then the
// three masks of BI_BITFIELDS behind a 40-byte header, the colour table
// (biClrUsed entries, at 8 bits a pixel or fewer as above, and at more bits
// the table no pixel uses), then the rows.
BitmapRead ReadDibPicture(const uint8_t* data, size_t size, Picture& picture);
