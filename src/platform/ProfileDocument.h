#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivalkit {

// What a look-up found of a key.
struct FoundKey {
  enum class Where { Nowhere, ForWindows, OnlyForWine };
  Where where = Where::Nowhere;
  std::string value;  // the delivered value, where Windows reads it
};

// The text of a profile file in memory, read and edited by the rules of the Windows
// private-profile functions. Names and values cross this interface as Windows-1252
// text; a file starting with FF FE is UTF-16LE and converted at this boundary only,
// so every unit a write does not touch comes out exactly as it went in.
//
// The file's text is kept as it was read, with an index of its section headers made as
// far as look-ups reach; writes are kept beside it as changed and new lines, and Bytes()
// joins them.
class ProfileDocument {
 public:
  // An empty text is an empty (or missing) file.
  explicit ProfileDocument(std::string bytes);
  ~ProfileDocument();
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  // The delivered value of key in section (outer blanks and one pair of outer quotes
  // removed, at most 2047 characters), or nothing when the section or key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Where key stands: in a section Windows' functions read, with the value Find gives; or
  // only in a section that only Wine reads, one whose header follows a UTF-8 mark on the
  // first line, which Windows' functions pass over; or nowhere. A write of the key goes
  // to both, so that the game reads it under Windows and under Wine alike.
  FoundKey Look(std::string_view section, std::string_view key) const;

  // Find, or defaultText less its trailing spaces.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultText) const;

  // Sets key in section to text, adding the key or the section when missing. Refuses,
  // changing nothing and returning false, a name or text holding CR, LF or NUL, and a
  // key whose first character after blanks is "[": each would make lines of another
  // kind.
  bool Write(std::string_view section, std::string_view key, std::string_view text);

  // The file's bytes with every write made so far.
  std::string Bytes() const;
  // The same bytes as pieces to be written one after another, so that no whole copy is
  // made: spans of the text as read and the new lines. Valid until the next write or the
  // document's end.
  std::vector<std::string_view> Pieces() const;
  // Whether those differ from the bytes that were read.
  bool ChangesBytes() const;
  // The bytes as they were read, for an 8-bit file; nothing for a UTF-16 one, whose text
  // is kept converted.
  std::optional<std::string_view> AsRead() const;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace rivalkit
