// vorlin-cli: Vorlin's edits of a ROM image from a command line.
#include "cli/command_line.h"
#include "cli/console_output.h"

int main(int argc, char** argv)
{
    UseUtf8ConsoleOutput();
    return RunCommandLine(argc, argv);
}
