// CMainDialog's File > Create patch...: a patch of the open ROM against a
// clean ROM the user chooses, written where the user says.
#include "ui/main_dialog.h"

#include <cstdio>
#include <memory>
#include <string>

#include "edit/patch_making.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "texts/file_texts.h"
#include "texts/patch_texts.h"
#include "texts/rom_texts.h"
#include "ui/folder_memory.h"
#include "ui/framework/file_dialog.h"

namespace {

// The ROM's path with its extension replaced: "C:\hacks\game.smc" becomes
// "C:\hacks\game.bps", so that the dialog starts in the ROM's folder.
std::string WithPatchExtension(const std::string& path)
{
    const size_t name = path.find_last_of("\\/") + 1;
    const size_t dot = path.rfind('.');
    return (dot != std::string::npos && dot > name ? path.substr(0, dot) : path) + ".bps";
}

} // namespace

void CMainDialog::OnCreatePatch()
{
    if (!m_rom)
        return;
    CFileDialog cleanDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ENABLESIZING,
                            kRomFileFilter, this);
    cleanDialog.m_ofn.lpstrTitle = "Choose the clean ROM";
    if (DoModalInFolder(cleanDialog, "CleanRomFolder") != IDOK)
        return;
    const std::string cleanPath = static_cast<const char*>(cleanDialog.GetPathName());
    // The clean ROM is open for reading until the patch is written.
    const RomOpenResult opened = OpenRomForReading(cleanPath);
    if (const RomRefusal refusal = RomRefusalOf(opened); !refusal.text.empty())
    {
        MessageBox(refusal.text.c_str(), refusal.caption);
        return;
    }
    if (!opened.rom)
    {
        MessageBox(FileFailureText(opened.failure).c_str());
        return;
    }

    // The name's extension decides the format; a name typed without one gets
    // the chosen filter's.
    const std::string proposed = WithPatchExtension(m_rom->Path());
    CFileDialog patchDialog(FALSE, "bps", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                            "BPS patch (*.bps)|*.bps|IPS patch (*.ips)|*.ips||", this);
    if (DoModalInFolder(patchDialog, "PatchFolder") != IDOK)
        return;
    const std::string path = static_cast<const char*>(patchDialog.GetPathName());
    const OpenedRom& clean = *opened.rom;
    const PatchMade made = MakePatchFile(clean.Stream(), clean.map, m_rom->Stream(), m_rom->map,
                                         PatchFormatOfName(path), path, {clean.AsInput(), m_rom->AsInput()});
    std::string text = PatchMadeText(made);
    if (const std::string warning = PatchChecksumWarning(made); !warning.empty())
        text += "\n" + warning;
    MessageBox(text.c_str());
}
