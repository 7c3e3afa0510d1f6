// What the user reads of a folder of pictures: export-all's line for each
// picture it writes and each entry it skips, import-all's line for each
// picture it writes or refuses, and the totals of both.
#pragma once

#include <string>

#include "edit/folder_export.h"
#include "edit/folder_import.h"

// "Enemy pic 0.png: 32 x 32 in palette 3; Enemy pic 33 shares it".
std::string DescribeFolderExport(const FolderExportedPicture& picture);

// "Enemy pic 34 skipped: No picture: the size value is 0."
std::string SkippedEntryText(const EntryPicture& picture);

// "106 pictures written, 4 entries skipped".
std::string FolderExportTotal(const FolderExport& result);

// Why export-all stopped; empty for Done.
std::string FolderExportFailureText(const FolderExport& result);

// The line of a picture import-all writes or refuses, on one line: "Enemy
// pic 12.png: " and the import's line ("64 x 64: 2,048 bytes compressed to
// 1,234, $F00000 to $F004D1, in free space; Enemy pic 33 points at it too"),
// "the same pixels; palette 5 written", or the refusal; empty for a
// picture left unchanged.
std::string DescribeFolderPicture(const FolderPicture& picture);

// "3 pictures written, 103 unchanged" (with "; checksum updated" behind when
// the import writes the internal checksum's pair; "3 pictures to write, ..., nothing
// written (dry run)" for `dryRun`); for Refused, "2 of 106 pictures refused:
// nothing written"; and when the folder holds no picture, that it holds none.
std::string FolderImportTotal(const FolderImport& result, bool dryRun);

// A picture of the folder that names no entry: "not taken: enemy pic 22.png
// (expected \"Enemy pic N.png\", N from 0 to 109)".
std::string NotTakenText(const std::string& name);

// Why nothing was written for the ROM; empty for Done and Refused.
std::string FolderImportFailureText(const FolderImport& result);

// A folder whose files cannot be listed, with the system's words `reason`.
std::string FolderUnreadableText(const std::string& reason);
