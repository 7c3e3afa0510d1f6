// The settings file's lines.
#include "io/settings_file.h"

#include <cstdint>
#include <vector>

#include "io/whole_file.h"

namespace {

// Larger than any settings file Vorlin writes by far.
constexpr int64_t kSettingsFileBound = 64 * 1024;

bool IsKey(const std::string& key)
{
    if (key.empty())
        return false;
    for (char c : key)
    {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

bool IsValue(const std::string& value)
{
    // The length 3 is spelled out because the NUL would otherwise end the literal, and NUL bytes
    // would pass.
    return value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

} // namespace

SettingsValues ParseSettings(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        return {};
    SettingsValues values;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        // A last line without a line break runs to the text's end; `start` then lands past the end
        // and stops the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Only the one '\r' before the line break is dropped. Any other is left in the line, where
        // IsKey or IsValue refuses it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        // The first '=' splits the line, so "a=b=c" is the key "a" with the value "b=c", and "a="
        // is a key with an empty value.
        if (equals == std::string::npos || !IsKey(line.substr(0, equals)) || !IsValue(line.substr(equals + 1)))
            return {};
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string SettingsText(const SettingsValues& values)
{
    std::string text;
    for (const auto& [key, value] : values)
        if (IsKey(key) && IsValue(value))
            text += key + "=" + value + "\r\n";
    return text;
}

SettingsValues ReadSettingsFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (ReadFileWhole(path, kSettingsFileBound, bytes).Failed())
        return {};
    return ParseSettings(std::string(bytes.begin(), bytes.end()));
}

FileFailure WriteSettingsFile(const std::string& path, const SettingsValues& values)
{
    const std::string text = SettingsText(values);
    // No inputs are named, so CheckOutputFile has none to compare with; its other refusals still
    // apply.
    return WriteFileWhole(path, std::vector<uint8_t>(text.begin(), text.end()), {});
}
