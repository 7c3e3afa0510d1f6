// The ROMs opened last, newest first, kept in the settings (recent1 to
// recent8), and their items in the File menu.
#pragma once

#include <string>
#include <vector>

constexpr int kRecentRomCount = 8;

std::vector<std::string> RecentRoms();
// `path` first, once (letter case aside, as Windows names files), the
// oldest going past eight.
void AddRecentRom(const std::string& path);
void RemoveRecentRom(const std::string& path);
void ClearRecentRoms();

// The menu item of recent ROM `number` (1 to 8): "&1 C:\roms\game.sfc", each
// "&" of the path doubled, a path longer than 60 characters shortened in
// its middle with "..." (the drive and first folder kept, and the file's
// name).
std::string RecentRomMenuText(int number, const std::string& path);
