#pragma once

#include <cstdint>
#include <filesystem>

namespace rivalkit {

// A save writes its new file beside the old one and renames it into place. The new
// file's name is "." + the file's name + ".rivalkit-" + 16 hexadecimal digits that set
// it apart, with the file's name shortened where needed so that the whole stays within
// the 255 units a folder entry may have. Names are made in the system's own characters,
// so a name in any script keeps its letters.

// The name of a new file that a save of path writes first.
std::filesystem::path SaveTempName(const std::filesystem::path& path, uint64_t unique);

// A fresh number for SaveTempName, different in every process and every call.
uint64_t NewSaveTempNumber();

// Whether entryName is a save file of path: a name SaveTempName makes.
bool IsSaveTempName(const std::filesystem::path& path, const std::filesystem::path& entryName);

// Whether entryName is a name SaveTempName makes for any file.
bool IsAnySaveTempName(const std::filesystem::path& entryName);

}  // namespace rivalkit
