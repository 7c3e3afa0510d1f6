// The console's output code page.
#include "cli/console_output.h"

#ifdef _WIN32
#include <windows.h>
#endif

void UseUtf8ConsoleOutput()
{
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}
