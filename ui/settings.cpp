// The settings and their file's place.
#include "ui/settings.h"

#include <windows.h>

#include <vector>

#include "ui/wide_text.h"

// Keeps the settings in memory as keys and values, one shared object for the program, and picks
// the place of their file. Load sets both the path and the values, replacing what was there, so it
// has to come before any Change meant to reach the file. Get answers from memory alone; Change
// updates memory first and then writes the file.
Settings g_settings;

void Settings::Load(const std::string& path)
{
    m_path = path;
    m_values = path.empty() ? SettingsValues() : ReadSettingsFile(path);
}

std::string Settings::Get(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

void Settings::Change(const SettingsValues& changes)
{
    bool changed = false;
    for (const auto& [key, value] : changes)
    {
        const auto found = m_values.find(key);
        // An empty value for a key that is not set, or a value equal to the stored one, reaches
        // the continue and causes no write.
        if (value.empty() && found != m_values.end())
            m_values.erase(found);
        else if (!value.empty() && (found == m_values.end() || found->second != value))
            m_values[key] = value;
        else
            continue;
        changed = true;
    }
    if (changed && !m_path.empty())
        WriteSettingsFile(m_path, m_values);
}

namespace {

// Whether a new file can be made in `folder` (ended by a backslash): a
// probe made and deleted as it closes.
bool CanWriteIn(const std::wstring& folder)
{
    const std::wstring probe = folder + L"Vorlin.ini." + std::to_wstring(::GetCurrentProcessId()) + L".probe";
    // CREATE_NEW fails on an existing name, so the probe never overwrites a file; the process id
    // keeps two running copies from colliding.
    HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

} // namespace

std::string SettingsFilePath()
{
    std::vector<wchar_t> exe(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    std::wstring folder(exe.data(), length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    const std::wstring beside = folder + L"Vorlin.ini";
    // The file is looked for first, so one already there is used even when its folder cannot be
    // written.
    if (::GetFileAttributesW(beside.c_str()) != INVALID_FILE_ATTRIBUTES || CanWriteIn(folder))
        return Utf8OfWide(beside.c_str());
    std::vector<wchar_t> appData(32768, L'\0');
    // Without APPDATA the path beside the program is the fallback, writable or not.
    if (::GetEnvironmentVariableW(L"APPDATA", appData.data(), static_cast<DWORD>(appData.size())) == 0)
        return Utf8OfWide(beside.c_str());
    const std::wstring own = std::wstring(appData.data()) + L"\\Vorlin";
    ::CreateDirectoryW(own.c_str(), nullptr);
    return Utf8OfWide((own + L"\\Vorlin.ini").c_str());
}
