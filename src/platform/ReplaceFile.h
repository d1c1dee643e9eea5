#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rivalkit {

enum class ReadOutcome {
  Read,      // the bytes of a regular file
  Missing,   // no such file (also a link to nothing)
  NotAFile,  // a folder or another kind of entry
  Failed,    // it exists but could not be read
};

// Reads a whole file, following links.
ReadOutcome ReadFileBytes(const std::filesystem::path& path, std::string& bytes);

// A file's bytes in memory that is not cleared before they are read into it, which
// for a large file costs as much as a pass over it.
struct FileBytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// ReadFileBytes into such memory.
ReadOutcome ReadFileBytes(const std::filesystem::path& path, FileBytes& bytes);

// The entry a chain of symbolic links ends at (maybe missing); a path that is no link
// is returned as it is. Writing there keeps the links as links.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Whether ReplaceFileContents can be expected to succeed: the folder exists and takes
// new files, and the file is missing or a regular file that may be written. A file
// with no write permission bit at all counts as read-only even for root, since that
// is how Wine shows Windows' read-only attribute. On Windows: the read-only attribute
// and the access lists of the file and its folder.
bool CanReplaceFile(const std::filesystem::path& path);

// The steps of a replacement, for tests that make one fail on the way.
enum class ReplaceStep { TempCreated, DataWritten, Flushed, BeforeRename };
using ReplaceProbe = std::function<bool(ReplaceStep)>;

// Replaces path (no link; see FollowLinks) with bytes as a whole: a new file in the
// same folder is written, flushed and renamed over the old one, keeping its permission
// bits and, where allowed, its owner (on Windows its attributes and access list). A
// crash leaves the old or the new file, never a mix. Returns false when it fails, with
// the old file untouched and no new file left; a probe that returns false makes its
// step fail.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         const ReplaceProbe& probe = {});

// The same with the bytes given as pieces written one after another, so that a large
// file with a few edits needs no joined copy.
bool ReplaceFileContents(const std::filesystem::path& path,
                         std::span<const std::string_view> pieces, const ReplaceProbe& probe = {});

}  // namespace rivalkit
