#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/SystemFile.h"
#include "platform/WriteRefusal.h"

namespace rivalkit {

// The largest game file, or copy of one, Rivalkit reads: the game's AI files are a few
// kilobytes, a modded one may be some megabytes; anything near this is no game file.
inline constexpr size_t kMaxGameFileBytes = size_t{256} << 20;

// Reads a whole file, following the links given (see Links). A file of more than limit
// bytes, also one that grows past it while it is read, is TooLarge, found before its
// bytes are allocated.
ReadOutcome ReadFileBytes(const std::filesystem::path& path, std::string& bytes,
                          size_t limit = kMaxGameFileBytes, Links links = Links::None);

// The path of a file outside the game (a tuning the player saves, the player's data
// folder), the links of the folders above it followed once, so that the walk of each write,
// which follows none, reaches it; its own name stays, and a link there is never followed.
std::filesystem::path WithFolderLinksFollowed(const std::filesystem::path& path);

// Whether the file at path holds exactly bytes, compared a piece at a time, so that no
// copy of the file is made in memory.
bool FileHolds(const std::filesystem::path& path, std::string_view bytes,
               Links links = Links::None);

// The size of the file at path as the folder tells it (links followed), 0 when unknown:
// for a text that names a file too large.
uintmax_t FileSizeOf(const std::filesystem::path& path);

// A size as a player reads it, in any language: "300 MB", "64 GB", "5000 B".
std::string SizeText(uintmax_t bytes);

// Writes bytes, given as pieces one after another, over the file at path in place, for a
// folder that takes no new file: the whole text written from the start and flushed, then the file
// cut to its length and flushed again, so that it is never shorter than the new text. Less safe
// than a replacement: a crash on the way may leave the new text's start before the old text's end.
// Says why when it fails.
WriteResult OverwriteFileContents(const std::filesystem::path& path,
                                  std::span<const std::string_view> pieces);
inline WriteResult OverwriteFileContents(const std::filesystem::path& path,
                                         std::string_view bytes) {
  return OverwriteFileContents(path, std::span(&bytes, 1));
}

// The steps of a replacement, for tests that make one fail on the way: after Flushed
// comes the rename.
enum class ReplaceStep { TempCreated, DataWritten, Flushed };
using ReplaceProbe = std::function<bool(ReplaceStep)>;

// Replaces path (no link; see FollowLinks) with bytes as a whole: a new file in the
// same folder (named by SaveTempName) is written, flushed and renamed over the old one
// in one step, keeping its permission bits and, where allowed, its owner (on Windows
// its attributes). A crash leaves the old or the new file, never a mix and never
// neither. When it fails the old file is untouched and no new file is left, and the
// result says why; a probe that returns false makes its step fail.
WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                const ReplaceProbe& probe = {});
// The same for a file whose bytes are the parts one after another, written as they are,
// so that no whole copy of them is made in memory.
WriteResult ReplaceFileContents(const std::filesystem::path& path,
                                std::span<const std::string_view> parts);

// Makes path, which must not exist yet, with bytes as a whole, as safely as
// ReplaceFileContents: a crash leaves no file or the whole file. Never replaces a file:
// when path exists already (also when another program made it meanwhile) nothing is
// written and the result says nameTaken.
WriteResult CreateFileContents(const std::filesystem::path& path, std::string_view bytes);

// How long a save file must have been left alone before the clean-up takes it for the
// remains of a killed save. Its lock already tells a live saver's file apart; the age
// covers the moment between creating the file and locking it.
inline constexpr std::chrono::seconds kLeftoverAge{180};

// Removes the save files of path (see SaveTempName) that killed saves left in its
// folder: those no saver holds locked and that are at least minAge old. Ignores what it
// cannot remove. Returns how many it removed.
size_t RemoveLeftoversBeside(const std::filesystem::path& path,
                             std::chrono::seconds minAge = kLeftoverAge);

}  // namespace rivalkit
