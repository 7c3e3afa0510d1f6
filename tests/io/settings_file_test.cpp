// The settings file: its lines read and written, a damaged, missing or
// oversized file read as no settings, and the file written whole.
#include "io/settings_file.h"

#include <gtest/gtest.h>

#include "support/scratch_file.h"

namespace {

// Takes the settings in three layers, each test resting on the one before: ParseSettings on plain
// text, SettingsText fed back into ParseSettings, and then WriteSettingsFile and ReadSettingsFile
// on a real file in a scratch folder. One bad line empties the whole result, so the good line
// before it is lost too. What cannot be read back has to be left out when the text is written.
TEST(SettingsFileTest, ReadsKeyValueLinesAndRefusesADamagedTextWhole)
{
    struct Case
    {
        const char* name;
        std::string text;
        SettingsValues values;
    };
    // The NUL case gives its length, 5, because a string made from the literal alone would end at
    // the NUL.
    const Case cases[] = {
        {"empty", "", {}},
        {"lines",
         "recent1=C:\\roms\\game.sfc\r\nOpenFolder=C:\\roms\n",
         {{"recent1", "C:\\roms\\game.sfc"}, {"OpenFolder", "C:\\roms"}}},
        {"no last line break, blank lines", "\r\n\na=1\n\nb=", {{"a", "1"}, {"b", ""}}},
        {"equals in the value, UTF-8", "p=C:\\a=b\\\xE3\x82\xA2.sfc", {{"p", "C:\\a=b\\\xE3\x82\xA2.sfc"}}},
        {"a key twice: the last", "a=1\na=2\n", {{"a", "2"}}},
        {"a line without equals", "a=1\ngarbage\n", {}},
        {"an empty key", "=1\n", {}},
        {"a key with a space", "a b=1\n", {}},
        {"a NUL byte", std::string("a=1\0\n", 5), {}},
        {"a lone carriage return", "a=1\rb=2\n", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseSettings(c.text), c.values);
    }
}

TEST(SettingsFileTest, WritesTheLinesItReadsBackAndLeavesOutWhatCouldNotBe)
{
    // recent2 is listed first but written second: the text comes out in key order.
    const SettingsValues values = {{"recent2", "D:\\b.smc"}, {"recent1", "C:\\a & b.sfc"}, {"x", ""}};
    EXPECT_EQ(SettingsText(values), "recent1=C:\\a & b.sfc\r\nrecent2=D:\\b.smc\r\nx=\r\n");
    EXPECT_EQ(ParseSettings(SettingsText(values)), values);
    // The break would read back as a line without equals and the space as a bad key; either would
    // lose every setting, d included.
    EXPECT_EQ(SettingsText({{"a", "line\nbreak"}, {"b c", "1"}, {"d", "2"}}), "d=2\r\n");
}

TEST(SettingsFileTest, AFileMissingOversizedOrDamagedHoldsNoSettings)
{
    ScratchFolder folder;
    const std::string path = folder / "Vorlin.ini";
    EXPECT_TRUE(ReadSettingsFile(path).empty());

    const SettingsValues values = {{"recent1", "C:\\a.sfc"}};
    ASSERT_FALSE(WriteSettingsFile(path, values).Failed());
    EXPECT_EQ(ReadWholeFile(path),
              Bytes({'r', 'e', 'c', 'e', 'n', 't', '1', '=', 'C', ':', '\\', 'a', '.', 's', 'f', 'c', '\r', '\n'}));
    EXPECT_EQ(ReadSettingsFile(path), values);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"Vorlin.ini"});

    WriteWholeFile(path, Bytes(70 * 1024, 'a'));
    EXPECT_TRUE(ReadSettingsFile(path).empty());
    WriteWholeFile(path, Bytes{0x89, 'P', 'N', 'G', 0, 1, 2});
    EXPECT_TRUE(ReadSettingsFile(path).empty());
    EXPECT_TRUE(ReadSettingsFile(folder.path()).empty()) << "a folder";
}

} // namespace
