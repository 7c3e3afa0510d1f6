// The fixture of the command-line tests: a ROM file the test makes, bitmaps
// in the tests' colour pattern, and vorlin-cli run on them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "edit/edit_fixture.h"
#include "support/bmp_file.h"
#include "support/rom_image.h"
#include "support/scratch_file.h"

class CliTest : public testing::Test
{
protected:
    static Bytes Picture(int32_t width, int32_t height) { return MakePicture(width, height); }

    ScratchFile rom_{".smc", MakeRomImage("EARTH BOUND    ")};
};
