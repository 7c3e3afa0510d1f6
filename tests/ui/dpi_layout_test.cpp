// The dialogs' layout at the DPI this process runs at: every control where
// its template's dialog units put it, no text clipped or wrapped, no control
// drawn over another, the etched lines across their dialog and the About
// picture in proportion; and every line of the main window, the import
// dialog and the converter holding the longest text the edit layer gives it
// from the fixture ROM and a crowded copy of it, whole. The same test runs
// again in a copy of this executable for each of 120, 144 and 192 DPI, set
// through the prefix's LogPixels, which a process reads when it starts.
// Screenshots of each dialog at each DPI land beside the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "edit/edit_fixture.h"
#include "edit/entry_picture.h"
#include "line_candidates.h"
#include "picture_check.h"
#include "res/resource.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "texts/import_texts.h"
#include "texts/picture_texts.h"
#include "window_test.h"

namespace {

constexpr WORD kComboBoxClass = 0x0085;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kButtonClass = 0x0080;
// Bitmap 136, the About picture, in pixels.
constexpr double kAboutPictureAspect = 124.0 / 122.0;

int ProcessDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

RECT RectInDialog(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring Utf16(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

// The extent of `text` in the control's own font: line by line as written,
// or (`wrapWidth` above 0) broken between words to that width as a static
// text control breaks it.
SIZE TextExtentOf(HWND control, const std::string& text, int wrapWidth = 0)
{
    const std::wstring wide = Utf16(text);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT extent = {0, 0, wrapWidth, 0};
    DrawTextW(dc, wide.c_str(), -1, &extent, DT_CALCRECT | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0));
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return SIZE{extent.right, extent.bottom};
}

// The same of the control's own text.
SIZE TextExtent(HWND control, int wrapWidth = 0)
{
    return TextExtentOf(control, WindowText(control), wrapWidth);
}

// Widths of texts in one line in a control's font, through one device
// context for all of them (tens of thousands are measured).
class LineMeasure
{
public:
    explicit LineMeasure(HWND control)
        : m_control(control), m_dc(GetDC(control)),
          m_previous(SelectObject(m_dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))))
    {
    }
    ~LineMeasure()
    {
        SelectObject(m_dc, m_previous);
        ReleaseDC(m_control, m_dc);
    }
    LineMeasure(const LineMeasure&) = delete;
    LineMeasure& operator=(const LineMeasure&) = delete;

    int Width(const std::string& text) const
    {
        const std::wstring wide = Utf16(text);
        SIZE size = {};
        GetTextExtentPoint32W(m_dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return size.cx;
    }

private:
    HWND m_control;
    HDC m_dc;
    HGDIOBJ m_previous;
};

// The width `text` takes in one line in the font of `dialog`'s control `id`.
TextWidth WidthIn(HWND dialog, int id)
{
    const auto measure = std::make_shared<LineMeasure>(GetDlgItem(dialog, id));
    return [measure](const std::string& text) { return measure->Width(text); };
}

// Every one of `texts` fits line `id` of `dialog` whole: broken between
// words to the control's width as the control breaks it, it is no wider and
// no taller than the control. The failure names the tallest (or widest).
void ExpectEveryTextFits(HWND dialog, int id, const std::vector<std::string>& texts, const char* line)
{
    SCOPED_TRACE(line);
    ASSERT_FALSE(texts.empty());
    HWND control = GetDlgItem(dialog, id);
    RECT room;
    GetClientRect(control, &room);
    SIZE tallest = {0, 0};
    SIZE widest = {0, 0};
    std::string tallestText;
    std::string widestText;
    for (const std::string& text : texts)
    {
        const SIZE extent = TextExtentOf(control, text, room.right);
        if (extent.cy > tallest.cy)
        {
            tallest = extent;
            tallestText = text;
        }
        if (extent.cx > widest.cx)
        {
            widest = extent;
            widestText = text;
        }
    }
    EXPECT_LE(tallest.cy, room.bottom) << "\"" << tallestText << "\" takes " << tallest.cy << " pixels, the line "
                                       << room.bottom;
    EXPECT_LE(widest.cx, room.right) << "\"" << widestText << "\" takes " << widest.cx << " pixels, the line "
                                     << room.right;
}

std::string ControlClass(HWND window)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

struct PlacedControl
{
    HWND window;
    std::string name;
    RECT rect;  // in the dialog's client area
    RECT drawn; // what it paints: a left-aligned label's text, else the whole control
};

// The checks every dialog passes; gives back its controls for the checks of
// its own. `widthFromHeight` is a control whose width the dialog sets;
// `wrappingLines` are the controls whose texts are broken into lines.
std::vector<PlacedControl> CheckLayout(HWND dialog, UINT templateId, HWND widthFromHeight = nullptr,
                                       const std::vector<int>& wrappingLines = {})
{
    std::vector<PlacedControl> placed;
    const std::vector<TemplateControl> controls = ReadDialogTemplate(templateId);
    EXPECT_FALSE(controls.empty()) << "no template " << templateId;
    RECT client;
    GetClientRect(dialog, &client);

    HWND window = GetWindow(dialog, GW_CHILD);
    for (size_t i = 0; i < controls.size(); ++i, window = GetWindow(window, GW_HWNDNEXT))
    {
        const TemplateControl& control = controls[i];
        if (window == nullptr)
        {
            ADD_FAILURE() << "the dialog has fewer controls than template " << templateId;
            break;
        }
        PlacedControl p = {window,
                           "control " + std::to_string(i) + " \"" + WindowText(window) + "\"",
                           RectInDialog(dialog, window),
                           {}};
        p.drawn = p.rect;
        SCOPED_TRACE(p.name);

        // As the dialog manager places a control: its position and its size
        // each converted from dialog units.
        RECT expected = {control.units.left, control.units.top, control.units.right - control.units.left,
                         control.units.bottom - control.units.top};
        MapDialogRect(dialog, &expected);
        expected.right += expected.left;
        expected.bottom += expected.top;
        // A closed combo box is as tall as its font makes it; a picture kept
        // in proportion takes its width from its height.
        if (control.classOrdinal == kComboBoxClass)
            expected.bottom = p.rect.bottom;
        if (window == widthFromHeight)
            expected.right = p.rect.right;
        EXPECT_TRUE(EqualRect(&p.rect, &expected) != FALSE)
            << "at " << Describe(p.rect) << ", its template puts it at " << Describe(expected);
        RECT inside;
        IntersectRect(&inside, &p.rect, &client);
        EXPECT_TRUE(EqualRect(&inside, &p.rect) != FALSE) << Describe(p.rect) << " is not inside " << Describe(client);

        const bool isButton = control.classOrdinal == kButtonClass;
        const bool isLabel = control.classOrdinal == kStaticClass && (control.style & SS_TYPEMASK) == SS_LEFT;
        const bool wraps =
            std::find(wrappingLines.begin(), wrappingLines.end(), GetDlgCtrlID(window)) != wrappingLines.end();
        if (isButton || isLabel)
        {
            const SIZE text = TextExtent(window, wraps ? p.rect.right - p.rect.left : 0);
            // A button keeps a little room for its frame around the text.
            const int margin = isButton ? 4 : 0;
            EXPECT_LE(text.cx + margin, p.rect.right - p.rect.left) << "the text is clipped or wraps";
            EXPECT_LE(text.cy + margin, p.rect.bottom - p.rect.top) << "the text is clipped";
            if (isLabel)
                p.drawn = RECT{p.rect.left, p.rect.top, p.rect.left + text.cx, p.rect.top + text.cy};
        }
        placed.push_back(p);
    }

    // A group box frames the controls inside it: those it meets lie wholly
    // inside. The others may not meet.
    const auto isGroupBox = [](const PlacedControl& p) {
        return ControlClass(p.window) == "Button" &&
               (GetWindowLongPtrW(p.window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    };
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
        {
            if (isGroupBox(placed[i]) || isGroupBox(placed[j]))
            {
                const PlacedControl& box = isGroupBox(placed[i]) ? placed[i] : placed[j];
                const PlacedControl& other = isGroupBox(placed[i]) ? placed[j] : placed[i];
                RECT met;
                if (IntersectRect(&met, &box.rect, &other.rect))
                {
                    EXPECT_TRUE(EqualRect(&met, &other.rect) != FALSE)
                        << other.name << " at " << Describe(other.rect) << " crosses the frame of " << box.name
                        << " at " << Describe(box.rect);
                }
                continue;
            }
            RECT both;
            EXPECT_FALSE(IntersectRect(&both, &placed[i].drawn, &placed[j].drawn))
                << placed[i].name << " at " << Describe(placed[i].drawn) << " overlaps " << placed[j].name << " at "
                << Describe(placed[j].drawn);
        }
    return placed;
}

const PlacedControl* Labelled(const std::vector<PlacedControl>& placed, const std::string& text)
{
    for (const PlacedControl& p : placed)
        if (WindowText(p.window) == text)
            return &p;
    return nullptr;
}

// The controls that show a bitmap, in template order.
std::vector<const PlacedControl*> Pictures(const std::vector<PlacedControl>& placed)
{
    std::vector<const PlacedControl*> found;
    for (const PlacedControl& p : placed)
        if ((GetWindowLongPtrW(p.window, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            found.push_back(&p);
    return found;
}

using DpiLayoutTest = WindowTest;

TEST_F(DpiLayoutTest, DialogsKeepTheirTemplatePlacesAtThisDpi)
{
    const int dpi = ProcessDpi();
    if (const char* wanted = getenv("VORLIN_EXPECTED_DPI"))
    {
        ASSERT_EQ(dpi, atoi(wanted)) << "the prefix's LogPixels did not take";
    }
    const std::string suffix = "-" + std::to_string(dpi) + "dpi";
    ScratchFile rom(".smc", GameRomImage());
    ScratchFile bitmap(".bmp", MakePicture(128, 128));
    // Written once the window's fonts have chosen its crowd.
    ScratchFile crowdedRom(".smc");
    const LinePictures linePictures;
    // Entries with the longer lines under the picture, shown and not (entry
    // 1 names the longest enemy name of the fixture).
    const int entries[] = {kWrongLength, kDamagedStream, kSizeValue7, 0, kLongName, 26};

    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        for (int entry : entries)
        {
            SCOPED_TRACE("main window at " + std::to_string(dpi) + " DPI, entry " + std::to_string(entry));
            driver.SelectListItem(main, IDC_SPRITE_LIST, entry);
            const std::string line =
                DescribeEntryPicture(ReadEntryPictureIn(GameRomImage(), RomMap(kCopierHeaderSize), entry));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PICTURE_LINE) == line; }));
            const std::vector<PlacedControl> placed =
                CheckLayout(main, IDD_MAIN, nullptr, {IDC_PICTURE_LINE, IDC_COLOUR_LINE});
            RECT client;
            GetClientRect(main, &client);
            const RECT list = RectInDialog(main, GetDlgItem(main, IDC_SPRITE_LIST));
            const PlacedControl* label = Labelled(placed, "Sprite Description:");
            ASSERT_NE(label, nullptr);
            EXPECT_GE(list.top, label->drawn.bottom) << "the list is not below its label";
            const std::vector<const PlacedControl*> lines = Pictures(placed);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0]->rect.left, client.left) << "the rule does not span the window";
            EXPECT_EQ(lines[0]->rect.right, client.right) << "the rule does not span the window";
            EXPECT_LT(lines[1]->rect.right - lines[1]->rect.left, lines[1]->rect.bottom - lines[1]->rect.top);
            // The picture's area takes a 128 x 128 picture at twice its size
            // at 96 DPI, three times at 144, four times at 192.
            RECT area;
            GetClientRect(GetDlgItem(main, IDC_PICTURE), &area);
            EXPECT_GE(std::min(area.right, area.bottom) / 128, dpi / 48) << Describe(area);
        }
        EXPECT_TRUE(SaveScreenshot(main, "main-window" + suffix));

        // Every text each line can get, whole.
        const CrowdedRom crowded = MakeCrowdedRom(WidthIn(main, IDC_PICTURE_LINE));
        crowdedRom.Write(crowded.image);
        ExpectEveryTextFits(main, IDC_PICTURE_LINE, PictureLineTexts(crowded), "the line under the picture");
        ExpectEveryTextFits(main, IDC_COLOUR_LINE, ColourLineTexts(WidthIn(main, IDC_COLOUR_LINE)), "the colour line");

        // Dropped down, the entry list shows about eight of its entries and
        // the enemy list at least sixteen of its enemies.
        const struct
        {
            int id;
            double fewest;
            double most;
        } lists[] = {{IDC_SPRITE_LIST, 7.0, 9.0}, {IDC_ENEMY_LIST, 16.0, 20.0}};
        for (const auto& shown : lists)
        {
            SCOPED_TRACE("main window at " + std::to_string(dpi) + " DPI, list " + std::to_string(shown.id));
            HWND combo = GetDlgItem(main, shown.id);
            COMBOBOXINFO info = {};
            info.cbSize = sizeof info;
            ASSERT_TRUE(GetComboBoxInfo(combo, &info));
            SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
            RECT dropped;
            GetClientRect(info.hwndList, &dropped);
            const LRESULT itemHeight = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
            ASSERT_GT(itemHeight, 0);
            const double itemsShown = static_cast<double>(dropped.bottom) / static_cast<double>(itemHeight);
            EXPECT_GE(itemsShown, shown.fewest);
            EXPECT_LE(itemsShown, shown.most);
            SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        }

        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        {
            SCOPED_TRACE("converter at " + std::to_string(dpi) + " DPI");
            CheckLayout(converter, IDD_INSERT, nullptr, {IDC_INSERT_PLAN});
            ExpectEveryTextFits(converter, IDC_INSERT_PLAN, ConverterPlanTexts(crowded, linePictures),
                                "the converter's line");
            EXPECT_TRUE(SaveScreenshot(converter, "converter" + suffix));
        }
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));

        // The import dialog with a bitmap shown, for a picture that can be
        // replaced in place and for one that cannot (the reason beside it).
        const std::vector<std::string> reasons = InPlaceReasonTexts(crowded, linePictures);
        const std::vector<std::string> plans = ImportPlanTexts(crowded, linePictures);
        for (int entry : {26, kWrongLength})
        {
            SCOPED_TRACE("import dialog at " + std::to_string(dpi) + " DPI, entry " + std::to_string(entry));
            driver.SelectListItem(main, IDC_SPRITE_LIST, entry);
            const std::string line =
                DescribeEntryPicture(ReadEntryPictureIn(GameRomImage(), RomMap(kCopierHeaderSize), entry));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PICTURE_LINE) == line; }));
            driver.Command(main, ID_OTHER_IMPORT);
            HWND import = driver.WaitForWindowTitled("Import picture into Enemy pic " + std::to_string(entry));
            ASSERT_NE(import, nullptr);
            EXPECT_TRUE(driver.TypeText(import, IDC_IMPORT_PATH, bitmap.path()));
            ASSERT_TRUE(Settle(import));
            CheckLayout(import, IDD_IMPORT, nullptr, {IDC_IN_PLACE_REASON, IDC_IMPORT_PLAN});
            ExpectEveryTextFits(import, IDC_IN_PLACE_REASON, reasons, "the reason beside In place");
            ExpectEveryTextFits(import, IDC_IMPORT_PLAN, plans, "the import's line");
            // The bitmap whole, in its own colours (MakePicture's grey ramp)
            // as the palette will hold them, 5 bits a channel.
            AreaColours grey{};
            for (uint32_t i = 0; i < 16; ++i)
            {
                const uint32_t c5 = 0x11 * i >> 3;
                grey[i] = 0x010101 * (c5 << 3 | c5 >> 2);
            }
            const ExpectedPicture shown = MixedPictureExpected(128, 128, grey);
            EXPECT_EQ(WaitForPictureArea(import, IDC_IMPORT_PREVIEW, &shown), "");
            if (entry == 26)
            {
                EXPECT_TRUE(SaveScreenshot(import, "import-dialog" + suffix));
            }
            driver.Click(import, IDCANCEL);
            ASSERT_TRUE(driver.WaitUntilClosed(import));
        }

        // The crowded ROM shown: the line under entry 100's picture names the
        // widest names; the import into entry 101 past the end of the file
        // names the nine entries sharing its stream and the crowd.
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, crowdedRom.path()));
        {
            SCOPED_TRACE("the crowded ROM at " + std::to_string(dpi) + " DPI");
            const RomMap map(kCopierHeaderSize);
            driver.SelectListItem(main, IDC_SPRITE_LIST, crowded.shownEntry);
            const std::string line = DescribeEntryPicture(ReadEntryPictureIn(crowded.image, map, crowded.shownEntry));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PICTURE_LINE) == line; }));
            CheckLayout(main, IDD_MAIN, nullptr, {IDC_PICTURE_LINE, IDC_COLOUR_LINE});
            EXPECT_TRUE(SaveScreenshot(main, "main-window-longest" + suffix));

            // Each selection handled before the next, which the first would undo.
            driver.SelectListItem(main, IDC_SPRITE_LIST, crowded.sharingEntry);
            ASSERT_TRUE(Settle(main));
            driver.SelectListItem(main, IDC_PALETTE_LIST, crowded.palette);
            ASSERT_TRUE(Settle(main));
            driver.Command(main, ID_OTHER_IMPORT);
            HWND import =
                driver.WaitForWindowTitled("Import picture into Enemy pic " + std::to_string(crowded.sharingEntry));
            ASSERT_NE(import, nullptr);
            driver.SetText(import, IDC_IMPORT_PATH, linePictures.Noise());
            Press(import, IDC_PLACE_AT);
            EXPECT_TRUE(WaitUntil([&] { return IsEnabled(import, IDC_PLACE_ADDRESS); }));
            EXPECT_TRUE(driver.TypeText(import, IDC_PLACE_ADDRESS, "F00000"));
            Press(import, IDC_WRITE_PALETTE);
            EXPECT_TRUE(WaitUntil([&] { return Checked(import, IDC_WRITE_PALETTE); }));
            MemoryFile file{crowded.image};
            // Past the end of the 3 MiB image: the window expands it in the same edit.
            const std::string plan =
                ImportDialogLine(PlanImport(file, map,
                                            Expanding(Request(crowded.sharingEntry, linePictures.Noise(),
                                                              Placement::AtAddress, 0xF00000, crowded.palette)),
                                            nullptr, SumOf(file, map)));
            EXPECT_TRUE(WaitUntil([&] { return ControlText(import, IDC_IMPORT_PLAN) == plan; }))
                << ControlText(import, IDC_IMPORT_PLAN);
            CheckLayout(import, IDD_IMPORT, nullptr, {IDC_IN_PLACE_REASON, IDC_IMPORT_PLAN});
            EXPECT_TRUE(SaveScreenshot(import, "import-dialog-longest" + suffix));
            driver.Click(import, IDCANCEL);
            ASSERT_TRUE(driver.WaitUntilClosed(import));
        }

        driver.Command(main, ID_HELP_ABOUT);
        HWND about = driver.WaitForWindowTitled("About About About About About About About");
        ASSERT_NE(about, nullptr);
        {
            SCOPED_TRACE("About box at " + std::to_string(dpi) + " DPI");
            const std::vector<const PlacedControl*> pictures =
                Pictures(CheckLayout(about, IDD_ABOUT, GetDlgItem(about, IDC_ABOUT_PICTURE)));
            ASSERT_EQ(pictures.size(), 1u);
            const RECT& picture = pictures[0]->rect;
            const double aspect = static_cast<double>(picture.right - picture.left) / (picture.bottom - picture.top);
            EXPECT_NEAR(aspect, kAboutPictureAspect, 0.03) << "the picture is out of proportion";
            EXPECT_TRUE(SaveScreenshot(about, "about-box" + suffix));
        }
        ASSERT_TRUE(driver.PressKey(VK_ESCAPE));
        EXPECT_TRUE(driver.WaitUntilClosed(about));
    });
}

// Sets the prefix's DPI for the processes started while it lives, and puts
// the value before back.
class ScopedLogPixels
{
public:
    explicit ScopedLogPixels(DWORD dpi)
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        nullptr, &m_key, nullptr);
        DWORD size = sizeof m_before;
        m_hadValue = RegQueryValueExA(m_key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&m_before),
                                      &size) == ERROR_SUCCESS;
        Set(dpi);
    }
    ~ScopedLogPixels()
    {
        if (m_hadValue)
            Set(m_before);
        else
            RegDeleteValueA(m_key, "LogPixels");
        RegCloseKey(m_key);
    }
    ScopedLogPixels(const ScopedLogPixels&) = delete;
    ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;

private:
    void Set(DWORD dpi)
    {
        RegSetValueExA(m_key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }

    HKEY m_key = nullptr;
    DWORD m_before = 0;
    bool m_hadValue = false;
};

// Runs this executable's layout test in a process of its own; its output
// goes to `output`.
DWORD RunLayoutTestInNewProcess(int dpi, std::string& output)
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    ScratchFile log(".txt");
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE file = CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = file;
    startup.hStdError = file;
    std::string commandLine = "\"" + std::string(exe) + "\" --gtest_filter=DpiLayoutTest.*";
    SetEnvironmentVariableA("VORLIN_EXPECTED_DPI", std::to_string(dpi).c_str());
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessA(exe, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA("VORLIN_EXPECTED_DPI", nullptr);
    CloseHandle(file);
    if (!started)
        return 0xFFFFFFFF;
    DWORD exitCode = 0xFFFFFFFF;
    if (WaitForSingleObject(process.hProcess, 45000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const Bytes text = log.Read();
    output.assign(text.begin(), text.end());
    return exitCode;
}

// One DPI a test, each with the whole of its timeout: the lines' longest
// texts are looked for again at each.
class DpiScalingTest : public testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(Dpi, DpiScalingTest, testing::Values(120, 144, 192),
                         [](const testing::TestParamInfo<int>& dpi) { return std::to_string(dpi.param); });

TEST_P(DpiScalingTest, LayoutHoldsAtThisDpi)
{
    const int dpi = GetParam();
    std::string output;
    DWORD exitCode;
    {
        ScopedLogPixels setting(static_cast<DWORD>(dpi));
        exitCode = RunLayoutTestInNewProcess(dpi, output);
    }
    EXPECT_EQ(exitCode, 0u) << output;
}

} // namespace
