// The texts of a palette's write.
#include "texts/palette_texts.h"

#include "texts/picture_file_texts.h"
#include "texts/rom_texts.h"

std::string PaletteFailureText(const PaletteWrite& result)
{
    switch (result.outcome)
    {
    case PaletteOutcome::OutsideFile:
        return "The palette lies outside the ROM file.";
    case PaletteOutcome::BitmapRefused:
        return PictureFileRefusalText(result.picture);
    case PaletteOutcome::WriteFailed:
        return kWriteFailedText;
    case PaletteOutcome::WriteFailedPartly:
        return kWriteFailedPartlyText;
    default:
        return std::string();
    }
}
