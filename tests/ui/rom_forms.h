// The game-like fixture ROM in its two forms, with the 512-byte copier header
// and without it, for window tests that must give the same results in both;
// and selecting an entry until the window shows it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rom/rom_map.h"
#include "support/scratch_file.h"
#include "window_driver.h"

// tests/support/game_rom.h's image, with its copier header or without.
Bytes FixtureImage(bool copierHeader);

// The map of that form, as opening it gives it.
RomMap FixtureMap(bool copierHeader);

// Entry `index`'s pointer-table offset in that form, as "Ptr. Location" shows it.
std::string TableOffsetText(bool copierHeader, int index);

// The parameter's name in test names.
std::string RomFormName(const testing::TestParamInfo<bool>& info);

// Selects entry `index` and waits until its offset and the line the edit
// layer gives for it in `file` (the whole ROM as it is now) are shown.
// Fails the test when they are not.
void SelectAndWaitForLine(const WindowDriver& driver, HWND main, bool copierHeader, int index, const Bytes& file);
