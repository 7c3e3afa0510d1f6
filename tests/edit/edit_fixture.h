// A ROM file the edit tests make, open for update as the program opens it,
// with its pointer table loaded and a journal of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "edit/edit_journal.h"
#include "rom/sprite_table.h"
#include "support/bmp_file.h"
#include "support/rom_image.h"

class EditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        rom_.Write(MakeRomImage("EARTH BOUND    "));
        Reopen("rb+");
        LoadSpriteTable(stream_);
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
    EditJournal journal_;
};

#define EXPECT_FILE_EQ(expected, actual) EXPECT_EQ(DescribeDifferences(expected, actual), "identical")
