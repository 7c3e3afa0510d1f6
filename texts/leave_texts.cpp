// The question before the Undo steps go.
#include "texts/leave_texts.h"

namespace {

const char kUndoGoes[] = "Every change is already in the ROM; Undo will no longer be able to take them back.";

} // namespace

std::string QuitQuestionText()
{
    return std::string("Quit Vorlin? ") + kUndoGoes;
}

std::string CloseRomQuestionText(const std::string& fileName)
{
    return "Close " + fileName + "? " + kUndoGoes;
}
