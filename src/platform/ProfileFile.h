#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/GamePath.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileWriteError.h"

namespace rivalkit {

class GameFileWriter;

// An INI ("profile") file, read and written the way the Windows private-profile
// functions do, but careful: only the lines a write changes or adds differ afterwards.
//
// The object is made from a path alone and touches nothing then. The first read or
// write loads the file once; writes collect in memory and UpdateFile() puts them on
// disk in one atomic replacement. Destroying the object never throws and discards
// writes that UpdateFile() did not make, so a pass that ends in an error leaves the
// file as it was.
//
// The path is a Windows path relative to a folder, the game folder as ResolveGameFolder
// gave it (".\AI\AIRacers.ini"), and names the file in errors: "\" separates folders, and where the
// exact name is missing each part is matched ignoring case. Where Windows would virtualize the
// game's files, the file is read and written where the game sees it (see GamePath.h and
// VirtualStore.h).
class ProfileFile {
 public:
  ProfileFile(std::filesystem::path folder, std::string path);
  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  const std::string& Path() const { return path_; }

  // The stored value of key in section (outer blanks and one pair of outer quotes
  // removed, at most 2047 characters), or defaultText less its trailing spaces when
  // the file, the section or the key is missing. Throws FileTooLarge for a file larger
  // than a game file can be (kMaxGameFileBytes), which is then never read; the same holds
  // for every read and write below.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultText);

  // The value read with an empty default, converted by the integer rules; a text of
  // more than two characters starting "0x" or "0X" is hexadecimal from its third
  // character on. A text that is no integer gives defaultValue. Never fails.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue);

  // The stored value of key in section as ReadString gives it, or nothing when the file,
  // the section or the key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key);

  // Where key stands, and its value where Windows reads it (see ProfileDocument::Look).
  FoundKey Look(std::string_view section, std::string_view key);

  // Sets key in section to text, adding the key or the section when missing. Throws
  // ProfileWriteError when the file cannot be written (missing folder, read-only file,
  // a folder in its place), when a name or the text holds CR, LF or NUL, or when the
  // key starts with "[" after blanks: each would make lines of another kind.
  void WriteString(std::string_view section, std::string_view key, std::string_view text);

  // WriteString with the decimal text of value.
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);

  // Puts the writes made so far on disk, replacing the file as a whole and
  // atomically. Does nothing when no byte of the file would change. Otherwise
  // beforeReplacing, when given, runs first; what it throws leaves the file as it was.
  // Throws ProfileWriteError when the file cannot be replaced; the file is then as it
  // was. True when the file was written.
  bool UpdateFile(const std::function<void()>& beforeReplacing = {});

  // Removes what killed saves of this file left (see RemoveLeftoversOf), so that none
  // outlives a save, also one that changes nothing.
  void RemoveLeftovers();

  // The document a read of the file loaded, and where it was read, for a later
  // ProfileFile of the same file to take over instead of reading and indexing the file
  // again. Nothing when the file was not read whole or has been written to.
  struct Loaded {
    std::filesystem::path place;
    std::unique_ptr<ProfileDocument> document;
  };
  std::optional<Loaded> TakeLoaded();
  // The file's bytes as the first read found them; nothing when it could not be read
  // whole, or is a UTF-16 file, whose text is kept converted.
  std::optional<std::string_view> AsRead();
  // Takes over what an earlier ProfileFile of the file loaded. The first read or write
  // uses it only when the file is still where it was read and holds the same bytes, byte
  // for byte; otherwise the file is read as ever, so another program's change is never
  // written over.
  void Adopt(Loaded loaded);

 private:
  void Load();
  void EnsureWritable();

  std::filesystem::path folder_;
  std::string path_;
  std::unique_ptr<GameFileWriter> writer_;  // once the first write asked for it
  std::unique_ptr<ProfileDocument> document_;
  std::optional<Loaded> adopted_;
  std::filesystem::path loadedFrom_;
  bool loaded_ = false;
  bool loadFailed_ = false;  // the file is there but could not be read
  bool dirty_ = false;
};

}  // namespace rivalkit
