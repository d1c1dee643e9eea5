#include "ProfileDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace rivalkit {

namespace {

// GetPrivateProfileString fills a buffer of 2048 characters, the last one its NUL.
constexpr size_t kMaxValueLength = 2047;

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
Unit LowerAscii(Unit c) {
  return (c >= Unit('A') && c <= Unit('Z')) ? Unit(c - Unit('A') + Unit('a')) : c;
}

template <class Unit>
View<Unit> TrimBlanks(View<Unit> text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The caller's names lose spaces at both ends, and only spaces.
std::string_view StripSpaces(std::string_view text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

template <class Unit>
Text<Unit> LowerCopy(View<Unit> text) {
  Text<Unit> lower(text);
  for (Unit& c : lower) c = LowerAscii(c);
  return lower;
}

struct CaseInsensitiveHash {
  template <class Unit>
  size_t operator()(View<Unit> text) const {
    size_t hash = 14695981039346656037ull;
    for (Unit c : text) {
      hash ^= static_cast<size_t>(LowerAscii(c));
      hash *= 1099511628211ull;
    }
    // FNV leaves the low bits, which pick the slot, poorly mixed.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
  }
};

struct CaseInsensitiveEqual {
  template <class Unit>
  bool operator()(View<Unit> a, View<Unit> b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
  }
};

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

// Where the line holding position `from` ends (before its line break).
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
  size_t equals = line.find(Unit('='));
  View<Unit> value = TrimBlanks(line.substr(equals + 1));
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == Unit('"') || value.front() == Unit('\''))) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// The key of a line when it is a key line: not a comment, holding "=".
template <class Unit>
std::optional<View<Unit>> LineKey(View<Unit> line) {
  size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == Unit(';') || line[first] == Unit('[')) {
    return std::nullopt;
  }
  size_t equals = line.find(Unit('='), first);
  if (equals == View<Unit>::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

// The engine over one kind of code unit: char for ANSI files, char16_t for UTF-16LE.
// Sections are views into the original text, found through a table of their names
// built in one pass. A section gets its edit state (its keys, scanned once, and its
// changed and new lines) only when a read or write uses it, so a file with a hundred
// thousand sections costs little more than its bytes.
template <class Unit>
class ProfileText {
 public:
  using V = View<Unit>;
  using T = Text<Unit>;

  // contentStart skips a UTF-16 byte-order mark, which is no part of line 1.
  ProfileText(T text, size_t contentStart) : text_(std::move(text)), contentStart_(contentStart) {
    DetectLineBreak();
    SplitSections();
  }
  ProfileText(const ProfileText&) = delete;
  ProfileText& operator=(const ProfileText&) = delete;

  std::optional<T> Find(V section, V key) {
    const size_t index = FindSection(section);
    if (index == kNone) return std::nullopt;
    State& s = StateOf(index);
    auto hit = s.keyIndex.find(key);
    if (hit == s.keyIndex.end()) return std::nullopt;
    return T(LineValue(Content(sections_[index], s.keys[hit->second])));
  }

  void Write(V section, V key, V value) {
    size_t index = FindSection(section);
    if (index == kNone) index = AppendSection(section);
    State& s = StateOf(index);
    auto hit = s.keyIndex.find(key);
    if (hit != s.keyIndex.end()) {
      KeyLine& line = s.keys[hit->second];
      if (!line.content && line.contentBegin != kNone) s.replaced.push_back(hit->second);
      line.content = T(line.spelling) + Unit('=') + T(value);
      return;
    }
    owned_.emplace_back(key);
    KeyLine line;
    line.spelling = owned_.back();
    line.content = T(key) + Unit('=') + T(value);
    s.keys.push_back(std::move(line));
    s.inserted.push_back(s.keys.size() - 1);
    // Registered under the key the line reads back as, so memory and disk agree.
    if (auto parsed = LineKey<Unit>(*s.keys.back().content)) {
      owned_.emplace_back(*parsed);
      s.keyIndex.try_emplace(V(owned_.back()), s.keys.size() - 1);
    }
  }

  T Serialize() const {
    size_t extra = 0;
    for (const State& s : states_) {
      for (const KeyLine& line : s.keys) {
        if (line.content) extra += line.content->size() + 2 * lineBreak_.size();
      }
    }
    for (size_t i = originalSections_; i < sections_.size(); ++i) {
      extra += sections_[i].text.size();
    }
    T out;
    out.reserve(text_.size() + extra + lineBreak_.size());
    out.append(text_, 0, firstSectionBegin_);
    for (size_t i = 0; i < sections_.size(); ++i) {
      // A new section starts on a line of its own.
      if (i == originalSections_ && out.size() > contentStart_ && !IsBreak(out.back())) {
        out += lineBreak_;
      }
      const Section& section = sections_[i];
      if (section.state == kNoState) {
        out.append(section.text);
      } else {
        SerializeSection(section, states_[section.state], out);
      }
    }
    return out;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  static constexpr uint32_t kNoState = std::numeric_limits<uint32_t>::max();

  struct Section {
    V text;          // the header line up to the next header line
    size_t bracket;  // the header's "[" in text
    uint32_t state;  // in states_ once used
  };

  struct KeyLine {
    // Positions in the section's text; kNone for an inserted line.
    size_t contentBegin = kNone;
    size_t contentEnd = kNone;
    size_t lineEnd = kNone;
    V spelling;                // the key as the line spells it, trimmed
    std::optional<T> content;  // the new line, without its line break
  };

  struct State {
    size_t insertAt = 0;           // where new key lines go: after the last key line
    std::vector<KeyLine> keys;     // the first line of each key, then inserted lines
    std::vector<size_t> replaced;  // original lines with new content
    std::vector<size_t> inserted;  // inserted lines in order
    std::unordered_map<V, size_t, CaseInsensitiveHash, CaseInsensitiveEqual> keyIndex;
  };

  void DetectLineBreak() {
    const V text(text_);
    for (size_t i = contentStart_; i < text.size(); ++i) {
      if (text[i] == Unit('\n')) {
        lineBreak_ = T(1, Unit('\n'));
        return;
      }
      if (text[i] == Unit('\r')) {
        if (i + 1 < text.size() && text[i + 1] == Unit('\n')) break;
        lineBreak_ = T(1, Unit('\r'));
        return;
      }
    }
    lineBreak_ = T{Unit('\r'), Unit('\n')};
  }

  // Where the next header line starts: a "[" with only blanks before it on its line.
  size_t NextHeader(size_t from, size_t& bracket) const {
    const V text(text_);
    for (size_t i = FindUnit(text, Unit('['), from); i != V::npos;
         i = FindUnit(text, Unit('['), i + 1)) {
      size_t start = i;
      while (start > contentStart_ && IsBlank(text[start - 1])) --start;
      if (start == contentStart_ || IsBreak(text[start - 1])) {
        bracket = i;
        return start;
      }
    }
    return V::npos;
  }

  // A section runs from its header line to the next one. Counted first, so that the
  // lists are made once at their size.
  void SplitSections() {
    const V text(text_);
    size_t count = 0;
    size_t bracket = 0;
    for (size_t at = NextHeader(contentStart_, bracket); at != V::npos;
         at = NextHeader(bracket + 1, bracket)) {
      ++count;
    }
    sections_.reserve(count);
    size_t slots = 16;
    while (10 * count >= 7 * slots) slots *= 2;
    slots_.assign(slots, Slot{});
    firstSectionBegin_ = text.size();
    for (size_t at = NextHeader(contentStart_, bracket); at != V::npos;
         at = NextHeader(bracket + 1, bracket)) {
      if (sections_.empty()) {
        firstSectionBegin_ = at;
      } else {
        Section& previous = sections_.back();
        previous.text = V(previous.text.data(), text.data() + at - previous.text.data());
      }
      sections_.push_back({text.substr(at), bracket - at, kNoState});
      Register(sections_.size() - 1);
    }
    originalSections_ = sections_.size();
  }

  V NameOf(size_t index) const {
    return HeaderName(sections_[index].text, sections_[index].bracket);
  }

  // An open-addressing table of section numbers (plus one; zero is free) with a part
  // of their names' hashes, ignoring case: no string is copied, and the text of a
  // section is only looked at when the hashes agree. Eight bytes a slot keep it small
  // for files of a hundred thousand sections.
  struct Slot {
    uint32_t section = 0;
    uint32_t hash = 0;
  };

  size_t FindSection(V name) const {
    const size_t hash = CaseInsensitiveHash()(name);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.section == 0) return kNone;
      if (slot.hash == static_cast<uint32_t>(hash >> 32) &&
          CaseInsensitiveEqual()(NameOf(slot.section - 1), name)) {
        return slot.section - 1;
      }
    }
  }

  // Only the first section of a name is ever found.
  void Register(size_t index) {
    if (index + 1 >= std::numeric_limits<uint32_t>::max()) return;  // beyond any real file
    if (10 * (used_ + 1) > 7 * slots_.size()) {
      std::vector<Slot> old(2 * slots_.size());
      old.swap(slots_);
      for (const Slot& slot : old) {
        if (slot.section) Place(slot, CaseInsensitiveHash()(NameOf(slot.section - 1)));
      }
    }
    const V name = NameOf(index);
    const size_t hash = CaseInsensitiveHash()(name);
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.section == 0) {
        slot = {static_cast<uint32_t>(index + 1), tag};
        ++used_;
        return;
      }
      if (slot.hash == tag && CaseInsensitiveEqual()(NameOf(slot.section - 1), name)) return;
    }
  }

  void Place(const Slot& entry, size_t hash) {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i].section != 0) i = (i + 1) & mask;
    slots_[i] = entry;
  }

  size_t AppendSection(V name) {
    owned_.push_back(Unit('[') + T(name) + Unit(']') + lineBreak_);
    sections_.push_back({V(owned_.back()), 0, kNoState});
    // A name holding "]" reads back shorter; the table holds what a reader will find.
    Register(sections_.size() - 1);
    return sections_.size() - 1;
  }

  // Scans a section's lines once: the first line of each key and the last key line.
  State& StateOf(size_t index) {
    Section& section = sections_[index];
    if (section.state != kNoState) return states_[section.state];
    section.state = static_cast<uint32_t>(states_.size());
    State& s = states_.emplace_back();
    const V text = section.text;
    size_t pos = SkipBreak(text, LineContentEnd(text, section.bracket));
    s.insertAt = pos;
    while (pos < text.size()) {
      const size_t contentEnd = LineContentEnd(text, pos);
      const size_t next = SkipBreak(text, contentEnd);
      if (auto key = LineKey(text.substr(pos, contentEnd - pos))) {
        if (!s.keyIndex.count(*key)) {
          KeyLine line;
          line.contentBegin = pos;
          line.contentEnd = contentEnd;
          line.lineEnd = next;
          line.spelling = *key;
          s.keys.push_back(line);
          s.keyIndex.emplace(*key, s.keys.size() - 1);
        }
        s.insertAt = next;
      }
      pos = next;
    }
    return s;
  }

  static V Content(const Section& section, const KeyLine& line) {
    if (line.content) return *line.content;
    return section.text.substr(line.contentBegin, line.contentEnd - line.contentBegin);
  }

  void SerializeSection(const Section& section, const State& s, T& out) const {
    const V text = section.text;
    if (s.replaced.empty() && s.inserted.empty()) {
      out.append(text);
      return;
    }
    std::vector<size_t> replaced = s.replaced;
    std::sort(replaced.begin(), replaced.end(),
              [&](size_t a, size_t b) { return s.keys[a].contentBegin < s.keys[b].contentBegin; });
    size_t pos = 0;
    auto copyTo = [&](size_t end) {
      out.append(text.substr(pos, end - pos));
      pos = end;
    };
    bool insertedDone = false;
    auto insert = [&] {
      insertedDone = true;
      if (s.inserted.empty()) return;
      copyTo(s.insertAt);
      // Only the file's last line can lack its line break; a line after it needs one.
      if (!out.empty() && !IsBreak(out.back())) out += lineBreak_;
      for (size_t index : s.inserted) {
        out += *s.keys[index].content;
        out += lineBreak_;
      }
    };
    for (size_t index : replaced) {
      const KeyLine& line = s.keys[index];
      if (!insertedDone && line.contentBegin >= s.insertAt) insert();
      copyTo(line.contentBegin);
      out += *line.content;
      pos = line.contentEnd;
      if (line.lineEnd == line.contentEnd) out += lineBreak_;
    }
    if (!insertedDone) insert();
    copyTo(text.size());
  }

  T text_;
  size_t contentStart_;
  T lineBreak_;
  size_t firstSectionBegin_ = 0;
  std::vector<Section> sections_;  // the file's sections, then appended ones
  size_t originalSections_ = 0;
  std::vector<Slot> slots_;  // the name table
  size_t used_ = 0;
  std::deque<State> states_;  // edit states of the sections in use
  std::deque<T> owned_;       // texts of appended sections and inserted keys; never move
};

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls, as
// Windows converts them, so every byte goes there and back.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80] : char16_t(byte);
  }
  return out;
}

// Characters Windows-1252 lacks become "?", a surrogate pair one "?", as Windows does.
std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
      out += static_cast<char>(c);
      continue;
    }
    const char16_t* high = std::find(std::begin(kWindows1252High), std::end(kWindows1252High), c);
    if (high != std::end(kWindows1252High)) {
      out += static_cast<char>(0x80 + (high - std::begin(kWindows1252High)));
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      ++i;
    }
    out += '?';
  }
  return out;
}

bool StartsWithUtf16Mark(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFE;
}

std::string CutValue(std::string value) {
  if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
  return value;
}

}  // namespace

struct ProfileDocument::Engine {
  std::unique_ptr<ProfileText<char>> ansi;
  std::unique_ptr<ProfileText<char16_t>> unicode;
  std::string oddByte;  // a UTF-16 file of odd length keeps its last byte at the end
};

ProfileDocument::ProfileDocument(std::string bytes) : engine_(std::make_unique<Engine>()) {
  if (!StartsWithUtf16Mark(bytes)) {
    engine_->ansi = std::make_unique<ProfileText<char>>(std::move(bytes), 0);
    return;
  }
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  if (bytes.size() % 2) engine_->oddByte = bytes.substr(bytes.size() - 1);
  engine_->unicode = std::make_unique<ProfileText<char16_t>>(std::move(units), 1);
}

ProfileDocument::~ProfileDocument() = default;

bool ProfileDocument::IsWritableText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> ProfileDocument::Find(std::string_view section, std::string_view key) {
  section = StripSpaces(section);
  key = StripSpaces(key);
  if (engine_->ansi) {
    auto value = engine_->ansi->Find(section, key);
    if (!value) return std::nullopt;
    return CutValue(std::move(*value));
  }
  auto value = engine_->unicode->Find(ToUtf16(section), ToUtf16(key));
  if (!value) return std::nullopt;
  return CutValue(FromUtf16(*value));
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) {
  if (auto value = Find(section, key)) return std::move(*value);
  size_t end = defaultText.find_last_not_of(' ');
  return std::string(defaultText.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void ProfileDocument::Write(std::string_view section, std::string_view key, std::string_view text) {
  if (!IsWritableText(section) || !IsWritableText(key) || !IsWritableText(text)) {
    throw std::invalid_argument("a profile name or value holds a line break or NUL");
  }
  section = StripSpaces(section);
  key = StripSpaces(key);
  if (engine_->ansi) {
    engine_->ansi->Write(section, key, text);
  } else {
    engine_->unicode->Write(ToUtf16(section), ToUtf16(key), ToUtf16(text));
  }
}

std::string ProfileDocument::Bytes() const {
  if (engine_->ansi) return engine_->ansi->Serialize();
  const std::u16string units = engine_->unicode->Serialize();
  std::string bytes;
  bytes.reserve(units.size() * 2 + engine_->oddByte.size());
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  bytes += engine_->oddByte;
  return bytes;
}

bool ProfileDocument::IsUnicode() const {
  return engine_->unicode != nullptr;
}

}  // namespace rivalkit
