// The game's text code.
#include "rom/text_code.h"

#include <cstdio>

namespace {

// 0xAC stands for the party leader's name.
constexpr uint8_t kLeaderName = 0xAC;

// The runs of the code that are ASCII moved up by 0x30.
struct CharacterRun
{
    uint8_t first;
    uint8_t last;
};

const CharacterRun kCharacterRuns[] = {
    {0x50, 0x51}, // space !
    {0x54, 0x55}, // $ %
    {0x57, 0x6B}, // ' ( ) * + , - . /  0-9  : ;
    {0x6D, 0x6D}, // =
    {0x6F, 0x8A}, // ? @ A-Z
    {0x91, 0xAA}, // a-z
};

bool IsCharacter(uint8_t byte)
{
    for (const CharacterRun& run : kCharacterRuns)
        if (byte >= run.first && byte <= run.last)
            return true;
    return false;
}

} // namespace

std::string DecodeGameText(const uint8_t* bytes, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count && bytes[i] != 0x00; ++i)
    {
        const uint8_t byte = bytes[i];
        if (IsCharacter(byte))
            text += static_cast<char>(byte - 0x30);
        else if (byte == kLeaderName)
            text += '|';
        else
        {
            char shown[8];
            snprintf(shown, sizeof shown, "[%.2X]", unsigned{byte});
            text += shown;
        }
    }
    return text;
}
