// Feeds arbitrary profile texts to the in-memory engine, reads and writes them, and
// checks what a write promises: the value reads back, and no byte outside the written
// line changes. Input: the file's bytes, then control bytes for the names and values,
// their count in the last byte, so plain profile files make good seeds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ProfileDocument.h"

namespace {

using rivalkit::ProfileDocument;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "profile fuzz: %s\n", what);
    std::abort();
  }
}

// Names a reader finds as written: no "]", "=", ";" or "[" to change the line's kind.
std::string PickName(FuzzedDataProvider& control) {
  static const char* const kPool[] = {
      "a", "A", "b", "k", "K", "key", "entity2", "Entity2", "s", "Racer.ClassFactor", ""};
  if (control.ConsumeBool()) {
    return kPool[control.ConsumeIntegralInRange<size_t>(0, std::size(kPool) - 1)];
  }
  std::string name = control.ConsumeRandomLengthString(12);
  std::string clean;
  for (char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '.') {
      clean += c;
    }
  }
  return clean;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v';
}

// A value that reads back unchanged: no CR, LF or NUL, no outer blanks, no outer quotes.
std::string PickValue(FuzzedDataProvider& control) {
  std::string value;
  for (char c : control.ConsumeRandomLengthString(64)) {
    if (c != '\r' && c != '\n' && c != '\0') value += c;
  }
  for (;;) {
    while (!value.empty() && IsBlank(value.back())) value.pop_back();
    while (!value.empty() && IsBlank(value.front())) value.erase(0, 1);
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
      value.pop_back();
      continue;
    }
    return value;
  }
}

bool SameName(std::string a, std::string b) {
  for (std::string* s : {&a, &b}) {
    for (char& c : *s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return a == b;
}

// The code units of a file: bytes, or UTF-16 units after an FF FE mark.
std::u16string Units(const std::string& bytes, bool unicode) {
  std::u16string units;
  if (!unicode) {
    for (char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return units;
  }
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  if (bytes.size() % 2) units += static_cast<char16_t>(0x10000 - 1);  // stands for the odd byte
  return units;
}

bool IsBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

// Before and after one write differ only in one line: the changed part of the old text
// holds no line break, and the new part no more than a new section and key need.
void CheckOnlyOneLineChanged(const std::string& beforeBytes, const std::string& afterBytes,
                             bool unicode, size_t writtenSize) {
  const std::u16string before = Units(beforeBytes, unicode);
  const std::u16string after = Units(afterBytes, unicode);
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::u16string_view oldPart(before.data() + prefix, before.size() - prefix - suffix);
  const std::u16string_view newPart(after.data() + prefix, after.size() - prefix - suffix);
  for (char16_t c : oldPart) Check(!IsBreak(c), "a write changed more than one line");
  size_t breaks = 0;
  for (char16_t c : newPart) breaks += IsBreak(c);
  Check(breaks <= 6, "a write added too many line breaks");
  Check(newPart.size() <= oldPart.size() + writtenSize + 12, "a write added too much text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t controlSize = std::min<size_t>(data[size - 1], size - 1);
  const std::string file(reinterpret_cast<const char*>(data), size - 1 - controlSize);
  FuzzedDataProvider control(data + size - 1 - controlSize, controlSize);

  // Untouched, the text comes out as it went in.
  {
    ProfileDocument document(file);
    Check(document.Bytes() == file, "an unchanged document changed its bytes");
  }

  ProfileDocument document(file);
  const bool unicode = document.IsUnicode();
  // Reads of any names, also ones a write would refuse, never fail.
  for (int i = control.ConsumeIntegralInRange(0, 2); i > 0; --i) {
    const std::string section = control.ConsumeRandomLengthString(8);
    const std::string key = control.ConsumeRandomLengthString(8);
    const std::string value = document.ReadString(section, key, "  default  ");
    Check(value.size() <= 2047, "a value longer than 2047 characters");
  }

  std::vector<std::pair<std::pair<std::string, std::string>, std::string>> written;
  const int writes = control.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < writes; ++i) {
    std::string section = PickName(control);
    std::string key = PickName(control);
    std::string value = PickValue(control);
    const std::string beforeBytes = document.Bytes();
    document.Write(section, key, value);
    Check(document.Find(section, key) == value, "a written value did not read back");
    if (i == 0) {
      CheckOnlyOneLineChanged(beforeBytes, document.Bytes(), unicode,
                              section.size() + key.size() + value.size());
    }
    written.push_back({{std::move(section), std::move(key)}, std::move(value)});
  }

  // What a file is written from is the same bytes, in pieces.
  std::string scratch;
  std::string joined;
  for (std::string_view piece : document.Pieces(scratch)) joined += piece;
  Check(joined == document.Bytes(), "the pieces differ from the bytes");

  // From the bytes, every name reads back the value written last.
  ProfileDocument reread(document.Bytes());
  for (size_t i = 0; i < written.size(); ++i) {
    std::string expected = written[i].second;
    for (size_t j = i + 1; j < written.size(); ++j) {
      if (SameName(written[j].first.first, written[i].first.first) &&
          SameName(written[j].first.second, written[i].first.second)) {
        expected = written[j].second;
      }
    }
    Check(reread.Find(written[i].first.first, written[i].first.second) == expected,
          "a written value did not read back from the bytes");
  }
  return 0;
}
