#include "platform/ProfileDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/Windows1252.h"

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
// Sections are views into the original text, found by scanning the headers only as far
// as a look-up needs; the text past the scan stays one piece. A section gets its edit
// state (its keys, scanned once, and its changed and new lines) only when a read or
// write uses it, so a file with a hundred thousand sections costs little more than its
// bytes, and less when the wanted sections come first.
template <class Unit>
class ProfileText {
 public:
  using V = View<Unit>;
  using T = Text<Unit>;

  // contentStart skips a UTF-16 byte-order mark, which is no part of line 1.
  ProfileText(T text, size_t contentStart)
      : ownedText_(std::move(text)), text_(ownedText_), contentStart_(contentStart) {
    Start();
  }
  ProfileText(std::unique_ptr<Unit[]> data, size_t size, size_t contentStart)
      : ownedData_(std::move(data)), text_(ownedData_.get(), size), contentStart_(contentStart) {
    Start();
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
    KeyLine line;
    line.content = T(key) + Unit('=') + T(value);
    s.keys.push_back(std::move(line));
    s.inserted.push_back(s.keys.size() - 1);
    // Registered under the key the line reads back as, so memory and disk agree; that
    // is also its spelling when a later write rewrites it ("a=b" reads back as "a").
    if (auto parsed = LineKey<Unit>(*s.keys.back().content)) {
      owned_.emplace_back(*parsed);
      s.keys.back().spelling = owned_.back();
      s.keyIndex.try_emplace(V(owned_.back()), s.keys.size() - 1);
    }
  }

  // The output as pieces: views into the text, its edits and new lines, valid until
  // the next write. Neighbouring views of the original text are joined.
  class Pieces {
   public:
    void Add(V piece, bool original) {
      if (piece.empty()) return;
      if (original && lastOriginal_ && list_.back().data() + list_.back().size() == piece.data()) {
        list_.back() = V(list_.back().data(), list_.back().size() + piece.size());
      } else {
        list_.push_back(piece);
      }
      lastOriginal_ = original;
      size_ += piece.size();
    }
    bool EndsInBreak() const { return !list_.empty() && IsBreak(list_.back().back()); }
    size_t Size() const { return size_; }
    const std::vector<V>& List() const { return list_; }

   private:
    std::vector<V> list_;
    size_t size_ = 0;
    bool lastOriginal_ = false;
  };

  Pieces Serialize() const {
    Pieces out;
    out.Add(text_.substr(0, firstSectionBegin_), true);
    for (size_t i = 0; i < sections_.size(); ++i) {
      const bool original = i < originalSections_;
      // A new section starts on a line of its own.
      if (i == originalSections_ && out.Size() > contentStart_ && !out.EndsInBreak()) {
        out.Add(lineBreak_, false);
      }
      const Section& section = sections_[i];
      if (section.state == kNoState) {
        out.Add(section.text, original);
      } else {
        SerializeSection(section, states_[section.state], original, out);
      }
    }
    return out;
  }

  T Joined() const {
    const Pieces pieces = Serialize();
    T out;
    out.reserve(pieces.Size());
    for (V piece : pieces.List()) out.append(piece);
    return out;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  static constexpr uint32_t kNoState = std::numeric_limits<uint32_t>::max();

  static constexpr Unit kCrLf[] = {Unit('\r'), Unit('\n')};

  struct Section {
    V text;          // the header line up to the next header line
    V name;          // as a reader finds it: trimmed, up to the first "]"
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

  void Start() {
    DetectLineBreak();
    scanFrom_ = contentStart_;
    firstSectionBegin_ = text_.size();
  }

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

  static uint32_t NameHash(V name) { return static_cast<uint32_t>(CaseInsensitiveHash()(name)); }

  // Finds the next header past the scan, ends the section before it there and adds it;
  // kNone when the scan reaches the end. The last section found runs to the end of the
  // text until the next one is found.
  size_t ScanNext() {
    if (scanned_) return kNone;
    const V text(text_);
    size_t bracket = 0;
    const size_t at = NextHeader(scanFrom_, bracket);
    if (at == V::npos) {
      scanned_ = true;
      return kNone;
    }
    scanFrom_ = bracket + 1;
    if (sections_.empty()) {
      firstSectionBegin_ = at;
    } else {
      Section& previous = sections_.back();
      previous.text = V(previous.text.data(), text.data() + at - previous.text.data());
    }
    const V name = HeaderName(text, bracket);
    sections_.push_back({text.substr(at), name, kNoState});
    hashes_.push_back(NameHash(name));
    originalSections_ = sections_.size();
    const size_t index = sections_.size() - 1;
    if (indexed_) found_.try_emplace(LowerCopy(name), index);
    return index;
  }

  // The first section of a name, scanning on as far as needed. Names looked up are
  // remembered, and a missing one (the whole file scanned) as missing. The sections
  // scanned so far are checked through their hashes, a quick pass over a small array;
  // when such passes add up to more than building a table of every name would cost,
  // the table is built and kept up as the scan goes on.
  size_t FindSection(V name) {
    T lower = LowerCopy(name);
    if (auto hit = found_.find(lower); hit != found_.end()) return hit->second;
    const uint32_t hash = NameHash(name);
    size_t index = indexed_ ? kNone : FindScanned(name, hash);
    while (index == kNone && !scanned_) {
      const size_t next = ScanNext();
      if (next != kNone && hashes_[next] == hash &&
          CaseInsensitiveEqual()(sections_[next].name, name)) {
        index = next;
      }
    }
    found_.try_emplace(std::move(lower), index);
    if (!indexed_ && linearWork_ > 16 * sections_.size() + 4096) {
      indexed_ = true;
      for (size_t i = 0; i < sections_.size(); ++i)
        found_.try_emplace(LowerCopy(sections_[i].name), i);
    }
    return index;
  }

  size_t FindScanned(V name, uint32_t hash) {
    linearWork_ += hashes_.size();
    for (auto it = hashes_.begin(); (it = std::find(it, hashes_.end(), hash)) != hashes_.end();
         ++it) {
      const size_t index = static_cast<size_t>(it - hashes_.begin());
      if (CaseInsensitiveEqual()(sections_[index].name, name)) return index;
    }
    return kNone;
  }

  // Called after a look-up of name found nothing, so the whole file has been scanned.
  size_t AppendSection(V name) {
    owned_.push_back(Unit('[') + T(name) + Unit(']') + lineBreak_);
    const V text(owned_.back());
    // A name holding "]" reads back shorter; what a reader will find is what counts.
    const V readBack = HeaderName(text, 0);
    const size_t earlier = FindSection(readBack);
    sections_.push_back({text, readBack, kNoState});
    hashes_.push_back(NameHash(readBack));
    const size_t index = sections_.size() - 1;
    if (earlier == kNone) found_[LowerCopy(readBack)] = index;
    return index;
  }

  // Scans a section's lines once: the first line of each key and the last key line.
  State& StateOf(size_t index) {
    // The section's end is where the next header starts.
    if (index + 1 == sections_.size()) ScanNext();
    Section& section = sections_[index];
    if (section.state != kNoState) return states_[section.state];
    section.state = static_cast<uint32_t>(states_.size());
    State& s = states_.emplace_back();
    const V text = section.text;
    const size_t nameEnd =
        static_cast<size_t>(section.name.data() - text.data()) + section.name.size();
    size_t pos = SkipBreak(text, LineContentEnd(text, nameEnd));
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

  void SerializeSection(const Section& section, const State& s, bool original, Pieces& out) const {
    const V text = section.text;
    if (s.replaced.empty() && s.inserted.empty()) {
      out.Add(text, original);
      return;
    }
    std::vector<size_t> replaced = s.replaced;
    std::sort(replaced.begin(), replaced.end(),
              [&](size_t a, size_t b) { return s.keys[a].contentBegin < s.keys[b].contentBegin; });
    size_t pos = 0;
    auto copyTo = [&](size_t end) {
      out.Add(text.substr(pos, end - pos), original);
      pos = end;
    };
    bool insertedDone = false;
    auto insert = [&] {
      insertedDone = true;
      if (s.inserted.empty()) return;
      copyTo(s.insertAt);
      // Only the file's last line can lack its line break; a line after it needs one.
      if (out.Size() > 0 && !out.EndsInBreak()) out.Add(lineBreak_, false);
      // A lone CR right before an LF would join it into one line break and swallow the
      // line the LF ends, so the last new line then ends in CR LF.
      const bool beforeLf = s.insertAt < text.size() && text[s.insertAt] == Unit('\n');
      const bool joinsLf = beforeLf && lineBreak_ == T(1, Unit('\r'));
      for (size_t i = 0; i < s.inserted.size(); ++i) {
        out.Add(*s.keys[s.inserted[i]].content, false);
        out.Add(joinsLf && i + 1 == s.inserted.size() ? V(kCrLf, 2) : V(lineBreak_), false);
      }
    };
    for (size_t index : replaced) {
      const KeyLine& line = s.keys[index];
      if (!insertedDone && line.contentBegin >= s.insertAt) insert();
      copyTo(line.contentBegin);
      out.Add(*line.content, false);
      pos = line.contentEnd;
      if (line.lineEnd == line.contentEnd) out.Add(lineBreak_, false);
    }
    if (!insertedDone) insert();
    copyTo(text.size());
  }

  T ownedText_;                        // the text, given as a string
  std::unique_ptr<Unit[]> ownedData_;  // or as memory of its own
  V text_;
  size_t contentStart_;
  T lineBreak_;
  size_t firstSectionBegin_ = 0;   // the end of the text until a header is found
  std::vector<Section> sections_;  // the file's sections found so far, then appended ones
  std::vector<uint32_t> hashes_;   // of the sections' names, beside them
  size_t originalSections_ = 0;
  size_t scanFrom_ = 0;  // where the search for the next header goes on
  bool scanned_ = false;
  // Lower-case names looked up and their first sections (kNone: missing); every section
  // scanned once indexed_.
  std::unordered_map<T, size_t> found_;
  bool indexed_ = false;
  size_t linearWork_ = 0;     // hashes compared in passes over the scanned sections
  std::deque<State> states_;  // edit states of the sections in use
  std::deque<T> owned_;       // texts of appended sections and inserted keys; never move
};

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

namespace {

std::unique_ptr<ProfileText<char16_t>> Utf16Text(std::string_view bytes, std::string& oddByte) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  if (bytes.size() % 2) oddByte = bytes.substr(bytes.size() - 1);
  return std::make_unique<ProfileText<char16_t>>(std::move(units), 1);
}

}  // namespace

ProfileDocument::ProfileDocument(std::string bytes) : engine_(std::make_unique<Engine>()) {
  if (!StartsWithUtf16Mark(bytes)) {
    engine_->ansi = std::make_unique<ProfileText<char>>(std::move(bytes), 0);
    return;
  }
  engine_->unicode = Utf16Text(bytes, engine_->oddByte);
}

ProfileDocument::ProfileDocument(std::unique_ptr<char[]> data, size_t size)
    : engine_(std::make_unique<Engine>()) {
  const std::string_view bytes(data.get(), size);
  if (!StartsWithUtf16Mark(bytes)) {
    engine_->ansi = std::make_unique<ProfileText<char>>(std::move(data), size, 0);
    return;
  }
  engine_->unicode = Utf16Text(bytes, engine_->oddByte);
}

ProfileDocument::~ProfileDocument() = default;

bool ProfileDocument::IsWritableText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool ProfileDocument::IsWritableKey(std::string_view key) {
  const size_t first = key.find_first_not_of(" \t\v");
  return IsWritableText(key) && (first == std::string_view::npos || key[first] != '[');
}

std::optional<std::string> ProfileDocument::Find(std::string_view section, std::string_view key) {
  section = StripSpaces(section);
  key = StripSpaces(key);
  if (engine_->ansi) {
    auto value = engine_->ansi->Find(section, key);
    if (!value) return std::nullopt;
    return CutValue(std::move(*value));
  }
  auto value = engine_->unicode->Find(Windows1252ToUtf16(section), Windows1252ToUtf16(key));
  if (!value) return std::nullopt;
  return CutValue(Utf16ToWindows1252(*value));
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) {
  if (auto value = Find(section, key)) return std::move(*value);
  size_t end = defaultText.find_last_not_of(' ');
  return std::string(defaultText.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void ProfileDocument::Write(std::string_view section, std::string_view key, std::string_view text) {
  if (!IsWritableText(section) || !IsWritableKey(key) || !IsWritableText(text)) {
    throw std::invalid_argument("a profile name or value would forge a line");
  }
  section = StripSpaces(section);
  key = StripSpaces(key);
  if (engine_->ansi) {
    engine_->ansi->Write(section, key, text);
  } else {
    engine_->unicode->Write(Windows1252ToUtf16(section), Windows1252ToUtf16(key),
                            Windows1252ToUtf16(text));
  }
}

std::string ProfileDocument::Bytes() const {
  if (engine_->ansi) return engine_->ansi->Joined();
  std::string bytes;
  Pieces(bytes);
  return bytes;
}

std::vector<std::string_view> ProfileDocument::Pieces(std::string& scratch) const {
  if (engine_->ansi) return engine_->ansi->Serialize().List();
  const std::u16string units = engine_->unicode->Joined();
  scratch.clear();
  scratch.reserve(units.size() * 2 + engine_->oddByte.size());
  for (char16_t unit : units) {
    scratch += static_cast<char>(unit & 0xFF);
    scratch += static_cast<char>(unit >> 8);
  }
  scratch += engine_->oddByte;
  return {scratch};
}

bool ProfileDocument::IsUnicode() const {
  return engine_->unicode != nullptr;
}

}  // namespace rivalkit
