// The texts of picture files.
#include "texts/picture_file_texts.h"

#include "texts/file_texts.h"
#include "texts/insertion_texts.h"

// Turns the result codes of the picture readers into sentences for the user. The three public
// functions nest: PictureFileRefusalText hands a reader's refusal to PictureReadRefusalText, which
// hands a PNG's on to PngRefusalText and a bitmap's to BitmapRefusalText. Each switches on its own
// code and gives an empty string for Ok. The helpers in the unnamed namespace build parts of
// sentences from the numbers in the result, and nothing here keeps state between calls.
const char kPastedPictureSource[] = "(pasted picture)";

namespace {

// Follows a colon and closes the sentence, so it starts in lower case and brings its own full
// stop; callers add nothing after it.
const char kSaveIndexed[] = "save it as an indexed PNG of 16 colours or fewer.";

// A chunk's type as the user reads it, each byte that is not a printable
// character as "?".
std::string ChunkName(const PngReadResult& result)
{
    std::string name;
    for (int i = 0; i < 4; ++i)
    {
        // The test holds whether char is signed or not: a byte of 0x80 or more is either negative,
        // and fails the first comparison, or above 0x7E, and fails the second. The bytes 49 44 00
        // 54 give "ID?T".
        const char c = result.chunk[i];
        name += c >= 0x20 && c <= 0x7E ? c : '?';
    }
    return name;
}

// "grey picture", "truecolour picture with alpha" of colour types 0, 2, 4 and 6.
std::string ColourTypeName(int colourType)
{
    // Any type other than 0 and 4 comes out as truecolour, 3 included, so an indexed picture must
    // be dealt with before this is called, as DepthKind does.
    const bool grey = colourType == 0 || colourType == 4;
    const bool alpha = colourType == 4 || colourType == 6;
    return std::string(grey ? "grey picture" : "truecolour picture") + (alpha ? " with alpha" : "");
}

// "a truecolour picture with alpha", "a 16-bit grey picture".
std::string NotIndexedKind(int colourType, int bitDepth)
{
    // The brackets are needed because + binds tighter than ?:. Colour type 6 at 16 bits gives "a
    // 16-bit truecolour picture with alpha"; at any other depth the depth is left out.
    return (bitDepth == 16 ? "a 16-bit " : "a ") + ColourTypeName(colourType);
}

// "an indexed picture of 16 bits a pixel", "a truecolour picture of 4 bits a channel".
std::string DepthKind(int colourType, int bitDepth)
{
    const std::string depth = std::to_string(bitDepth) + (bitDepth == 1 ? " bit" : " bits");
    // Type 3 has to be taken out first, since ColourTypeName would call it truecolour.
    if (colourType == 3)
        return "an indexed picture of " + depth + " a pixel";
    // Grey without alpha has one channel, so its depth is that of the whole pixel. Grey with alpha
    // (type 4) has two and goes on to the last line, which counts bits a channel.
    if (colourType == 0)
        return "a grey picture of " + depth + " a pixel";
    return "a " + ColourTypeName(colourType) + " of " + depth + " a channel";
}

std::string Colours(int count)
{
    return std::to_string(count) + (count == 1 ? " colour" : " colours");
}

// "The pixel at 3, 7 has colour 200".
std::string PixelText(int x, int y, int index)
{
    // Has no full stop, so that each caller can go on with what is wrong with that colour.
    return "The pixel at " + std::to_string(x) + ", " + std::to_string(y) + " has colour " + std::to_string(index);
}

// Begins with the colon because it is joined straight onto PixelText.
const char kSixteenColours[] = ": the game's pictures have 16 colours, 0 to 15.";

} // namespace

// Builds the shared parts first, whatever the code, then picks the sentence. A part is used only
// in the cases whose code makes its fields meaningful; the others format it and drop it.
std::string PngRefusalText(const PngReadResult& result)
{
    const std::string width = std::to_string(result.width);
    const std::string height = std::to_string(result.height);
    const std::string chunk = ChunkName(result);
    const std::string method = std::to_string(result.method);
    const std::string pixel = PixelText(result.x, result.y, result.index);
    // There is no default, so a compiler can warn of a code without a case. Such a code would fall
    // through to the empty text, which callers read as Ok.
    switch (result.code)
    {
    case PngReadCode::Ok:
        return "";
    case PngReadCode::NotPng:
        return "File is not a PNG file.";
    case PngReadCode::Truncated:
        return "The PNG file is cut short (it ends inside a chunk).";
    case PngReadCode::BadCrc:
        return "The PNG's " + chunk + " chunk is damaged (its CRC does not match).";
    case PngReadCode::HeaderNotFirst:
        return "The PNG file is damaged: its first chunk is " + chunk + ", not IHDR.";
    case PngReadCode::BadHeaderLength:
        return "The PNG file is damaged: its IHDR chunk is " + std::to_string(result.length) + " bytes long, not 13.";
    case PngReadCode::BadSize:
        // A side of 0 is told apart from one that is too long: 0 x 64 "holds no picture", while
        // 300 x 200 is told the limit.
        if (result.width == 0 || result.height == 0)
            return "The PNG is " + width + " x " + height + " pixels: it holds no picture.";
        return "The PNG is " + width + " x " + height + " pixels: the most is 256 x 256.";
    case PngReadCode::BadColourType:
        return "The PNG has colour type " + std::to_string(result.colourType) +
               ", which PNG does not define: " + kSaveIndexed;
    case PngReadCode::BadBitDepth:
        return "The PNG is " + DepthKind(result.colourType, result.bitDepth) +
               ", which PNG does not allow: " + kSaveIndexed;
    case PngReadCode::UnknownCompressionMethod:
        return "The PNG uses compression method " + method + ", which this program does not know: " + kSaveIndexed;
    case PngReadCode::UnknownFilterMethod:
        return "The PNG uses filter method " + method + ", which this program does not know: " + kSaveIndexed;
    case PngReadCode::UnknownInterlaceMethod:
        return "The PNG uses interlace method " + method + ", which this program does not know: " + kSaveIndexed;
    case PngReadCode::ChunkOutOfOrder:
        // PNG lets IDAT repeat as long as its chunks follow one another, so for IDAT the fault is
        // the gap between them. For another chunk, such as PLTE, the fault is told as a second
        // one.
        if (chunk == "IDAT")
            return "The PNG file is damaged: its IDAT chunks are not all together.";
        return "The PNG file is damaged: it has a second " + chunk + " chunk.";
    case PngReadCode::NoPalette:
        // The std::string is needed here: both operands are character arrays, which + cannot join.
        // The other cases already have a std::string among their operands.
        return "The PNG has no palette (PLTE chunk) before its picture: " + std::string(kSaveIndexed);
    case PngReadCode::BadPaletteLength:
        return "The PNG's palette (PLTE chunk) is " + std::to_string(result.length) +
               " bytes long: a palette has 1 to 256 colours of 3 bytes each.";
    case PngReadCode::UnknownCriticalChunk:
        return "The PNG has a chunk this program does not know and cannot skip (" + chunk + "): " + kSaveIndexed;
    case PngReadCode::NoEnd:
        return "The PNG file is cut short (it has no IEND chunk).";
    case PngReadCode::NoImageData:
        return "The PNG holds no picture (it has no IDAT chunk).";
    case PngReadCode::BrokenStream:
        return "The PNG's picture data is damaged (its zlib stream is broken).";
    case PngReadCode::StreamTooShort:
        return "The PNG's picture data is damaged (it ends before the picture's last row).";
    case PngReadCode::StreamTooLong:
        return "The PNG's picture data is damaged (it goes on past the picture's last row).";
    case PngReadCode::BadFilter:
        return "The PNG's picture data is damaged (a row has filter type " + std::to_string(result.filter) +
               ", where the types are 0 to 4).";
    case PngReadCode::IndexOutsidePalette:
        // The limit here is the file's own palette: index 200 with 16 entries gives "has colour
        // 200, but the PNG's palette has only 16 colours."
        return pixel + ", but the PNG's palette has only " + Colours(result.paletteEntries) + ".";
    }
    return "";
}

// Uses `source` only where the kind of file is unknown or its signature is damaged; the other
// texts begin with "The PNG" or "The bitmap" and do not name the file.
std::string PictureReadRefusalText(const PictureRead& read, const std::string& source)
{
    switch (read.code)
    {
    case PictureReadCode::Ok:
        return "";
    case PictureReadCode::NeitherPngNorBmp:
        return source + " is neither a PNG nor a BMP picture.";
    case PictureReadCode::DamagedPngSignature:
        return source + " is a PNG whose signature is damaged.";
    case PictureReadCode::PngRefused:
        return PngRefusalText(read.png);
    case PictureReadCode::BitmapRefused:
        return BitmapRefusalText(read.bitmap.header);
    case PictureReadCode::BitmapCutShort:
        // Both numbers are printed as the reader left them, with nothing added, so how rows are
        // counted is settled there.
        return "The bitmap file is cut short: it ends in row " + std::to_string(read.bitmap.cutInRow) + " of " +
               std::to_string(read.bitmap.rows) + ".";
    }
    return "";
}

std::string PictureFileRefusalText(const PictureFileRead& read)
{
    switch (read.code)
    {
    case PictureFileCode::Ok:
        return "";
    case PictureFileCode::OpenFailed:
        // Gives the file's own failure when one was recorded, and a general sentence otherwise, so
        // that a failed opening never yields an empty text.
        return read.file.Failed() ? FileFailureText(read.file) : "Error opening the picture file.";
    case PictureFileCode::ReaderRefused:
        return PictureReadRefusalText(read.reading, read.source);
    case PictureFileCode::NotIndexed:
        return "The PNG is " + NotIndexedKind(read.pngColourType, read.bitDepth) +
               ", not an indexed one: " + kSaveIndexed;
    case PictureFileCode::BitmapWithoutColourTable:
        return "The bitmap has " + std::to_string(read.bitDepth) +
               " bits a pixel and no colour table: save it with a colour table of 16 colours or fewer.";
    case PictureFileCode::OneBitBitmap:
        // Passes a fixed refusal value instead of one from the file's header, so the wording stays
        // with the other bitmap refusals.
        return BitmapRefusalText(BmpNot16Color);
    case PictureFileCode::IndexOver15:
        // The limit here is the game's 16 colours, not the file's palette: index 20 is refused
        // even where the palette holds it.
        return PixelText(read.x, read.y, read.index) + kSixteenColours;
    }
    return "";
}
