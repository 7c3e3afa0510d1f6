// The picture file as today's operations take it: PNG or bitmap by the first
// bytes, whatever the name says; 4-bit bitmaps as the converter's bitmap
// reader reads them, 8-bit ones and indexed PNGs when every index is below
// 16, and the refusals of the rest with the texts the user reads; the format
// a name asks for, and both writers read back.
#include "sprite/picture_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "sprite/bitmap_reader.h"
#include "sprite/bitmap_writer.h"
#include "sprite/png_writer.h"
#include "support/bmp_file.h"
#include "support/canvas_read.h"
#include "support/png_file.h"
#include "texts/picture_file_texts.h"

namespace {

// Builds picture files in memory, reads them through a scratch file onto a canvas, and compares
// the result code, size, colours, refusal text and canvas bytes. Read makes that round for the
// accepted pictures and for the refused ones, and this struct carries what it leaves. Diagonal and
// Colour feed the file builders and are computed again by the checks, so no expected picture is
// stored. The last test goes the other way: a name gives a format, each writer makes a file, and
// the same Read takes its bytes back.
struct ReadFile
{
    std::unique_ptr<SpriteCanvas> canvas = std::make_unique<SpriteCanvas>();
    PictureFileRead read;
    // Kept because the ScratchFile is local to Read, while some refusal texts begin with the path
    // and are compared after Read has returned.
    std::string path;
};

// The file read under a bitmap's name, from a canvas that is not clear, so
// that a reader leaving bytes as they were shows.
ReadFile Read(const Bytes& file)
{
    ScratchFile picture(".bmp", file);
    ReadFile result;
    // 0xAB is neither 0 nor an index below 16, so a byte left alone is wrong inside the picture
    // and outside it.
    memset(result.canvas->pixels, 0xAB, sizeof result.canvas->pixels);
    result.read = ReadOntoCanvas(picture.path(), *result.canvas);
    result.path = picture.path();
    return result;
}

// The mask keeps every index within 0 to 15, and each row is shifted by 3 against the one above,
// so swapped or mirrored rows show: pixel 0, 1 is 3, and pixel 5, 4 is 17 & 15 = 1.
uint8_t Diagonal(int x, int y)
{
    return static_cast<uint8_t>((x + 3 * y) & 0x0F);
}

// Index 0 gives 0x050607, not black, so a lost first entry differs from an unused one. Index 15
// gives 0xF6E8D7; from 16 on the sum passes 24 bits, but the tests compare just the first 16
// colours.
uint32_t Colour(int index)
{
    return 0x102030u * static_cast<uint32_t>(index) + 0x050607u;
}

// A negative height asks for a file with its top row first. Diagonal is still given in picture
// coordinates, so the expected canvas does not depend on the row order.
BmpDescription Bitmap(int32_t width, int32_t height, uint16_t bitCount)
{
    BmpDescription d;
    d.width = width;
    d.height = height;
    d.bitCount = bitCount;
    d.pixel = Diagonal;
    d.colour = Colour;
    return d;
}

// Fill bytes of 0xEE are 238, far over 15: a reader that took them for pixels would refuse the
// file. A width of 13 has 3 of them in each row, a width of 16 none.
Bytes EightBit(int32_t width, int32_t height, int colourCount = 256, uint8_t padding = 0xEE)
{
    BmpDescription d = Bitmap(width, height, 8);
    d.colourCount = colourCount;
    d.padding = padding;
    return MakeBmp(d);
}

// Every canvas byte: the picture inside width x height, zero outside.
int CountWrongPixels(const SpriteCanvas& canvas, int width, int height, uint8_t (*pixel)(int, int))
{
    // One count is returned so that a wrong canvas fails with a single number and not with a
    // message for each pixel. With a size of 0 x 0 the pixel function is not called, and every
    // byte has to be 0.
    int wrong = 0;
    for (int y = 0; y < kCanvasSide; ++y)
        for (int x = 0; x < kCanvasSide; ++x)
            wrong += canvas.pixels[y * kCanvasSide + x] != (x < width && y < height ? pixel(x, y) : 0);
    return wrong;
}

// Fills the function parameter of CountWrongPixels when the whole canvas must be clear.
uint8_t Nothing(int, int)
{
    return 0;
}

struct PictureCase
{
    const char* name;
    Bytes file;
    PictureFormat format;
    int32_t width;
    // Positive for a top-down file as well: a header height of -5 must be reported as 5.
    int32_t height;
    // The colours the table holds, 0 to `colours` - 1; black after them.
    int colours;
};

TEST(PictureFileTest, ReadsBitmapsOfFourAndEightBitsAndPngsAlike)
{
    // 19 x 21 is no multiple of the 8 x 8 interlacing pattern, so the passes end in partial blocks
    // at the right and bottom edges.
    PngDescription png;
    png.width = 19;
    png.height = 21;
    png.interlace = 1;
    png.paletteEntries = 16;
    png.pixel = [](int x, int y) { return unsigned{Diagonal(x, y)}; };
    png.colour = Colour;
    const PictureCase cases[] = {
        {"4 bits, fill bytes that are not pixels", MakeBmp([] {
             // 12 pixels at 4 bits are 6 bytes, so each row ends in 2 fill bytes.
             BmpDescription d = Bitmap(12, 3, 4);
             d.padding = 0xEE;
             return d;
         }()),
         PictureFormat::Bmp, 12, 3, 16},
        {"8 bits, 256 colours, an odd width with fill bytes over 15", EightBit(13, 7), PictureFormat::Bmp, 13, 7, 16},
        {"8 bits, top-down", EightBit(16, -5), PictureFormat::Bmp, 16, 5, 16},
        {"8 bits, a colour table of 4 for indices to 15", EightBit(9, 9, 4), PictureFormat::Bmp, 9, 9, 4},
        {"8 bits, 256 x 256", EightBit(256, 256), PictureFormat::Bmp, 256, 256, 16},
        {"an interlaced PNG under a bitmap's name", MakePng(png), PictureFormat::Png, 19, 21, 16},
    };
    for (const PictureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ReadFile result = Read(c.file);
        // Stops at a refusal, since the size and colours mean nothing then, and prints the refusal
        // text as the reason.
        ASSERT_EQ(result.read.code, PictureFileCode::Ok) << PictureFileRefusalText(result.read);
        EXPECT_EQ(PictureFileRefusalText(result.read), "");
        EXPECT_EQ(result.read.format, c.format);
        EXPECT_EQ(result.read.width, c.width);
        EXPECT_EQ(result.read.height, c.height);
        EXPECT_EQ(CountWrongPixels(*result.canvas, c.width, c.height, Diagonal), 0);
        for (int i = 0; i < kColourTableSize; ++i)
        {
            // With a table of 4, entry 3 must be 0x356697 and entries 4 to 15 black, although the
            // pixels use indices up to 15.
            const uint32_t rgb = i < c.colours ? Colour(i) : 0;
            const Rgb8 expected{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb)};
            EXPECT_EQ(result.read.colours[static_cast<size_t>(i)], expected) << "colour " << i;
        }
    }
}

// A 4-bit bitmap reads as the converter's bitmap reader reads it: the same
// canvas, size and colours.
TEST(PictureFileTest, FourBitBitmapsReadAsTheBitmapReaderReadsThem)
{
    // The first has a negative height and rows of exactly 32 bytes; the second is 7 wide, so half
    // a byte of each row is no pixel.
    for (const Bytes& file : {MakePicture(64, -32), MakePicture(7, 5)})
    {
        ScratchFile bmp(".bmp", file);
        const auto expected = std::make_unique<SpriteCanvas>();
        // Cleared because the memcmp below also covers the bytes outside the picture, where
        // ReadOntoCanvas must leave 0 on a canvas that Read filled with 0xAB.
        ClearCanvas(*expected);
        int32_t width = 0;
        int32_t height = 0;
        ColourTable colours{};
        ASSERT_EQ(LoadBitmap4bppWithColours(bmp.c_str(), *expected, width, height, colours), BmpOk);
        const ReadFile result = Read(file);
        ASSERT_EQ(result.read.code, PictureFileCode::Ok);
        EXPECT_EQ(result.read.width, width);
        EXPECT_EQ(result.read.height, height);
        EXPECT_EQ(result.read.colours, colours);
        EXPECT_EQ(memcmp(result.canvas->pixels, expected->pixels, sizeof expected->pixels), 0);
    }
}

// Both code and text are compared, because several different refusals share the code ReaderRefused
// and just the text tells them apart.
struct RefusalCase
{
    const char* name;
    Bytes file;
    PictureFileCode code;
    // "{path}" stands for the file's path.
    std::string text;
};

// Takes the file by value, so the caller's bytes stay whole for other cases. The size must not
// exceed the file's, or resize would append zeros.
Bytes Cut(Bytes file, size_t size)
{
    file.resize(size);
    return file;
}

PngDescription OfColourType(uint8_t colourType, uint8_t bitDepth)
{
    PngDescription d;
    d.colourType = colourType;
    d.bitDepth = bitDepth;
    // The PNG standard forbids a palette in grey pictures, and truecolour ones need none.
    d.paletteEntries = 0;
    return d;
}

// One pixel has the given index and all the others 3, so the refusal text must name exactly that
// pixel. The palette has 256 entries, which makes the index valid for a PNG: what refuses it is
// the limit of 16 colours.
PngDescription WithIndex(unsigned index, int x, int y, bool interlaced)
{
    PngDescription d;
    d.bitDepth = 8;
    d.width = 20;
    d.height = 10;
    d.interlace = interlaced ? 1 : 0;
    d.paletteEntries = 256;
    d.pixel = [=](int px, int py) { return px == x && py == y ? index : 3u; };
    return d;
}

// Each refusal with its text; the canvas is left all 0.
TEST(PictureFileTest, RefusesWhatCannotBeAPictureOf16ColoursAndSaysHowToSaveIt)
{
    // Row 2 comes after row 6 in a bottom-up file; the first pixel is the
    // first from the top left.
    BmpDescription over15 = Bitmap(8, 8, 8);
    // A reader that reported the first bad index in file order would name colour 16 at 1, 6; the
    // expected text names colour 200 at 5, 2.
    over15.pixel = [](int x, int y) {
        return x == 5 && y == 2 ? uint8_t{200} : x == 1 && y == 6 ? uint8_t{16} : Diagonal(x, y);
    };
    BmpDescription rle8 = Bitmap(8, 8, 8);
    rle8.compression = 1;
    // Pixel 0, 4 comes in pass 3, pixel 3, 0 in pass 6.
    PngDescription interlacedOver15 = WithIndex(200, 3, 0, true);
    // Replaces the pixel function from WithIndex and keeps its size, depth, palette and
    // interlacing; now two pixels are over 15.
    interlacedOver15.pixel = [](int x, int y) { return (x == 0 && y == 4) || (x == 3 && y == 0) ? 200u : 1u; };
    const std::string saveWithTable =
        " bits a pixel and no colour table: save it with a colour table of 16 colours or fewer.";
    const std::string saveIndexed = ", not an indexed one: save it as an indexed PNG of 16 colours or fewer.";
    const std::string compressed = "Bitmap is compressed. This program will load only uncompressed bitmap files.";
    // Wrong in two ways at once, so the text shows that the size is checked before the
    // compression.
    BmpDescription wideRle8 = Bitmap(257, 8, 8);
    wideRle8.compression = 1;
    const std::string tooLarge = "Bitmap dimensions out of range.\nMaximum dimensions are 256x256.";
    const Bytes png = MakePng(PngDescription{});
    Bytes damaged = png;
    damaged[6] = 0x0A; // 1A 0A turned into 0A 0A, as a transfer that takes it for a line end does
    Bytes renamed = MakePicture(8, 8);
    // One letter in the wrong case must be enough for the file not to count as a bitmap, though
    // the rest of it is intact.
    renamed[0] = 'b';
    // 4 bits, 8 x 8: 4 bytes a row from byte 118.
    const Bytes cut = Cut(MakePicture(8, 8), 118 + 5 * 4 + 3);
    // The cut bitmap has 141 bytes: 118 before the pixels, five whole rows of 4, and 3 bytes of
    // the next, hence row 6, counted from 1. The 24-bit picture 300 wide must get the size
    // refusal, not the one about the colour table, so the size comes first there too.
    const RefusalCase cases[] = {
        {"an 8-bit index over 15", MakeBmp(over15), PictureFileCode::IndexOver15,
         "The pixel at 5, 2 has colour 200: the game's pictures have 16 colours, 0 to 15."},
        {"8 bits, run-length compressed", MakeBmp(rle8), PictureFileCode::ReaderRefused, compressed},
        {"8 bits, too wide before compressed", MakeBmp(wideRle8), PictureFileCode::ReaderRefused, tooLarge},
        {"24 bits", MakeBmp(Bitmap(8, 8, 24)), PictureFileCode::BitmapWithoutColourTable,
         "The bitmap has 24" + saveWithTable},
        {"32 bits", MakeBmp(Bitmap(8, 8, 32)), PictureFileCode::BitmapWithoutColourTable,
         "The bitmap has 32" + saveWithTable},
        {"16 bits", MakeBmp(Bitmap(8, 8, 16)), PictureFileCode::BitmapWithoutColourTable,
         "The bitmap has 16" + saveWithTable},
        {"24 bits, too wide", MakeBmp(Bitmap(300, 8, 24)), PictureFileCode::ReaderRefused, tooLarge},
        {"1 bit", MakeBmp(Bitmap(8, 8, 1)), PictureFileCode::OneBitBitmap, "File is not a 16-color bitmap file."},
        {"a grey PNG", MakePng(OfColourType(0, 8)), PictureFileCode::NotIndexed,
         "The PNG is a grey picture" + saveIndexed},
        {"a grey PNG of 4 bits", MakePng(OfColourType(0, 4)), PictureFileCode::NotIndexed,
         "The PNG is a grey picture" + saveIndexed},
        {"a truecolour PNG", MakePng(OfColourType(2, 8)), PictureFileCode::NotIndexed,
         "The PNG is a truecolour picture" + saveIndexed},
        {"a grey PNG with alpha", MakePng(OfColourType(4, 8)), PictureFileCode::NotIndexed,
         "The PNG is a grey picture with alpha" + saveIndexed},
        {"a truecolour PNG with alpha", MakePng(OfColourType(6, 8)), PictureFileCode::NotIndexed,
         "The PNG is a truecolour picture with alpha" + saveIndexed},
        {"a 16-bit grey PNG", MakePng(OfColourType(0, 16)), PictureFileCode::NotIndexed,
         "The PNG is a 16-bit grey picture" + saveIndexed},
        {"a 16-bit truecolour PNG", MakePng(OfColourType(2, 16)), PictureFileCode::NotIndexed,
         "The PNG is a 16-bit truecolour picture" + saveIndexed},
        {"a 16-bit truecolour PNG with alpha", MakePng(OfColourType(6, 16)), PictureFileCode::NotIndexed,
         "The PNG is a 16-bit truecolour picture with alpha" + saveIndexed},
        {"a PNG's index of 19", MakePng(WithIndex(19, 12, 7, false)), PictureFileCode::IndexOver15,
         "The pixel at 12, 7 has colour 19: the game's pictures have 16 colours, 0 to 15."},
        {"an interlaced PNG's first index over 15 in row order, not in pass order", MakePng(interlacedOver15),
         PictureFileCode::IndexOver15,
         "The pixel at 3, 0 has colour 200: the game's pictures have 16 colours, 0 to 15."},
        {"a PNG the PNG reader refuses", Cut(png, png.size() - 1), PictureFileCode::ReaderRefused,
         "The PNG file is cut short (it ends inside a chunk)."},
        {"a damaged PNG signature", damaged, PictureFileCode::ReaderRefused,
         "{path} is a PNG whose signature is damaged."},
        {"a bitmap without its BM", renamed, PictureFileCode::ReaderRefused,
         "{path} is neither a PNG nor a BMP picture."},
        {"an empty file", {}, PictureFileCode::ReaderRefused, "{path} is neither a PNG nor a BMP picture."},
        {"a bitmap cut inside its sixth row", cut, PictureFileCode::ReaderRefused,
         "The bitmap file is cut short: it ends in row 6 of 8."},
    };
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ReadFile result = Read(c.file);
        EXPECT_EQ(result.read.code, c.code);
        // The scratch file's path is not known when the table is built, so the 6 characters of the
        // placeholder are replaced here, and just at the start of a text.
        std::string text = c.text;
        if (text.find("{path}") == 0)
            text.replace(0, 6, result.path);
        EXPECT_EQ(PictureFileRefusalText(result.read), text);
        // The canvas began as 0xAB, so this also fails if rows read before the refusal, such as
        // the five whole ones of the cut bitmap, are left on it.
        EXPECT_EQ(CountWrongPixels(*result.canvas, 0, 0, Nothing), 0) << "the canvas is not clear";
    }

    const auto canvas = std::make_unique<SpriteCanvas>();
    const PictureFileRead missing = ReadOntoCanvas("no-such-folder/none.png", *canvas);
    EXPECT_EQ(missing.code, PictureFileCode::OpenFailed);
    const std::string text = PictureFileRefusalText(missing);
    // Just the first line is compared; what may follow it is left open. Without a line break, find
    // gives npos and substr the whole text.
    EXPECT_EQ(text.substr(0, text.find('\n')), "no-such-folder/none.png cannot be opened");
}

TEST(PictureFileTest, TheNamesExtensionDecidesTheFormatWritten)
{
    struct Case
    {
        const char* name;
        PictureFormat format;
    };
    // The end of the name counts, in any mix of upper and lower case, and the dot belongs to it:
    // ".png" alone is enough, "png" is not. Every other name here, the empty one included, gives a
    // bitmap.
    const Case cases[] = {
        {"Enemy pic 12.png", PictureFormat::Png},
        {"a.PNG", PictureFormat::Png},
        {"a.pNg", PictureFormat::Png},
        {".png", PictureFormat::Png},
        {"a.bmp", PictureFormat::Bmp},
        {"a.png.bmp", PictureFormat::Bmp},
        {"a.pngx", PictureFormat::Bmp},
        {"png", PictureFormat::Bmp},
        {"", PictureFormat::Bmp},
        {"a", PictureFormat::Bmp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormatOfName(c.name), c.format) << c.name;

    const std::unique_ptr<SpriteCanvas> canvas = MixedCanvas();
    ColourTable colours{};
    // The three channels follow different rules, so swapped channels or shifted entries show:
    // entry 1 is 16, 254, 77. Red ends at 240 and green at 240, both within a byte.
    for (int i = 0; i < kColourTableSize; ++i)
        colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i), 77};
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp})
    {
        SCOPED_TRACE(PictureFileExtension(format));
        ScratchFile written(PictureFileExtension(format));
        ASSERT_FALSE(WritePictureFile(written.c_str(), format, *canvas, 64, 32, colours).Failed());
        // The file must hold exactly the bytes its encoder returns in memory, the colour table
        // included.
        EXPECT_EQ(written.Read(), format == PictureFormat::Png ? EncodePng4bpp(*canvas, 64, 32, colours)
                                                               : EncodeBitmap4bpp(*canvas, 64, 32, colours));
        // Read stores the bytes under a bitmap's name again, so the PNG comes back as a PNG by its
        // content alone.
        const ReadFile back = Read(written.Read());
        ASSERT_EQ(back.read.code, PictureFileCode::Ok);
        EXPECT_EQ(back.read.format, format);
        EXPECT_EQ(back.read.colours, colours);
        // Also requires 0 outside 64 x 32, so nothing of the source canvas beyond the written size
        // may come back.
        EXPECT_EQ(CountWrongPixels(*back.canvas, 64, 32, MixedColour), 0);
    }
}

} // namespace
