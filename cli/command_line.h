// vorlin-cli's command line: the commands, their arguments and their help.
#pragma once

#include "cli/exit_code.h"

// Parses the arguments and runs the command they name. Help goes to standard
// output; a usage error is shown on standard error and gives ExitUsage.
ExitCode RunCommandLine(int argc, char** argv);
