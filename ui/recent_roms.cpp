// The recent ROMs.
#include "ui/recent_roms.h"

#include <windows.h>

#include "ui/settings.h"

namespace {

// Slots count from 0, keys from 1: index 0 is "recent1", index 7 "recent8".
std::string KeyOf(int index)
{
    return "recent" + std::to_string(index + 1);
}

// Sets all eight slots, as an empty value removes its key: after a shorter list no old path stays
// in the later slots. A single Change call means at most one write of the file.
void Keep(const std::vector<std::string>& paths)
{
    SettingsValues changes;
    for (int i = 0; i < kRecentRomCount; ++i)
        changes[KeyOf(i)] = i < static_cast<int>(paths.size()) ? paths[static_cast<size_t>(i)] : "";
    g_settings.Change(changes);
}

bool SameFile(const std::string& a, const std::string& b)
{
    return ::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

void Remove(std::vector<std::string>& paths, const std::string& path)
{
    // erase returns the element after the removed one, so the loop must not step on as well.
    for (auto at = paths.begin(); at != paths.end();)
        at = SameFile(*at, path) ? paths.erase(at) : at + 1;
}

// The characters (not bytes) of UTF-8 text.
std::vector<std::string> CharactersOf(const std::string& text)
{
    std::vector<std::string> characters;
    for (char c : text)
    {
        // UTF-8 continuation bytes are 10xxxxxx and join the character before them: C3 A9 becomes
        // one entry. A stray one at the start stands alone.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty())
            characters.back() += c;
        else
            characters.push_back(std::string(1, c));
    }
    return characters;
}

} // namespace

std::vector<std::string> RecentRoms()
{
    std::vector<std::string> paths;
    for (int i = 0; i < kRecentRomCount; ++i)
        if (const std::string path = g_settings.Get(KeyOf(i)); !path.empty())
            paths.push_back(path);
    return paths;
}

void AddRecentRom(const std::string& path)
{
    std::vector<std::string> paths = RecentRoms();
    // Removed before it is inserted, so that a path already listed moves to the front instead of
    // filling two slots.
    Remove(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<size_t>(kRecentRomCount))
        paths.resize(static_cast<size_t>(kRecentRomCount));
    Keep(paths);
}

void RemoveRecentRom(const std::string& path)
{
    std::vector<std::string> paths = RecentRoms();
    Remove(paths, path);
    Keep(paths);
}

void ClearRecentRoms()
{
    Keep({});
}

std::string RecentRomMenuText(int number, const std::string& path)
{
    constexpr size_t kLongest = 60;
    const std::vector<std::string> characters = CharactersOf(path);
    std::string shown;
    if (characters.size() <= kLongest)
        shown = path;
    else
    {
        // The head up to the second folder's start, at most 20 characters;
        // the tail the rest of the room, the file's name in it.
        size_t head = 0;
        for (int slashes = 0; head < characters.size() && head < 20 && slashes < 2; ++head)
            if (characters[head] == "\\" || characters[head] == "/")
                ++slashes;
        // The 3 is for the dots: "C:\roms\" gives head 8 and tail 49, 60 in all. With more than 60
        // characters here, head and tail cannot overlap.
        const size_t tail = kLongest - 3 - head;
        for (size_t i = 0; i < head; ++i)
            shown += characters[i];
        shown += "...";
        for (size_t i = characters.size() - tail; i < characters.size(); ++i)
            shown += characters[i];
    }
    std::string text = "&" + std::to_string(number) + " ";
    // Doubled after the shortening, so that no pair is cut in two and the limit counts the path's
    // own characters.
    for (char c : shown)
        text += c == '&' ? std::string("&&") : std::string(1, c);
    return text;
}
