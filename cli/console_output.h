// Sets up the console for vorlin-cli's output.
#pragma once

// On Windows the console shows what the program prints as UTF-8, as its
// paths are; elsewhere there is nothing to do.
void UseUtf8ConsoleOutput();
