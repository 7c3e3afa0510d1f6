// Requests to write_faults.sh: a file in its requests folder, answered by a
// status file whose first line is the command's exit status.
#include "write_faults.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "window_driver.h"

std::string FaultFolder(const char* variable)
{
    const char* value = getenv(variable);
    return value != nullptr ? value : "";
}

std::string RequestFault(const std::string& request)
{
    const std::string folder = FaultFolder("VORLIN_FAULT_REQUESTS");
    if (folder.empty())
        return "not run under write_faults.sh";
    static int s_count = 0;
    const std::string stem = folder + "\\" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++s_count);
    {
        std::ofstream draft(stem + ".draft", std::ios::binary);
        draft << request << "\n";
    }
    // Renamed into place, so that the script never reads half a request.
    if (!MoveFileA((stem + ".draft").c_str(), (stem + ".request").c_str()))
        return "cannot place the request " + stem;

    const std::string status = stem + ".status";
    if (!WaitUntil([&] { return GetFileAttributesA(status.c_str()) != INVALID_FILE_ATTRIBUTES; }))
        return "no answer to \"" + request + "\"";
    std::ifstream answer(status);
    int exitStatus = -1;
    answer >> exitStatus;
    std::ostringstream said;
    said << answer.rdbuf();
    answer.close();
    DeleteFileA(status.c_str());
    if (exitStatus == 0)
        return "";
    return "\"" + request + "\" failed (" + std::to_string(exitStatus) + "):" + said.str();
}
