#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rivalkit {

// A save writes its new file beside the old one and renames it into place. A save
// killed between the two leaves that file behind, up to the whole file's size, so the
// next save of the same file removes it. The name says whose it is:
// ".<file name>.rivalkit-<process id>-<unique part>", the unique part being two decimal
// numbers joined by "-".

// The process id of this program as it appears in those names.
uint64_t CurrentProcessId();

// The name of a new file that a save of path writes first; unique is the part that
// sets it apart from this process's other saves ("<digits>-<digits>").
std::string SaveTempName(const std::filesystem::path& path, std::string_view unique);

// When entryName is such a name for path, the id of the process that made it.
std::optional<uint64_t> SaveTempOwner(const std::filesystem::path& path,
                                      std::string_view entryName);

// Whether a process of that id runs. A process that exists but may not be signalled or
// opened counts as running, as does any answer that is not a clear "no such process".
bool ProcessIsRunning(uint64_t processId);

// Removes the regular files in path's folder that are save files of path made by
// processes that no longer run. Leaves everything else, this process's own files
// included, and ignores what it cannot remove. Returns how many it removed.
size_t RemoveSaveLeftovers(const std::filesystem::path& path);

}  // namespace rivalkit
