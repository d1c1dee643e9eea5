#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivalkit {

// The text of a profile file in memory, read and edited by the rules of the Windows
// private-profile functions. Names and values cross this interface as Windows-1252
// text; a file starting with FF FE is UTF-16LE and converted at this boundary only,
// so every unit a write does not touch comes out exactly as it went in.
//
// Edits are kept beside the original bytes (replaced lines, inserted lines, appended
// sections) and only joined by Bytes(), so a write costs the same in a 10 MB file as
// in a small one.
class ProfileDocument {
 public:
  // An empty text is an empty (or missing) file.
  explicit ProfileDocument(std::string bytes);
  // The same over size bytes at data, which the document then owns (data may be null
  // when size is 0).
  ProfileDocument(std::unique_ptr<char[]> data, size_t size);
  ~ProfileDocument();
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  // Whether text may be written as a name or a value: CR, LF and NUL would forge lines.
  static bool IsWritableText(std::string_view text);

  // Whether key may be written: IsWritableText, and no "[" as its first character
  // after blanks, which would make the key line a section header.
  static bool IsWritableKey(std::string_view key);

  // The delivered value of key in section (outer blanks and one pair of outer quotes
  // removed, at most 2047 characters), or nothing when the section or key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key);

  // Find, or defaultText less its trailing spaces.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultText);

  // Sets key in section to text, adding the key or the section when missing. The
  // section and the text must pass IsWritableText and the key IsWritableKey
  // (std::invalid_argument otherwise).
  void Write(std::string_view section, std::string_view key, std::string_view text);

  // The file's bytes with every write made so far.
  std::string Bytes() const;

  // The same bytes as pieces to write one after another, without joining a copy of a
  // large file. They view the document (and scratch, which holds a Unicode file's
  // bytes), so they are valid until the next Write or a change to scratch.
  std::vector<std::string_view> Pieces(std::string& scratch) const;

  // True for a UTF-16LE file.
  bool IsUnicode() const;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace rivalkit
