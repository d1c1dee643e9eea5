// Feeds arbitrary profile texts to the in-memory engine, reads and writes them, and
// checks what a write promises: the value reads back, memory and the written bytes
// agree, and every line but the written one stays as it was, line ends and blank lines
// included. Input: the file's bytes, then control bytes for the names and values, their
// count in the last byte, so plain profile files make good seeds. Now and then the
// file's bytes are repeated past 64 KB, beyond the fuzzer's usual input length.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ProfileDocument.h"
#include "platform/UnfinishedWrite.h"
#include "support/FuzzText.h"

namespace {

using rivalkit::ProfileDocument;
using rivalkit::fuzzing::Content;
using rivalkit::fuzzing::IsBlank;
using rivalkit::fuzzing::IsBreak;
using rivalkit::fuzzing::Lines;
using rivalkit::fuzzing::Units;

void Check(bool ok, const char* what) {
  rivalkit::fuzzing::Check(ok, "profile", what);
}

// Names of every kind a write accepts: plain ones, and ones holding "]", "=", ";", "[",
// blanks or bytes above 0x7F, which a reader may find under another name or not at all.
std::string PickName(FuzzedDataProvider& control, const std::vector<std::string>& fileNames) {
  // Names the file holds, so that writes meet its sections and keys often.
  if (!fileNames.empty() && control.ConsumeBool()) {
    return fileNames[control.ConsumeIntegralInRange<size_t>(0, fileNames.size() - 1)];
  }
  static const char* const kPool[] = {"a",     "A",        "b",        "k",     "K",
                                      "key",   "entity2",  "Entity2",  "s",     "Racer.ClassFactor",
                                      "",      " ",        "a]b",      "]",     "a=b",
                                      "=",     ";a",       " ;a",      "a;b",   "[a",
                                      "a[b",   "\ta",      "a\t",      " a b ", "\xE4",
                                      "\xC4X", "\x80\xFF", "\x81\x61", "\v"};
  switch (control.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return kPool[control.ConsumeIntegralInRange<size_t>(0, std::size(kPool) - 1)];
    case 1: {
      std::string name;
      for (char c : control.ConsumeRandomLengthString(12)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '.') {
          name += c;
        }
      }
      return name;
    }
    default: {
      // Any bytes a write takes: all but CR, LF and NUL.
      std::string name;
      for (char c : control.ConsumeRandomLengthString(12)) {
        if (c != '\r' && c != '\n' && c != '\0') name += c;
      }
      return name;
    }
  }
}

// The section and key names a file's lines hold, roughly as a reader finds them.
std::vector<std::string> NamesIn(std::string_view file) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < file.size() && names.size() < 64) {
    size_t end = file.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = file.size();
    std::string_view line = file.substr(start, end - start);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (!line.empty() && line.front() == '[') {
      names.emplace_back(line.substr(1, line.find(']') == std::string_view::npos
                                            ? std::string_view::npos
                                            : line.find(']') - 1));
    } else if (const size_t equals = line.find('='); equals != std::string_view::npos) {
      names.emplace_back(line.substr(0, equals));
    }
    start = end + 1;
  }
  // A write refuses NUL, and a reader never finds a name holding one anyway.
  for (std::string& name : names) std::erase(name, '\0');
  return names;
}

// Whether a reader finds the section under the name a write was given: the header line
// must read back as that name.
bool FoundAsWritten(std::string_view name, bool isKey) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (IsBlank(name.front()) || IsBlank(name.back())) return false;
  if (!isKey) return name.find(']') == std::string_view::npos;
  return name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[';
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

// Whether a write must be refused: a line break or NUL anywhere, or a key that would
// read as a section header.
bool Refused(const std::string& section, const std::string& key, const std::string& value) {
  for (const std::string* text : {&section, &key, &value}) {
    if (text->find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return true;
  }
  const size_t first = key.find_first_not_of(" \t\v");
  return first != std::string::npos && key[first] == '[';
}

// Whether the engine takes two names passed to it as the same name.
bool SameName(std::string a, std::string b) {
  for (std::string* s : {&a, &b}) {
    // Names are looked up less the spaces at their ends, and only spaces.
    s->erase(0, std::min(s->size(), s->find_first_not_of(' ')));
    s->erase(s->find_last_not_of(' ') + 1);
    for (char& c : *s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return a == b;
}

bool IsKeyLine(std::u16string_view line) {
  size_t first = 0;
  while (first < line.size() &&
         (line[first] == u' ' || line[first] == u'\t' || line[first] == u'\v')) {
    ++first;
  }
  if (first == line.size() || line[first] == u';' || line[first] == u'[') return false;
  return Content(line).find(u'=') != std::u16string_view::npos;
}

// Line by line, one write replaces at most one line and otherwise only adds lines: the
// old lines that differ are none, the key line it rewrote, or the last line when it
// gained a line break; blank lines and line ends stay as they were.
void CheckOtherLinesKept(const std::string& beforeBytes, const std::string& afterBytes,
                         bool unicode) {
  if (unicode && beforeBytes.size() % 2) {
    Check(afterBytes.size() % 2 && afterBytes.back() == beforeBytes.back(),
          "a write lost the odd last byte of a Unicode file");
  }
  const std::u16string beforeUnits = Units(beforeBytes, unicode);
  const std::u16string afterUnits = Units(afterBytes, unicode);
  std::u16string_view beforeText = beforeUnits;
  std::u16string_view afterText = afterUnits;
  if (unicode) {
    // The mark is no part of line 1 of a Unicode file.
    Check(afterText.substr(0, 1) == beforeText.substr(0, 1), "a write lost the Unicode mark");
    beforeText.remove_prefix(1);
    afterText.remove_prefix(1);
  }
  const std::vector<std::u16string_view> before = Lines(beforeText);
  const std::vector<std::u16string_view> after = Lines(afterText);
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const size_t oldLines = before.size() - prefix - suffix;
  const size_t newLines = after.size() - prefix - suffix;
  Check(oldLines <= 1, "a write changed more than one line");
  Check(newLines <= 3, "a write added more than a section and a key");
  if (oldLines == 0) return;
  const std::u16string_view old = before[prefix];
  Check(newLines >= 1, "a write removed a line");
  const std::u16string_view first = after[prefix];
  const bool lastLine = Content(old).size() == old.size();
  if (lastLine) {
    Check(IsKeyLine(old) || Content(first) == old, "a write changed a last line that is no key");
    return;
  }
  Check(IsKeyLine(old), "a write changed a line that is no key line");
  Check(newLines == 1, "a write that rewrote a key line added lines");
  Check(old.substr(Content(old).size()) == first.substr(Content(first).size()),
        "a rewritten key line lost its own line break");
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
  std::string file(reinterpret_cast<const char*>(data), size - 1 - controlSize);
  FuzzedDataProvider control(data + size - 1 - controlSize, controlSize);
  // The fuzzer keeps inputs short; now and then a large file.
  if (!file.empty() && control.ConsumeIntegralInRange(0, 31) == 0) {
    const std::string unit = file;
    while (file.size() <= 65536) file += unit;
  }

  // The record of an unfinished write, which the next start reads from the game's folder:
  // a record that reads back is exactly what its writer wrote, and its checks hold.
  if (const std::optional<rivalkit::UnfinishedWrite> write =
          rivalkit::UnfinishedWrite::Decode(file)) {
    Check(write->Encode() == file, "an unfinished write's record reads back as another");
    Check(write->MayHaveLeft(write->oldBytes) && write->MayHaveLeft(write->newBytes),
          "an unfinished write disowns its own old or new text");
  }

  ProfileDocument document(file);
  // Untouched, the text comes out as it went in.
  Check(document.Bytes() == file, "an unchanged document changed its bytes");
  const bool unicode = file.size() >= 2 && static_cast<unsigned char>(file[0]) == 0xFF &&
                       static_cast<unsigned char>(file[1]) == 0xFE;
  // A header right after a UTF-8 mark starts a section only Wine reads.
  const bool markedFirst = [&file] {
    if (file.rfind("\xEF\xBB\xBF", 0) != 0) return false;
    size_t at = 3;
    while (at < file.size() && (file[at] == ' ' || file[at] == '\t' || file[at] == '\v')) ++at;
    return at < file.size() && file[at] == '[';
  }();
  // Reads of any names, also ones a write would refuse, never fail.
  for (int i = control.ConsumeIntegralInRange(0, 2); i > 0; --i) {
    const std::string section = control.ConsumeRandomLengthString(8);
    const std::string key = control.ConsumeRandomLengthString(8);
    const std::string value = document.ReadString(section, key, "  default  ");
    Check(value.size() <= 2047, "a value longer than 2047 characters");
  }

  const std::vector<std::string> fileNames = NamesIn(file.substr(0, 4096));
  std::vector<std::pair<std::pair<std::string, std::string>, std::string>> written;
  const int writes = control.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < writes; ++i) {
    std::string section = PickName(control, fileNames);
    std::string key = PickName(control, fileNames);
    std::string value = PickValue(control);
    const std::string beforeBytes = document.Bytes();
    const bool accepted = document.Write(section, key, value);
    Check(accepted == !Refused(section, key, value), "a write was refused or taken wrongly");
    if (!accepted) {
      Check(document.Bytes() == beforeBytes, "a refused write changed the bytes");
      continue;
    }
    const bool plain = FoundAsWritten(section, false) && FoundAsWritten(key, true);
    if (plain) Check(document.Find(section, key) == value, "a written value did not read back");
    const std::string afterBytes = document.Bytes();
    // A write into the section only Wine reads changes it too, by design.
    if (!markedFirst) {
      CheckOnlyOneLineChanged(beforeBytes, afterBytes, unicode,
                              section.size() + key.size() + value.size());
      CheckOtherLinesKept(beforeBytes, afterBytes, unicode);
    }
    // What memory holds is what a reader of the bytes finds, whatever the names.
    ProfileDocument reread(afterBytes);
    for (const auto& [names, ignored] : written) {
      Check(reread.Find(names.first, names.second) == document.Find(names.first, names.second),
            "memory and the written bytes disagree");
    }
    Check(reread.Find(section, key) == document.Find(section, key),
          "memory and the written bytes disagree on the written key");
    if (plain) written.push_back({{std::move(section), std::move(key)}, std::move(value)});
  }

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
