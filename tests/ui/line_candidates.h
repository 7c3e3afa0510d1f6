// The texts each line of the windows can show, made by the edit layer and
// the texts from the game-like fixture ROM and from a crowded copy of it that
// the edit layer itself makes: an entry shown by the enemies whose names are
// widest in the line's font and by every enemy after them, in one palette that
// no other enemy has; ten entries sharing that entry's stream at the end of
// the file. The layout test finds the longest of each line in the line's own
// font and width.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/scratch_file.h"

// How wide `text` is drawn in one line, in pixels.
using TextWidth = std::function<int(const std::string& text)>;

struct CrowdedRom
{
    // The fixture with its copier header, 3 MiB, after the edits.
    Bytes image;
    // Shown by the crowd, with size value 255 (drawn as 32 x 32).
    int shownEntry = 100;
    // Entries 101 to 109 share entry 100's pointer; none of them is shown.
    int sharingEntry = 101;
    // A 128 x 128 stream with size value 255, which takes 512 bytes.
    int wrongLengthEntry = 99;
    // The crowd's palette; no other enemy's.
    int palette = 31;
    // Where the shared stream lies: near the end of the file.
    uint32_t sharedStream = 0;
    size_t sharedStreamBytes = 0;
    // The enemies that show entry 100, by number; the first three are the
    // enemies whose names `nameWidth` found widest.
    std::vector<int> crowd;
};

CrowdedRom MakeCrowdedRom(const TextWidth& nameWidth);

// The pictures the import dialog and the converter are given: readable ones
// of each kind and every refusal with numbers in it.
class LinePictures
{
public:
    LinePictures();
    LinePictures(const LinePictures&) = delete;
    LinePictures& operator=(const LinePictures&) = delete;

    // 128 x 128 noise (the longest stream), 32 x 32 of one colour (the
    // crowded ROM's shared stream), 256 x 256 for the converter.
    const std::string& Noise() const { return m_files[0]->path(); }
    const std::string& Flat() const { return m_files[1]->path(); }
    const std::string& Largest() const { return m_files[2]->path(); }
    // Every path, the refused ones (and one that is not there) among them.
    std::vector<std::string> All() const;

private:
    std::vector<std::unique_ptr<ScratchFile>> m_files;
};

// Main window: the line under the picture for every entry and every enemy
// of the fixture and of the crowded ROM.
std::vector<std::string> PictureLineTexts(const CrowdedRom& crowded);

// Main window: the colour line for every colour of every palette, every BGR555
// word and the widest of them (by `width`) at each of the 16 places.
std::vector<std::string> ColourLineTexts(const TextWidth& width);

// Import dialog: the reason beside "In place" for every entry, with each
// picture, of the fixture and the crowded ROM.
std::vector<std::string> InPlaceReasonTexts(const CrowdedRom& crowded, const LinePictures& pictures);

// Import dialog: the plan line for each picture in each place the dialog
// offers (without the yes to bytes that are not free space, which the line
// never shows), into the crowded ROM's entries with its palette written.
std::vector<std::string> ImportPlanTexts(const CrowdedRom& crowded, const LinePictures& pictures);

// The converter: its line for each picture at the places that give the
// longest runs, refusals and warnings.
std::vector<std::string> ConverterPlanTexts(const CrowdedRom& crowded, const LinePictures& pictures);
