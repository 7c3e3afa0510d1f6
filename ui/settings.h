// The window's settings (the recent ROMs, the folders of the file dialogs)
// and where Vorlin.ini lives: beside Vorlin.exe when one is there or that
// folder may be written (portable use), else in %APPDATA%\Vorlin\.
#pragma once

#include <string>

#include "io/settings_file.h"

class Settings
{
public:
    // Reads the file at `path`; with an empty path (the window tests' own
    // windows) the settings are kept in memory only.
    void Load(const std::string& path);
    // Empty when not set.
    std::string Get(const std::string& key) const;
    // Sets each of `changes` (an empty value: removed), then writes the whole
    // file once if any changed. A file that cannot be written is no error:
    // the settings hold for this run.
    void Change(const SettingsValues& changes);

private:
    std::string m_path;
    SettingsValues m_values;
};

extern Settings g_settings;

// The path of Vorlin.ini for this Vorlin.exe, its folder made when it is
// the one in %APPDATA%.
std::string SettingsFilePath();
