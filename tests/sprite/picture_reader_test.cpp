// Reading a picture file's bytes: PNG or BMP by the first bytes alone, the
// picture named by its source, and the files that are neither refused with
// the texts the user reads.
#include "sprite/picture_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/bmp_file.h"
#include "support/png_file.h"
#include "texts/picture_file_texts.h"

namespace {

struct ReadBytes
{
    Picture picture;
    PictureRead read;
};

ReadBytes Read(const Bytes& file, const std::string& source)
{
    ReadBytes result;
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), exact.get());
    result.read = ReadPictureBytes(exact.get(), file.size(), source, result.picture);
    return result;
}

TEST(PictureReaderTest, ReadsAPngOrABitmapByItsFirstBytes)
{
    PngDescription png;
    png.width = 5;
    png.height = 3;
    BmpDescription bmp;
    bmp.width = 6;
    bmp.height = 2;
    bmp.bitCount = 24;
    for (const Bytes& file : {MakePng(png), MakeBmp(bmp)})
    {
        const bool isPng = file[0] == 0x89;
        SCOPED_TRACE(isPng ? "PNG" : "bitmap");
        const ReadBytes result = Read(file, "C:\\pictures\\b.bmp");
        ASSERT_EQ(result.read.code, PictureReadCode::Ok);
        EXPECT_EQ(PictureReadRefusalText(result.read, "b.bmp"), "");
        EXPECT_EQ(result.read.format, isPng ? PictureFormat::Png : PictureFormat::Bmp);
        EXPECT_EQ(result.picture.format, result.read.format);
        EXPECT_EQ(result.picture.source, "C:\\pictures\\b.bmp");
        EXPECT_EQ(result.picture.width, isPng ? 5 : 6);
        EXPECT_EQ(result.picture.pixels.size(), isPng ? 15u : 12u);
    }
}

TEST(PictureReaderTest, RefusesWhatIsNoPictureNamingItsSource)
{
    const Bytes png = MakePng(PngDescription{});
    const auto damaged = [&png](size_t at, uint8_t byte) {
        Bytes file = png;
        file[at] = byte;
        return file;
    };
    Bytes bitmap = MakePicture(8, 8);
    bitmap.resize(bitmap.size() - 4 * 3);
    struct Case
    {
        const char* name;
        Bytes file;
        PictureReadCode code;
        std::string text;
    };
    const std::string neither = "(pasted picture) is neither a PNG nor a BMP picture.";
    const std::string signature = "(pasted picture) is a PNG whose signature is damaged.";
    // clang-format off
    const Case cases[] = {
        {"empty", {}, PictureReadCode::NeitherPngNorBmp, neither},
        {"one byte of BM", {'B'}, PictureReadCode::NeitherPngNorBmp, neither},
        {"bm in lower case", {'b', 'm', 0, 0, 0, 0, 0, 0, 0, 0}, PictureReadCode::NeitherPngNorBmp, neither},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, PictureReadCode::NeitherPngNorBmp, neither},
        {"PNG in its first bytes", {'P', 'N', 'G', ' ', 'f', 'i', 'l', 'e'}, PictureReadCode::NeitherPngNorBmp, neither},
        {"a line end turned into two", damaged(4, 0x0A), PictureReadCode::DamagedPngSignature, signature},
        {"the first byte's high bit lost", damaged(0, 0x09), PictureReadCode::DamagedPngSignature, signature},
        {"the last byte changed", damaged(7, 0x0D), PictureReadCode::DamagedPngSignature, signature},
        {"a signature cut short", Bytes(png.begin(), png.begin() + 5), PictureReadCode::DamagedPngSignature, signature},
        {"a PNG the PNG reader refuses", Bytes(png.begin(), png.begin() + 8), PictureReadCode::PngRefused,
         "The PNG file is cut short (it ends inside a chunk)."},
        {"BM alone, its header all missing", {'B', 'M'}, PictureReadCode::BitmapRefused,
         "Bitmap dimensions out of range.\nMaximum dimensions are 256x256."},
        {"a bitmap cut short", bitmap, PictureReadCode::BitmapCutShort,
         "The bitmap file is cut short: it ends in row 6 of 8."},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ReadBytes result = Read(c.file, "(pasted picture)");
        EXPECT_EQ(result.read.code, c.code);
        EXPECT_EQ(PictureReadRefusalText(result.read, "(pasted picture)"), c.text);
        EXPECT_EQ(result.picture.source, "(pasted picture)");
        EXPECT_TRUE(result.picture.pixels.empty());
        EXPECT_EQ(result.picture.width, 0);
    }
}

} // namespace
