// The application manifest as Vorlin.exe carries it: read back from the
// built exe's resources, and its effects on a process that carries the same
// resources (this test executable links them too).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

std::string ExeBeside(const char* name)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe = path;
    exe.erase(exe.find_last_of("\\/") + 1);
    return exe + name;
}

// The RT_MANIFEST resource with id 1 of the exe, loaded as data only.
std::string ReadManifest(const std::string& exe)
{
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return "";
    std::string text;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)))
    {
        HGLOBAL loaded = LoadResource(module, found);
        const char* data = static_cast<const char*>(LockResource(loaded));
        if (data != nullptr)
            text.assign(data, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

// Where each start tag of the element `name` begins.
std::vector<size_t> StartTags(const std::string& xml, const std::string& name)
{
    std::vector<size_t> found;
    for (size_t at = xml.find("<" + name); at != std::string::npos; at = xml.find("<" + name, at + 1))
    {
        const char next = xml[at + 1 + name.size()];
        if (next == ' ' || next == '>' || next == '/')
            found.push_back(at);
    }
    return found;
}

// The text inside each element named `name`.
std::multiset<std::string> ElementTexts(const std::string& xml, const std::string& name)
{
    std::multiset<std::string> texts;
    for (size_t at : StartTags(xml, name))
    {
        const size_t start = xml.find('>', at) + 1;
        texts.insert(xml.substr(start, xml.find('<', start) - start));
    }
    return texts;
}

// Each start tag of the element `name`, its attributes as written.
std::multiset<std::string> ElementTags(const std::string& xml, const std::string& name)
{
    std::multiset<std::string> tags;
    for (size_t at : StartTags(xml, name))
        tags.insert(xml.substr(at, xml.find('>', at) - at));
    return tags;
}

TEST(ManifestTest, VorlinExeCarriesTheFourSettings)
{
    const std::string manifest = ReadManifest(ExeBeside("Vorlin.exe"));
    ASSERT_FALSE(manifest.empty()) << "Vorlin.exe has no RT_MANIFEST resource 1";

    // Themed controls: the common controls version 6.
    const std::multiset<std::string> identities = ElementTags(manifest, "assemblyIdentity");
    ASSERT_EQ(identities.size(), 1u) << manifest;
    const std::string& controls = *identities.begin();
    EXPECT_NE(controls.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos) << controls;
    EXPECT_NE(controls.find("version=\"6.0.0.0\""), std::string::npos) << controls;
    EXPECT_NE(controls.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << controls;
    EXPECT_NE(manifest.find("<dependentAssembly>"), std::string::npos);

    EXPECT_EQ(ElementTexts(manifest, "activeCodePage"), std::multiset<std::string>{"UTF-8"});
    EXPECT_EQ(ElementTexts(manifest, "dpiAware"), std::multiset<std::string>{"true"});
    EXPECT_EQ(ElementTexts(manifest, "dpiAwareness"), std::multiset<std::string>{"PerMonitorV2, System"});

    // Windows 7, 8, 8.1, and 10 and 11.
    const std::multiset<std::string> expectedOs = {
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/",
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/",
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/",
    };
    EXPECT_EQ(ElementTags(manifest, "supportedOS"), expectedOs);
}

TEST(ManifestTest, TakesEffectInAProcessThatCarriesIt)
{
    EXPECT_EQ(ReadManifest(ExeBeside("ui_tests.exe")), ReadManifest(ExeBeside("Vorlin.exe")));
    // The -A calls and the C runtime speak UTF-8.
    EXPECT_EQ(GetACP(), 65001u);

    // The common controls that load are those of the side-by-side assembly
    // version 6 (Wine's copy there reports version 5.81, so the folder tells).
    HMODULE controls = LoadLibraryA("comctl32.dll");
    ASSERT_NE(controls, nullptr);
    char path[4 * MAX_PATH] = {};
    GetModuleFileNameA(controls, path, sizeof path);
    FreeLibrary(controls);
    std::string folder = path;
    std::transform(folder.begin(), folder.end(), folder.begin(), [](char c) { return static_cast<char>(tolower(c)); });
    EXPECT_NE(folder.find("\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
        << path;
}

} // namespace
