// vorlin-cli's commands over the ROM, sprite and edit code.
#include "cli/commands.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "edit/apply_entry.h"
#include "edit/edit_messages.h"
#include "edit/entry_picture.h"
#include "edit/extract_picture.h"
#include "edit/insert_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/picture_messages.h"
#include "edit/rom_expansion.h"
#include "rom/byte_stream.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "rom/sprite_table.h"

namespace {

// Why an argument's value is not taken, for every command that takes it.
const char kNotAnEntry[] = "not an entry number from 0 to 109";
const char kNotAPalette[] = "not a palette number from 0 to 31";
const char kNotHexadecimal[] = "not a hexadecimal number";

// "vorlin-cli: --at "C1ZZ": not a hexadecimal number"
ExitCode Complain(ExitCode code, const char* argument, const std::string& value, const std::string& text)
{
    fprintf(stderr, "vorlin-cli: %s \"%s\": %s\n", argument, value.c_str(), text.c_str());
    return code;
}

// The ROM opened for update, or for reading only; its stream is null, with
// the message shown, when it cannot be opened or is refused.
RomOpenResult OpenRomArgument(const std::string& path, bool forWriting)
{
    // Cleared so that an error left by an earlier call is not told as the cause. If the failed
    // open sets none, the message ends at "cannot be opened".
    errno = 0;
    const RomOpenResult opened = forWriting ? OpenRom(path.c_str()) : OpenRomForReading(path.c_str());
    if (opened.refusal != nullptr)
        Complain(ExitRefused, "ROM", path, opened.refusal->text);
    else if (opened.stream == nullptr)
        Complain(ExitRefused, "ROM", path,
                 std::string("cannot be opened") + (errno != 0 ? std::string(": ") + strerror(errno) : ""));
    else
        g_romHeaderSize = opened.headerSize;
    // The caller now owns the stream and has to fclose it, as nothing here closes it on its own.
    // After a successful open g_romHeaderSize describes this file; after a failed one it keeps its
    // earlier value.
    return opened;
}

// The entry as the file holds it now, in the main window's formats.
void PrintEntry(FILE* rom, int index)
{
    SpritePointerEntry& entry = g_spriteTable[index];
    // Pointer and size are read through the stream on each call, not taken from the loaded table,
    // which is why RunSet can use this to show the result of its write. The "%.6X" format pads to
    // six digits: 0x8000 prints as 008000.
    const uint32_t pointer = entry.ReadPointer(rom);
    const unsigned size = entry.ReadSize(rom);
    printf("%d\t%s\t%.6X\t%.6X\t%u\n", index, entry.description, static_cast<unsigned>(entry.GetOffset()),
           static_cast<unsigned>(pointer), size);
}

void PrintEntriesAsJson(FILE* rom)
{
    // In the order of the text lines: index first.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (int index = 0; index < kSpriteEntryCount; ++index)
    {
        SpritePointerEntry& entry = g_spriteTable[index];
        // The list becomes one object because each inner pair starts with a string; a pair without
        // a string key would turn the whole into an array. Offset and pointer are plain JSON
        // numbers, so they appear in decimal, unlike the hexadecimal of the text lines.
        entries.push_back({{"index", index},
                           {"description", entry.description},
                           {"offset", entry.GetOffset()},
                           {"pointer", entry.ReadPointer(rom)},
                           {"size", entry.ReadSize(rom)}});
    }
    printf("%s\n", entries.dump(2).c_str());
}

// A title as the header holds it, without the blanks that pad it.
std::string TrimmedTitle(RomKind kind)
{
    std::string title = RomTitle(kind);
    // For a title of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased. With "AB  " it gives 1 and the erase starts at 2, leaving "AB".
    title.erase(title.find_last_not_of(' ') + 1);
    return title;
}

void PrintPicture(const EntryPicture& picture, bool json)
{
    // The JSON form carries raw numbers for programs to read, while the text form below passes
    // addresses, sizes and byte counts through the formatting helpers. A field added to one form
    // has to be added to the other by hand.
    if (json)
    {
        const nlohmann::ordered_json object = {
            {"entry", picture.entry},         {"pointer", picture.pointer},
            {"size", picture.sizeValue},      {"width", picture.width},
            {"height", picture.height},       {"stream_bytes", picture.streamBytes},
            {"first", picture.firstAddress},  {"last", picture.lastAddress},
            {"palette", picture.palette},     {"enemies", picture.enemies},
        };
        printf("%s\n", object.dump(2).c_str());
        return;
    }
    printf("entry: %d\npointer: %s\nsize: %s\nstream: %s bytes, %s to %s\npalette: %d\nshown by: %s\n",
           picture.entry, Address(picture.pointer).c_str(), SizeValueText(picture.sizeValue).c_str(),
           GroupedDigits(static_cast<int64_t>(picture.streamBytes)).c_str(), Address(picture.firstAddress).c_str(),
           Address(picture.lastAddress).c_str(), picture.palette, EnemiesText(picture.enemies).c_str());
}

void PrintColours(const Palette& colours, bool json)
{
    nlohmann::json texts = nlohmann::json::array();
    for (const Rgb8& colour : colours)
        texts.push_back(ColourText(colour));
    if (json)
    {
        printf("%s\n", texts.dump(2).c_str());
        return;
    }
    // get<std::string>() takes the bare text out of the JSON value; dump() would print it with
    // quotes around it.
    for (const auto& text : texts)
        printf("%s\n", text.get<std::string>().c_str());
}

// The placement that --at names: absent or "in-place", "free", or an address.
bool ParsePlacement(const std::string* at, ImportRequest& request)
{
    // The null test comes first so that `at` is not dereferenced when the option is absent. The
    // two words are compared before the text is tried as an address, so "C10000" falls through to
    // AtAddress. False is returned only for a non-null `at`, and RunImport relies on that when it
    // quotes *at in its message.
    if (at == nullptr || *at == "in-place")
        request.placement = Placement::InPlace;
    else if (*at == "free")
        request.placement = Placement::FreeSpace;
    else if (ParseAddressArgument(*at, request.address))
        request.placement = Placement::AtAddress;
    else
        return false;
    return true;
}

} // namespace

ExitCode RunInfo(const std::string& rom)
{
    const RomOpenResult opened = OpenRomArgument(rom, false);
    if (opened.stream == nullptr)
        return ExitRefused;
    // The length has to be taken while the stream is open. Kind and header size are kept in
    // `opened`, so they can still be printed after fclose.
    const int64_t length = StreamLength(opened.stream);
    fclose(opened.stream);
    printf("title: %s\nlength: %lld bytes\n", TrimmedTitle(opened.kind).c_str(), static_cast<long long>(length));
    if (opened.headerSize == 0)
        printf("copier header: none\n");
    else
        printf("copier header: %u bytes\n", static_cast<unsigned>(opened.headerSize));
    return ExitDone;
}

ExitCode RunList(const std::string& rom, bool json)
{
    FILE* stream = OpenRomArgument(rom, false).stream;
    if (stream == nullptr)
        return ExitRefused;
    // The table must be loaded before either printing function runs, as both take their entries
    // from g_spriteTable.
    LoadSpriteTable(stream);
    if (json)
        PrintEntriesAsJson(stream);
    else
    {
        for (int index = 0; index < kSpriteEntryCount; ++index)
            PrintEntry(stream, index);
    }
    fclose(stream);
    return ExitDone;
}

ExitCode RunSet(const std::string& rom, const std::string& entry, const std::string& pointer,
                const std::string* size)
{
    int index = 0;
    uint32_t pointerValue = 0;
    uint32_t sizeValue = 0;
    // All three values are parsed before the ROM is opened for update, so a typo in a later
    // argument cannot leave an earlier one already applied. The order also decides which argument
    // is named when several are wrong.
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    if (!ParseAddressArgument(pointer, pointerValue))
        return Complain(ExitRefused, "--pointer", pointer, kNotHexadecimal);
    if (size != nullptr && !ParseDecimalArgument(*size, sizeValue))
        return Complain(ExitRefused, "--size", *size, "not a decimal number");

    FILE* stream = OpenRomArgument(rom, true).stream;
    if (stream == nullptr)
        return ExitRefused;
    LoadSpriteTable(stream);
    // Without --size the entry's own size is passed back to ApplyEntry. It comes from the table,
    // so LoadSpriteTable has to run before this line.
    if (size == nullptr)
        sizeValue = g_spriteTable[index].size;
    // ApplyFailureText gives null for success, so the text itself serves as the success test.
    const char* failure = ApplyFailureText(ApplyEntry(stream, index, pointerValue, sizeValue, nullptr));
    if (failure != nullptr)
    {
        fclose(stream);
        return Complain(ExitWriteFailed, "ROM", rom, failure);
    }
    // Printed after the write and before fclose, because PrintEntry reads the pointer and size
    // back through this stream.
    PrintEntry(stream, index);
    fclose(stream);
    return ExitDone;
}

ExitCode RunInsert(const std::string& rom, const std::string& bmp, const std::string& address,
                   bool dryRun)
{
    uint32_t addressValue = 0;
    if (!ParseAddressArgument(address, addressValue))
        return Complain(ExitRefused, "--at", address, kNotHexadecimal);

    FILE* stream = OpenRomArgument(rom, true).stream;
    if (stream == nullptr)
        return ExitRefused;
    const InsertionPlan plan = InsertPicture(stream, bmp.c_str(), addressValue, nullptr, dryRun);
    fclose(stream);
    // The outcome decides both the exit code and the argument that is blamed: a bad bitmap or an
    // address out of range is a refused input (2), while the remaining outcomes count as a failed
    // write (3). A new outcome without a case of its own would therefore be reported as a write
    // failure.
    switch (plan.outcome)
    {
    case EditOutcome::Done:
        printf("%s\n", DescribeRun(plan).c_str());
        return ExitDone;
    case EditOutcome::BitmapRefused:
    case EditOutcome::NothingToInsert:
        return Complain(ExitRefused, "BMP", bmp, InsertionResultText(plan));
    case EditOutcome::OutOfRange:
        return Complain(ExitRefused, "--at", address, InsertionResultText(plan));
    default:
        return Complain(ExitWriteFailed, "ROM", rom, InsertionResultText(plan));
    }
}

ExitCode RunExtract(const std::string& rom, const std::string& address, const std::string& size,
                    const std::string& out)
{
    uint32_t addressValue = 0;
    int32_t width = 0;
    int32_t height = 0;
    // Both texts are checked before any file is touched. A size such as "0x64" still passes here,
    // with a width of 0; whether it makes sense is left to ExtractPicture, whose BadSize is
    // answered below by naming --size.
    if (!ParseAddressArgument(address, addressValue))
        return Complain(ExitRefused, "--at", address, kNotHexadecimal);
    if (!ParsePictureSizeArgument(size, width, height))
        return Complain(ExitRefused, "--size", size, "not a size WIDTHxHEIGHT in pixels");

    FILE* stream = OpenRomArgument(rom, false).stream;
    if (stream == nullptr)
        return ExitRefused;
    // The ROM is open for reading only, as the sole output is the bitmap at `out`. For the same
    // reason WriteFailed below names OUT.bmp and not the ROM.
    const Extraction extraction = ExtractPicture(stream, addressValue, width, height, out.c_str());
    fclose(stream);
    switch (extraction.outcome)
    {
    case ExtractOutcome::Done:
        printf("%s\n", DescribeRun(extraction.run).c_str());
        return ExitDone;
    case ExtractOutcome::BadSize:
        return Complain(ExitRefused, "--size", size, ExtractionFailureText(extraction));
    case ExtractOutcome::WriteFailed:
        return Complain(ExitWriteFailed, "OUT.bmp", out, ExtractionFailureText(extraction));
    // What is left after the size and the output file is blamed on the address, with the code for
    // refused input.
    default:
        return Complain(ExitRefused, "--at", address, ExtractionFailureText(extraction));
    }
}

ExitCode RunShow(const std::string& rom, const std::string& entry, bool json)
{
    int index = 0;
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    FILE* stream = OpenRomArgument(rom, false).stream;
    if (stream == nullptr)
        return ExitRefused;
    const EntryPicture picture = ReadEntryPicture(stream, index);
    // The picture has been read into `picture` by now, so the stream can be closed before the
    // problem is looked at, and one fclose serves both results.
    fclose(stream);
    if (picture.problem != PictureProblem::None)
        return Complain(ExitRefused, "ENTRY", entry, PictureProblemText(picture));
    PrintPicture(picture, json);
    return ExitDone;
}

ExitCode RunExport(const std::string& rom, const std::string& entry, const std::string& out,
                   const std::string* palette)
{
    int index = 0;
    // -1 lies outside the range of palette numbers and stands for "no palette given";
    // ExportPicture then uses the entry's own. A given palette replaces it only after it has
    // parsed.
    int paletteNumber = -1;
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    if (palette != nullptr && !ParsePaletteArgument(*palette, paletteNumber))
        return Complain(ExitRefused, "--palette", *palette, kNotAPalette);
    FILE* stream = OpenRomArgument(rom, false).stream;
    if (stream == nullptr)
        return ExitRefused;
    const PictureExport result = ExportPicture(stream, index, out.c_str(), paletteNumber);
    fclose(stream);
    switch (result.outcome)
    {
    case ExportOutcome::Done:
        printf("%s\n", DescribeExport(result).c_str());
        return ExitDone;
    case ExportOutcome::CannotShow:
        return Complain(ExitRefused, "ENTRY", entry, ExportFailureText(result));
    case ExportOutcome::BadPalette:
        // The null test keeps this message printable for an export that ran without --palette,
        // where an empty value is shown.
        return Complain(ExitRefused, "--palette", palette != nullptr ? *palette : "", ExportFailureText(result));
    default:
        return Complain(ExitWriteFailed, "OUT.bmp", out, ExportFailureText(result));
    }
}

ExitCode RunImport(const std::string& rom, const std::string& entry, const std::string& bmp, const std::string* at,
                   const std::string* palette, bool dryRun)
{
    ImportRequest request;
    request.bitmapPath = bmp;
    // The number is parsed straight into the request, which is passed on only if each of the
    // arguments is accepted.
    if (!ParseEntryArgument(entry, request.entry))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    if (!ParsePlacement(at, request))
        return Complain(ExitRefused, "--at", *at, "not a hexadecimal address, in-place or free");
    if (palette != nullptr && !ParsePaletteArgument(*palette, request.palette))
        return Complain(ExitRefused, "--palette", *palette, kNotAPalette);

    FILE* stream = OpenRomArgument(rom, !dryRun).stream;
    if (stream == nullptr)
        return ExitRefused;
    // The same flag chose how the ROM was opened: PlanImport gets a stream for reading only,
    // ImportPicture one for update. Keep the two conditions in step, or the import would try to
    // write through a stream that cannot be written. It also means that a dry run works on a
    // read-only ROM.
    const ImportPlan plan = dryRun ? PlanImport(stream, request) : ImportPicture(stream, request, nullptr);
    fclose(stream);
    // A refusal of the place names --at, or the entry when it was in place by default.
    const bool placeGiven = at != nullptr;
    // An explicit "--at in-place" counts as a given place too, so its refusal names --at; only a
    // missing option puts the blame on ENTRY.
    switch (plan.outcome)
    {
    case ImportOutcome::Done:
        printf("%s\n", DescribeImport(plan).c_str());
        return ExitDone;
    case ImportOutcome::BadPalette:
        return Complain(ExitRefused, "--palette", *palette, ImportFailureText(plan));
    case ImportOutcome::BitmapRefused:
    case ImportOutcome::WrongSize:
        return Complain(ExitRefused, "IN.bmp", bmp, ImportFailureText(plan));
    // Both kinds of write failure give the same exit code; only the text from ImportFailureText
    // can tell a script's user which one it was.
    case ImportOutcome::WriteFailed:
    case ImportOutcome::WriteFailedPartly:
        return Complain(ExitWriteFailed, "ROM", rom, ImportFailureText(plan));
    default:
        return placeGiven ? Complain(ExitRefused, "--at", *at, ImportFailureText(plan))
                          : Complain(ExitRefused, "ENTRY", entry, ImportFailureText(plan));
    }
}

ExitCode RunPalette(const std::string& rom, const std::string& number, const std::string* from, bool dryRun,
                    bool json)
{
    int paletteNumber = 0;
    if (!ParsePaletteArgument(number, paletteNumber))
        return Complain(ExitRefused, "N", number, kNotAPalette);
    // Update access is asked for only when colours will be written. Showing a palette, or a dry
    // run of --from, needs no more than a readable file.
    FILE* stream = OpenRomArgument(rom, from != nullptr && !dryRun).stream;
    if (stream == nullptr)
        return ExitRefused;
    // Reading and writing both fill this one result, so a single switch can print the colours or
    // explain the failure for either.
    PaletteWrite result;
    if (from == nullptr)
        result.outcome = ReadPaletteColours(stream, paletteNumber, result.colours) ? PaletteOutcome::Done
                                                                                    : PaletteOutcome::OutsideFile;
    else
        result = WritePaletteFromBitmap(stream, paletteNumber, from->c_str(), nullptr, dryRun);
    fclose(stream);
    switch (result.outcome)
    {
    case PaletteOutcome::Done:
        PrintColours(result.colours, json);
        return ExitDone;
    case PaletteOutcome::OutsideFile:
        return Complain(ExitRefused, "N", number, PaletteFailureText(result));
    case PaletteOutcome::BitmapRefused:
        // `from` is not null here: the branch that only reads sets Done or OutsideFile and nothing
        // else, so BitmapRefused can come only from WritePaletteFromBitmap.
        return Complain(ExitRefused, "--from", *from, PaletteFailureText(result));
    default:
        return Complain(ExitWriteFailed, "ROM", rom, PaletteFailureText(result));
    }
}

ExitCode RunExpand(const std::string& rom, bool dryRun)
{
    FILE* stream = OpenRomArgument(rom, !dryRun).stream;
    if (stream == nullptr)
        return ExitRefused;
    // One call serves both the real run and the dry run, and `dryRun` has to match the mode the
    // stream was opened in above. The plan is kept by value, so its text can be made after the
    // file is closed.
    const ExpansionPlan plan = ExpandRom(stream, nullptr, dryRun);
    fclose(stream);
    switch (plan.outcome)
    {
    case ExpansionOutcome::Done:
        printf("%s\n", ExpansionResultText(plan).c_str());
        return ExitDone;
    // A ROM that is already expanded is refused with code 2 and not taken as done, so a script
    // that runs the command twice sees a failure the second time.
    case ExpansionOutcome::AlreadyExpanded:
        return Complain(ExitRefused, "ROM", rom, ExpansionResultText(plan));
    default:
        return Complain(ExitWriteFailed, "ROM", rom, ExpansionResultText(plan));
    }
}
