// The question asked before Vorlin ends, or leaves the open ROM, while Undo
// still has steps: every change is already written, only the way back goes.
#pragma once

#include <string>

// "Quit Vorlin? Every change is already in the ROM; Undo will no longer be
// able to take them back."
std::string QuitQuestionText();

// "Close game.sfc? Every change ..." for the ROM named `fileName`.
std::string CloseRomQuestionText(const std::string& fileName);
