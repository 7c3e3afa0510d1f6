// A ROM file the edit tests make, open for update as the program opens it,
// with its pointer table loaded and a journal of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "edit/edit_journal.h"
#include "edit/folder_import.h"
#include "edit/kept_checksum.h"
#include "edit/picture_folder.h"
#include "edit/picture_import.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/rom_image.h"

// The sum of the ROM's contents as a command takes it, once, before its
// edit; handed to the edit's call as the pointer it takes.
struct SumNow
{
    ContentsSum sum;
    operator const ContentsSum*() const { return &sum; }
};

inline SumNow SumOf(ByteStream stream, const RomMap& map)
{
    SumNow now;
    EXPECT_TRUE(SumOfRom(stream, map, now.sum));
    return now;
}

class EditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        rom_.Write(MakeRomImage("EARTH BOUND    "));
        Reopen("rb+");
        LoadSpriteTable(stream_, map_);
    }
    void TearDown() override
    {
        if (stream_ != nullptr)
            fclose(stream_);
    }

    // The ROM opened again with `mode`, as after a change of its permissions.
    void Reopen(const char* mode)
    {
        if (stream_ != nullptr)
            fclose(stream_);
        stream_ = fopen(rom_.c_str(), mode);
        ASSERT_NE(stream_, nullptr);
    }

    // The whole file as it is on disk now.
    Bytes File() const
    {
        fflush(stream_);
        return rom_.Read();
    }

    static Bytes Picture(int32_t width, int32_t height) { return MakePicture(width, height); }

    // The Super NES address that maps to file offset `offset`.
    static uint32_t AddressOf(size_t offset) { return static_cast<uint32_t>(offset + 0xBFFE00); }

    ScratchFile rom_{".smc"};
    FILE* stream_ = nullptr;
    // As opening the ROM gives it: the fixture images carry a copier header.
    RomMap map_{kCopierHeaderSize};
    EditJournal journal_;
};

// The game-like fixture ROM (support/game_rom.h) open for update in either
// of its forms, with its map as opening it gives it.
class GameRomTest : public EditTest
{
protected:
    void SetUp() override { UseForm(true); }
    void TearDown() override
    {
        EditTest::TearDown();
        stream_ = nullptr;
    }

    // The fixture written afresh: `image`, or the game image with its copier
    // header or without.
    void UseForm(bool withHeader)
    {
        UseImage(withHeader ? GameRomImage() : WithoutCopierHeader(GameRomImage()), withHeader);
    }
    void UseImage(const Bytes& image, bool withHeader = true)
    {
        withHeader_ = withHeader;
        map_ = RomMap(withHeader ? kCopierHeaderSize : 0);
        if (stream_ != nullptr)
            fclose(stream_);
        stream_ = nullptr;
        rom_.Write(image);
        Reopen("rb+");
    }
    // The file offset in this form of an offset behind the copier header.
    size_t At(size_t headeredOffset) const { return withHeader_ ? headeredOffset : headeredOffset - kCopierHeaderSize; }

    bool withHeader_ = true;
};

// An import of the picture in the file at `path`, read as the front ends
// read it, into entry `entry`; `overwrite`, the user's yes to bytes that are
// not free space.
inline ImportRequest Request(int entry, const std::string& path, Placement placement, uint32_t address = 0,
                             int palette = -1, bool overwrite = false)
{
    ImportRequest request;
    request.entry = entry;
    ReadPictureFile(path, request.picture);
    request.placement = placement;
    request.address = address;
    request.palette = palette;
    request.overwrite = overwrite;
    return request;
}

// The same import, expanding the ROM to 4 MiB first.
inline ImportRequest Expanding(ImportRequest request)
{
    request.expand = true;
    return request;
}

// The picture in the file at `path`, read as the front ends read it: empty
// but for its source when the file is refused.
inline Picture PictureOfFile(const std::string& path)
{
    Picture picture;
    ReadPictureFile(path, picture);
    return picture;
}

// An import of the folder's pictures, read as import-all reads them.
inline FolderImportRequest FolderRequest(const std::string& folder, bool palettes = false)
{
    FolderImportRequest request;
    request.palettes = palettes;
    std::string reason;
    ReadFolderPictures(folder, IsFolderPictureName, request.files, reason);
    return request;
}

#define EXPECT_FILE_EQ(expected, actual) EXPECT_EQ(DescribeDifferences(expected, actual), "identical")
