// The file dialogs' folders.
#include "ui/folder_memory.h"

#include <string>

#include "ui/settings.h"

INT_PTR DoModalInFolder(CFileDialog& dialog, const char* name)
{
    const std::string folder = g_settings.Get(name);
    // With no folder remembered, the common dialog picks its own starting place.
    if (!folder.empty())
        dialog.SetInitialFolder(folder);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
    {
        const std::string path = static_cast<const char*>(dialog.GetPathName());
        const size_t slash = path.find_last_of("\\/");
        // The cut drops the separator too: "C:\art\a.bmp" is remembered as "C:\art". A cancel
        // keeps the earlier folder.
        if (slash != std::string::npos)
            g_settings.Change({{name, path.substr(0, slash)}});
    }
    return result;
}
