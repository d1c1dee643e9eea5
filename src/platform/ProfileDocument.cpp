#include "platform/ProfileDocument.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <variant>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/Windows1252.h"

namespace rivalkit {

namespace {

// GetPrivateProfileString fills a buffer of 2048 characters, the last one its NUL.
constexpr size_t kMaxValueLength = 2047;
constexpr size_t kNone = static_cast<size_t>(-1);

template <class Unit>
using View = std::basic_string_view<Unit>;
template <class Unit>
using Text = std::basic_string<Unit>;

template <class Unit>
bool IsBlank(Unit c) {
  return c == Unit(' ') || c == Unit('\t') || c == Unit('\v');
}

template <class Unit>
bool IsBreak(Unit c) {
  return c == Unit('\r') || c == Unit('\n');
}

template <class Unit>
bool SameName(View<Unit> a, View<Unit> b) {
  return EqualsIgnoringAsciiCase(a, b);
}

// The blanks IsBlank names.
template <class Unit>
constexpr Unit kBlanks[] = {Unit(' '), Unit('\t'), Unit('\v')};

template <class Unit>
View<Unit> TrimBlanks(View<Unit> text) {
  return TrimmedOf(text, View<Unit>(kBlanks<Unit>, 3));
}

// The caller's names lose spaces at both ends, and only spaces.
std::string_view StripSpaces(std::string_view text) {
  return TrimmedOf(text, " ");
}

template <class Unit>
size_t FindUnit(View<Unit> text, Unit wanted, size_t from) {
  if constexpr (sizeof(Unit) == 1) {
    if (from >= text.size()) return View<Unit>::npos;
    const void* hit = std::memchr(text.data() + from, wanted, text.size() - from);
    return hit ? static_cast<size_t>(static_cast<const Unit*>(hit) - text.data())
               : View<Unit>::npos;
  } else {
    return text.find(wanted, from);
  }
}

// Where the line holding position `from` ends, before its line break.
template <class Unit>
size_t LineContentEnd(View<Unit> text, size_t from) {
  while (from < text.size() && !IsBreak(text[from])) ++from;
  return from;
}

// The start of the next line after a content end: past CR LF, LF or CR.
template <class Unit>
size_t SkipBreak(View<Unit> text, size_t contentEnd) {
  if (contentEnd >= text.size()) return contentEnd;
  if (text[contentEnd] == Unit('\r') && contentEnd + 1 < text.size() &&
      text[contentEnd + 1] == Unit('\n')) {
    return contentEnd + 2;
  }
  return contentEnd + 1;
}

// The section name of a header line (from its "["): up to the first "]" or the end.
template <class Unit>
View<Unit> HeaderName(View<Unit> text, size_t bracket) {
  size_t end = bracket + 1;
  while (end < text.size() && text[end] != Unit(']') && !IsBreak(text[end])) ++end;
  return TrimBlanks(text.substr(bracket + 1, end - bracket - 1));
}

// The value of a key line: text after the first "=", trimmed, one outer pair of
// matching quotes removed.
template <class Unit>
View<Unit> LineValue(View<Unit> line) {
  View<Unit> value = TrimBlanks(line.substr(line.find(Unit('=')) + 1));
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == Unit('"') || value.front() == Unit('\''))) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// The key of a line when it is a key line: no comment or header, holding "=".
template <class Unit>
std::optional<View<Unit>> LineKey(View<Unit> line) {
  size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == Unit(';') || line[first] == Unit('[')) {
    return std::nullopt;
  }
  const size_t equals = line.find(Unit('='), first);
  if (equals == View<Unit>::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

// The rules over one kind of code unit: char for ANSI files, char16_t for UTF-16LE.
template <class Unit>
class ProfileText {
 public:
  using V = View<Unit>;
  using T = Text<Unit>;

  // contentStart skips a UTF-16 byte-order mark, which is no part of line 1.
  ProfileText(T text, size_t contentStart)
      : text_(std::move(text)),
        contentStart_(contentStart),
        lineBreak_(FirstLineBreak()),
        scanAt_(contentStart) {
    IndexMarkedSection();
  }

  std::optional<T> Find(V section, V key) const {
    const size_t index = FirstSection(section);
    if (index == kNone) return std::nullopt;
    const std::optional<KeyLine> line = FindKey(index, key);
    if (!line) return std::nullopt;
    return T(LineValue(line->content));
  }

  // The key in a section only Wine reads (see Write), when its name is section.
  std::optional<T> FindMarked(V section, V key) const {
    if (!markedFirst_ || !SameName(NameOf(0), section)) return std::nullopt;
    const std::optional<KeyLine> line = FindKey(0, key);
    if (!line) return std::nullopt;
    return T(LineValue(line->content));
  }

  void Write(V section, V key, V value) {
    size_t index = FirstSection(section);
    if (index == kNone) index = AppendSection(section);
    WriteIn(index, key, value);
    // Windows' profile functions, and so the game under Windows, do not see a section
    // whose header follows a UTF-8 mark on the first line; Wine's do, and find the key
    // there first. The key goes where each of them looks.
    if (markedFirst_ && SameName(NameOf(0), section)) WriteIn(0, key, value);
  }

  void WriteIn(size_t index, V key, V value) {
    const std::optional<KeyLine> line = FindKey(index, key);
    Edits& edits = edits_[index];
    if (!line) {
      edits.inserted.push_back(T(key) + Unit('=') + T(value));
      return;
    }
    // The key keeps the spelling its line has.
    T content = T(line->spelling) + Unit('=') + T(value);
    if (line->inserted != kNone) {
      edits.inserted[line->inserted] = std::move(content);
    } else {
      edits.replaced[line->begin] = {line->end, line->lineEnd, std::move(content)};
    }
  }

  // The text with every write, as pieces that stay valid while the text is unchanged:
  // spans of the text as read, and the new lines.
  std::vector<V> Pieces() const {
    Out out;
    size_t copied = 0;
    for (const auto& [index, edits] : edits_) {
      if (index >= starts_.size()) break;
      WriteSection(SectionAt(index), edits, out, copied);
    }
    out.Add(V(text_).substr(copied));
    bool first = true;
    for (const auto& [index, edits] : edits_) {
      if (index < starts_.size()) continue;
      // A new section starts on a line of its own.
      if (first && out.size > contentStart_ && !IsBreak(out.last)) out.Add(lineBreak_);
      first = false;
      out.Add(appended_[index - starts_.size()]);
      out.Add(lineBreak_);
      for (const T& line : edits.inserted) {
        out.Add(line);
        out.Add(lineBreak_);
      }
    }
    return std::move(out.pieces);
  }

  V AsRead() const { return text_; }

  T Bytes() const {
    const std::vector<V> pieces = Pieces();
    size_t size = 0;
    for (V piece : pieces) size += piece.size();
    T bytes;
    bytes.reserve(size);
    for (V piece : pieces) bytes.append(piece);
    return bytes;
  }

  // Whether the text with every write differs from the text as read, compared piece by
  // piece, with no copy of either.
  bool ChangesText() const {
    const V text(text_);
    size_t at = 0;
    for (V piece : Pieces()) {
      if (piece.size() > text.size() - at) return true;
      // A span of the text in its own place is the same bytes; only the others are compared.
      if (piece.data() != text.data() + at && text.substr(at, piece.size()) != piece) return true;
      at += piece.size();
    }
    return at != text.size();
  }

 private:
  // Where a section's lines are; an appended section has none in the text.
  struct Section {
    size_t body = 0;          // the line after the header line
    size_t end = 0;           // where the next header line starts
    size_t appended = kNone;  // its header among appended_
  };

  struct Replacement {
    size_t end;      // of the line's content
    size_t lineEnd;  // after its line break
    T content;
  };

  struct Edits {
    std::map<size_t, Replacement> replaced;  // by where the replaced line starts
    std::vector<T> inserted;                 // new key lines, in order
  };

  // A key line as it stands now.
  struct KeyLine {
    V content;  // without its line break
    V spelling;
    size_t begin = kNone;  // in the text; kNone for an inserted line
    size_t end = kNone;
    size_t lineEnd = kNone;
    size_t inserted = kNone;  // its place among the inserted lines
  };

  // New line breaks follow the file's first one; CR LF, as Windows writes, when it
  // has none.
  T FirstLineBreak() const {
    const V text(text_);
    for (size_t i = contentStart_; i < text.size(); ++i) {
      if (text[i] == Unit('\n')) return T(1, Unit('\n'));
      if (text[i] == Unit('\r')) {
        if (i + 1 < text.size() && text[i + 1] == Unit('\n')) break;
        return T(1, Unit('\r'));
      }
    }
    return T{Unit('\r'), Unit('\n')};
  }

  // A header right after a UTF-8 mark: a section only Wine reads (see Write). The other
  // header lines are indexed as look-ups reach them (IndexNext).
  void IndexMarkedSection() {
    if constexpr (sizeof(Unit) == 1) {
      const V text(text_);
      constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
      if (contentStart_ == 0 && text.substr(0, 3) == kUtf8Mark) {
        size_t bracket = 3;
        while (bracket < text.size() && IsBlank(text[bracket])) ++bracket;
        if (bracket < text.size() && text[bracket] == Unit('[')) {
          starts_.push_back(3);
          hashes_.push_back(HeaderHash(text, bracket));
          markedFirst_ = true;
        }
      }
    }
  }

  // Indexes the next header line, a "[" with only blanks before it on its line, which
  // starts a section: where it starts and the hash of its name. False when there is none.
  bool IndexNext() const {
    if (scanAt_ == kNone) return false;
    const V text(text_);
    for (size_t bracket = FindUnit(text, Unit('['), scanAt_); bracket != V::npos;
         bracket = FindUnit(text, Unit('['), bracket + 1)) {
      size_t start = bracket;
      while (start > contentStart_ && IsBlank(text[start - 1])) --start;
      if (start != contentStart_ && !IsBreak(text[start - 1])) continue;
      starts_.push_back(start);
      hashes_.push_back(HeaderHash(text, bracket));
      scanAt_ = bracket + 1;
      return true;
    }
    scanAt_ = kNone;
    return false;
  }

  // Of a name, ignoring the case of ASCII letters.
  static uint32_t NameHash(V name) {
    uint32_t hash = 2166136261u;
    for (Unit c : name) hash = (hash ^ static_cast<uint32_t>(LowerAscii(c))) * 16777619u;
    return hash;
  }

  // NameHash(HeaderName(text, bracket)), in one pass over the name.
  static uint32_t HeaderHash(V text, size_t bracket) {
    uint32_t hash = 2166136261u;
    uint32_t beforeBlanks = hash;  // without the blanks that end the name
    bool started = false;
    for (size_t i = bracket + 1; i < text.size() && text[i] != Unit(']') && !IsBreak(text[i]);
         ++i) {
      if (IsBlank(text[i]) && !started) continue;
      started = true;
      hash = (hash ^ static_cast<uint32_t>(LowerAscii(text[i]))) * 16777619u;
      if (!IsBlank(text[i])) beforeBlanks = hash;
    }
    return beforeBlanks;
  }

  size_t BracketOf(size_t start) const {
    while (text_[start] != Unit('[')) ++start;
    return start;
  }

  Section SectionAt(size_t index) const {
    if (index >= starts_.size()) return {0, 0, index - starts_.size()};
    if (index + 1 == starts_.size()) IndexNext();
    const V text(text_);
    return {SkipBreak(text, LineContentEnd(text, BracketOf(starts_[index]))),
            index + 1 < starts_.size() ? starts_[index + 1] : text.size(), kNone};
  }

  V NameOf(size_t index) const {
    if (index >= starts_.size()) return HeaderName(V(appended_[index - starts_.size()]), 0);
    return HeaderName(V(text_), BracketOf(starts_[index]));
  }

  // The first section of a name: a pass over the names' hashes, indexing further only
  // when the sections indexed so far lack it, so that a look-up of the file's first
  // sections never reads the rest of a large file.
  size_t FirstSection(V name) const {
    const uint32_t hash = NameHash(name);
    for (size_t i = markedFirst_ ? 1 : 0;; ++i) {
      if (i == hashes_.size() && !IndexNext()) return kNone;
      if (hashes_[i] == hash && SameName(NameOf(i), name)) return i;
    }
  }

  // Called when no section of the name exists. A name holding "]" reads back shorter,
  // and what a reader will find is what counts.
  size_t AppendSection(V name) {
    // Appended sections are numbered after all of the file's, so all are indexed first.
    while (IndexNext()) {
    }
    appended_.push_back(Unit('[') + T(name) + Unit(']'));
    hashes_.push_back(NameHash(HeaderName(V(appended_.back()), 0)));
    return hashes_.size() - 1;
  }

  const Edits* EditsOf(size_t index) const {
    const auto hit = edits_.find(index);
    return hit == edits_.end() ? nullptr : &hit->second;
  }

  // The first line of the key in the section: among the file's lines, then the new.
  std::optional<KeyLine> FindKey(size_t index, V key) const {
    const Section section = SectionAt(index);
    const Edits* edits = EditsOf(index);
    if (section.appended == kNone) {
      const V text(text_);
      for (size_t pos = section.body; pos < section.end;) {
        const size_t contentEnd = LineContentEnd(text, pos);
        const size_t next = SkipBreak(text, contentEnd);
        const V line = text.substr(pos, contentEnd - pos);
        if (const auto spelling = LineKey(line); spelling && SameName(*spelling, key)) {
          KeyLine found{line, *spelling, pos, contentEnd, next};
          if (edits) {
            if (const auto replaced = edits->replaced.find(pos);
                replaced != edits->replaced.end()) {
              found.content = replaced->second.content;
            }
          }
          return found;
        }
        pos = next;
      }
    }
    if (!edits) return std::nullopt;
    for (size_t i = 0; i < edits->inserted.size(); ++i) {
      const V line(edits->inserted[i]);
      // A new line counts under the key it reads back as ("a=b=c" is key "a").
      if (const auto spelling = LineKey(line); spelling && SameName(*spelling, key)) {
        KeyLine found{line, *spelling};
        found.inserted = i;
        return found;
      }
    }
    return std::nullopt;
  }

  // Where new key lines go: after the section's last key line, or after its header.
  size_t InsertAt(const Section& section) const {
    const V text(text_);
    size_t insertAt = section.body;
    for (size_t pos = section.body; pos < section.end;) {
      const size_t contentEnd = LineContentEnd(text, pos);
      const size_t next = SkipBreak(text, contentEnd);
      if (LineKey(text.substr(pos, contentEnd - pos))) insertAt = next;
      pos = next;
    }
    return insertAt;
  }

  // Appends the text from `copied` to the section's end with its edits.
  // Where the pieces go as the text is put together, with what a line break needs to
  // know of what came before.
  struct Out {
    std::vector<V> pieces;
    size_t size = 0;
    Unit last = Unit(0);
    void Add(V piece) {
      if (piece.empty()) return;
      pieces.push_back(piece);
      size += piece.size();
      last = piece.back();
    }
  };
  static constexpr Unit kCrLf[] = {Unit('\r'), Unit('\n')};

  void WriteSection(const Section& section, const Edits& edits, Out& out, size_t& copied) const {
    const V text(text_);
    const size_t insertAt = InsertAt(section);
    auto copyTo = [&](size_t end) {
      out.Add(text.substr(copied, end - copied));
      copied = end;
    };
    bool insertedDone = false;
    auto insert = [&] {
      insertedDone = true;
      if (edits.inserted.empty()) return;
      copyTo(insertAt);
      // Only the file's last line can lack its line break; a line after it needs one.
      if (out.size != 0 && !IsBreak(out.last)) out.Add(lineBreak_);
      // A lone CR right before an LF would join it into one line break and swallow the
      // line the LF ends, so the new lines then end in CR LF, all of them: a later write
      // that adds one more line must leave the earlier new lines as they were.
      const bool joinsLf =
          insertAt < text.size() && text[insertAt] == Unit('\n') && lineBreak_ == T(1, Unit('\r'));
      const V lineBreak = joinsLf ? V(kCrLf, 2) : V(lineBreak_);
      for (const T& line : edits.inserted) {
        out.Add(line);
        out.Add(lineBreak);
      }
    };
    for (const auto& [begin, replacement] : edits.replaced) {
      if (!insertedDone && begin >= insertAt) insert();
      copyTo(begin);
      out.Add(replacement.content);
      copied = replacement.end;
      if (replacement.lineEnd == replacement.end) out.Add(lineBreak_);
    }
    if (!insertedDone) insert();
    copyTo(section.end);
  }

  T text_;  // the file as it was read
  size_t contentStart_;
  T lineBreak_;
  // Sections are numbered in the file's order, then the appended ones. The file's are
  // indexed as far as look-ups have needed, from the start up to scanAt_ (kNone: all).
  mutable std::vector<size_t> starts_;    // the file's header lines
  std::vector<T> appended_;               // the headers of appended sections
  mutable std::vector<uint32_t> hashes_;  // of every section's name
  mutable size_t scanAt_;
  std::map<size_t, Edits> edits_;  // by section
  // Section 0 is one whose header follows a UTF-8 mark: written, never read.
  bool markedFirst_ = false;
};

bool StartsWithUtf16Mark(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFE;
}

bool IsWritableText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  const size_t first = key.find_first_not_of(" \t\v");
  return IsWritableText(key) && (first == std::string_view::npos || key[first] != '[');
}

}  // namespace

struct ProfileDocument::Engine {
  std::variant<ProfileText<char>, ProfileText<char16_t>> text;
  std::string oddByte;     // a UTF-16 file of odd length keeps its last byte at the end
  std::string utf16Bytes;  // a UTF-16 file's bytes, which Pieces() gives as one piece
};

namespace {

std::u16string Utf16Units(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string bytes) {
  if (!StartsWithUtf16Mark(bytes)) {
    engine_.reset(new Engine{
        decltype(Engine::text)(std::in_place_type<ProfileText<char>>, std::move(bytes), 0), "",
        ""});
    return;
  }
  engine_.reset(new Engine{
      decltype(Engine::text)(std::in_place_type<ProfileText<char16_t>>, Utf16Units(bytes), 1),
      bytes.size() % 2 ? bytes.substr(bytes.size() - 1) : "", ""});
}

ProfileDocument::~ProfileDocument() = default;

FoundKey ProfileDocument::Look(std::string_view section, std::string_view key) const {
  if (std::optional<std::string> value = Find(section, key)) {
    return {FoundKey::Where::ForWindows, std::move(*value)};
  }
  const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text);
  if (ansi && ansi->FindMarked(StripSpaces(section), StripSpaces(key))) {
    return {FoundKey::Where::OnlyForWine, {}};
  }
  return {};
}

std::optional<std::string> ProfileDocument::Find(std::string_view section,
                                                 std::string_view key) const {
  section = StripSpaces(section);
  key = StripSpaces(key);
  std::optional<std::string> value;
  if (const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) {
    value = ansi->Find(section, key);
  } else if (auto unicode = std::get<ProfileText<char16_t>>(engine_->text)
                                .Find(Windows1252ToUtf16(section), Windows1252ToUtf16(key))) {
    value = Utf16ToWindows1252(*unicode);
  }
  if (value && value->size() > kMaxValueLength) value->resize(kMaxValueLength);
  return value;
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) const {
  if (auto value = Find(section, key)) return std::move(*value);
  const size_t end = defaultText.find_last_not_of(' ');
  return std::string(defaultText.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool ProfileDocument::Write(std::string_view section, std::string_view key, std::string_view text) {
  if (!IsWritableText(section) || !IsWritableKey(key) || !IsWritableText(text)) return false;
  section = StripSpaces(section);
  key = StripSpaces(key);
  if (auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) {
    ansi->Write(section, key, text);
  } else {
    std::get<ProfileText<char16_t>>(engine_->text)
        .Write(Windows1252ToUtf16(section), Windows1252ToUtf16(key), Windows1252ToUtf16(text));
  }
  return true;
}

bool ProfileDocument::ChangesBytes() const {
  if (const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) {
    return ansi->ChangesText();
  }
  return std::get<ProfileText<char16_t>>(engine_->text).ChangesText();
}

std::optional<std::string_view> ProfileDocument::AsRead() const {
  if (const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) return ansi->AsRead();
  return std::nullopt;
}

std::vector<std::string_view> ProfileDocument::Pieces() const {
  if (const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) return ansi->Pieces();
  engine_->utf16Bytes = Bytes();
  return {engine_->utf16Bytes};
}

std::string ProfileDocument::Bytes() const {
  if (const auto* ansi = std::get_if<ProfileText<char>>(&engine_->text)) return ansi->Bytes();
  const std::u16string units = std::get<ProfileText<char16_t>>(engine_->text).Bytes();
  std::string bytes;
  bytes.reserve(units.size() * 2 + engine_->oddByte.size());
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes + engine_->oddByte;
}

}  // namespace rivalkit
