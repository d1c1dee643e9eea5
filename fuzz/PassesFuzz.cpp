// Runs the loading and saving passes over game folders made from the input and checks
// what closing the window promises: loading what was saved gives the settings that
// were saved; every line the save does not manage stays byte for byte, line ends and
// blank lines included; a save without changes changes no value; and saving again
// changes nothing. Input: AIRacers.ini up to a backslash followed
// by another character (a doubled backslash stands for one), then racetune.ini; the
// player's changes are taken from the end.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IntegerText.h"
#include "platform/ProfileDocument.h"
#include "support/FuzzText.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"
#include "tuning/UserNotices.h"

namespace {

namespace fs = std::filesystem;
using namespace rivalkit;
using namespace rivalkit::fuzzing;

void Check(bool ok, const char* what) {
  fuzzing::Check(ok, "passes", what);
}

class QuietNotices : public UserNotices {
 public:
  void ShowMessage(std::string_view, std::string_view) override {}
  void ShowError(std::string_view) override {}
  void ShowListNotSaved(AttitudeList) override {}
  void ShowSetKeptAt(const std::filesystem::path&) override {}
};

const fs::path kAiRacers = "AI/AIRacers.ini";
const fs::path kRacetune = "AI/racetune.ini";

fs::path gFolder;

void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(gFolder, ec);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out), "cannot write the game folder");
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameAscii(std::u16string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i];
    char y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != static_cast<unsigned char>(y)) return false;
  }
  return true;
}

bool IsOneOf(std::u16string_view name, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return SameAscii(name, n); });
}

// The sections and keys a save of one file writes.
struct Managed {
  std::vector<std::string> sections;
  std::vector<std::string> keys;
};

Managed AiRacersManaged() {
  Managed managed{{},
                  {std::string(kAttitudeKey), std::string(kSpeedKey), std::string(kMaxSpeedKey)}};
  for (int id : kRacerIds) managed.sections.push_back(EntitySection(id));
  for (int id : kTrafficIds) managed.sections.push_back(EntitySection(id));
  for (int id : kPerpIds) managed.sections.push_back(EntitySection(id));
  managed.sections.push_back(EntitySection(kHelicopterId));
  return managed;
}

Managed RacetuneManaged() {
  Managed managed;
  for (std::string_view section : kDifficultySections) managed.sections.emplace_back(section);
  for (std::string_view key : {kSpreadAheadKey, kSpreadBehindKey, kCloseLapFactorKey,
                               kClassFactorKey, kSkillSpeedRangeKey, kOverallSpeedFactorKey}) {
    managed.keys.emplace_back(key);
  }
  return managed;
}

// The key of a key line, trimmed; empty for other lines.
std::u16string_view KeyOf(std::u16string_view line) {
  const std::u16string_view content = Content(line);
  const std::u16string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == u';' || trimmed.front() == u'[') return {};
  const size_t equals = content.find(u'=');
  if (equals == std::u16string_view::npos) return {};
  return Trim(content.substr(0, equals));
}

// The section name of a header line; nothing for other lines.
std::optional<std::u16string_view> HeaderOf(std::u16string_view line) {
  const std::u16string_view content = Content(line);
  size_t first = 0;
  while (first < content.size() && IsBlank(content[first])) ++first;
  if (first == content.size() || content[first] != u'[') return std::nullopt;
  const size_t close = content.find(u']', first);
  return Trim(content.substr(
      first + 1, (close == std::u16string_view::npos ? content.size() : close) - first - 1));
}

// A line a save adds: a managed section's header or a managed key with its value.
bool IsAddedLine(std::u16string_view line, const Managed& managed) {
  if (auto header = HeaderOf(line)) return IsOneOf(*header, managed.sections);
  return IsOneOf(KeyOf(line), managed.keys);
}

// Walks the old lines beside the new ones: every old line must come back unchanged,
// but for a managed key line of a managed section, which may get a new value with its
// own line break kept, and the last line, which may gain a line break. New lines in
// between must be managed ones.
void CheckUnmanagedLinesKept(const std::string& beforeBytes, const std::string& afterBytes,
                             const Managed& managed) {
  const bool oddUnicode = beforeBytes.size() % 2 && beforeBytes.size() >= 2 &&
                          static_cast<unsigned char>(beforeBytes[0]) == 0xFF &&
                          static_cast<unsigned char>(beforeBytes[1]) == 0xFE;
  if (oddUnicode) {
    Check(afterBytes.size() % 2 && afterBytes.back() == beforeBytes.back(),
          "the odd last byte of a Unicode file was lost");
  }
  const std::u16string beforeText = Units(beforeBytes, HasUnicodeMark(beforeBytes));
  const std::u16string afterText = Units(afterBytes, HasUnicodeMark(afterBytes));
  const std::vector<std::u16string_view> before = Lines(beforeText);
  const std::vector<std::u16string_view> after = Lines(afterText);
  size_t j = 0;
  bool inManagedSection = false;
  for (size_t i = 0; i < before.size(); ++i) {
    const std::u16string_view old = before[i];
    if (auto header = HeaderOf(old)) inManagedSection = IsOneOf(*header, managed.sections);
    const bool managedKey = inManagedSection && IsOneOf(KeyOf(old), managed.keys);
    const bool last = Content(old).size() == old.size();
    for (;; ++j) {
      Check(j < after.size(), "a line of the file is missing after saving");
      const std::u16string_view now = after[j];
      if (now == old) break;
      if (last && Content(now) == old) break;
      if (managedKey && KeyOf(now) == KeyOf(old) &&
          (last || old.substr(Content(old).size()) == now.substr(Content(now).size()))) {
        break;
      }
      Check(IsAddedLine(now, managed), "saving changed a line it does not manage");
    }
    ++j;
  }
  for (; j < after.size(); ++j) {
    Check(IsAddedLine(after[j], managed), "saving added a line it does not manage");
  }
}

// A save the player chose nothing for keeps every stored text of the keys it manages.
void CheckNoStoredTextChanged(const std::string& beforeBytes, const std::string& afterBytes,
                              const Managed& managed) {
  ProfileDocument before(beforeBytes);
  ProfileDocument after(afterBytes);
  for (const std::string& section : managed.sections) {
    for (const std::string& key : managed.keys) {
      const std::optional<std::string> old = before.Find(section, key);
      if (!old) continue;
      Check(after.Find(section, key) == old, "a save without a choice changed a stored text");
    }
  }
}

void CheckSameSettings(const SettingValues& saved, const SettingValues& reloaded,
                       const LoadedSettings& firstLoad) {
  for (const SliderDefinition& slider : kSliderDefinitions) {
    Check(reloaded.Position(slider.slider) == saved.Position(slider.slider),
          "loading what was saved gave another slider position");
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    const std::string text = saved.Text(list.list);
    // A text that is no attitude word is not saved; the file keeps what it had.
    const std::string expected = IsAttitudeWord(text) ? text : firstLoad.Text(list.list);
    Check(reloaded.Text(list.list) == expected, "loading what was saved gave another attitude");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A private folder, in memory where that is possible: saving flushes every file.
  // libFuzzer may end without running exit handlers, so scripts/fuzz.sh names a folder
  // to work under (RIVALKIT_FUZZ_FOLDER) and removes it afterwards.
  const char* base = std::getenv("RIVALKIT_FUZZ_FOLDER");
  std::string pattern = base && *base                  ? std::string(base)
                        : fs::is_directory("/dev/shm") ? std::string("/dev/shm")
                                                       : fs::temp_directory_path().string();
  pattern += "/rivalkit-passes-fuzz-XXXXXX";
  Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a private folder");
  gFolder = pattern;
  std::atexit(RemoveFolder);
  fs::current_path(gFolder);
  fs::create_directory("AI");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // The player's changes come from the end, so plain files make good seeds.
  struct Move {
    size_t slider;
    int32_t position;
  };
  std::vector<Move> moves;
  for (int i = input.ConsumeIntegralInRange(0, 3); i > 0; --i) {
    moves.push_back({input.ConsumeIntegralInRange<size_t>(0, kSliderDefinitions.size() - 1),
                     input.ConsumeIntegralInRange<int32_t>(-5, 260)});
  }
  const int attitudeChoice = input.ConsumeIntegralInRange(0, 7);
  const std::string aiRacers = input.ConsumeRandomLengthString(size);
  const std::string racetune = input.ConsumeRemainingBytesAsString();
  WriteFile(kAiRacers, aiRacers);
  WriteFile(kRacetune, racetune);

  QuietNotices notices;
  SettingValues settings;
  const LoadedSettings loaded = LoadSettings(gFolder, settings, notices);
  PlayerChoices choices = PlayerChoices::None();
  for (const Move& move : moves) {
    settings.SetPosition(kSliderDefinitions[move.slider].slider, move.position);
    choices.Set(kSliderDefinitions[move.slider].slider);
  }
  if (attitudeChoice < 5) {
    settings.SetText(AttitudeList::Racer, kAttitudeWords[attitudeChoice]);
    choices.Set(AttitudeList::Racer);
  }
  if (attitudeChoice == 6) {
    settings.SetText(AttitudeList::Perp, "Timid");
    choices.Set(AttitudeList::Perp);
  }
  const bool chose = !moves.empty() || attitudeChoice < 5 || attitudeChoice == 6;
  SaveSettings(gFolder, settings, notices, choices);
  const std::string savedAiRacers = ReadFile(kAiRacers);
  const std::string savedRacetune = ReadFile(kRacetune);

  // A file whose first header follows a UTF-8 mark has a section only Wine reads, which a
  // save writes too, by design: its lines read as no section's here.
  auto markedFirst = [](const std::string& file) {
    if (file.rfind("\xEF\xBB\xBF", 0) != 0) return false;
    size_t at = 3;
    while (at < file.size() && (file[at] == ' ' || file[at] == '\t' || file[at] == '\v')) ++at;
    return at < file.size() && file[at] == '[';
  };
  if (!markedFirst(aiRacers)) CheckUnmanagedLinesKept(aiRacers, savedAiRacers, AiRacersManaged());
  if (!markedFirst(racetune)) CheckUnmanagedLinesKept(racetune, savedRacetune, RacetuneManaged());
  if (!chose) {
    CheckNoStoredTextChanged(aiRacers, savedAiRacers, AiRacersManaged());
    CheckNoStoredTextChanged(racetune, savedRacetune, RacetuneManaged());
  }

  SettingValues reloaded;
  LoadSettings(gFolder, reloaded, notices);
  CheckSameSettings(settings, reloaded, loaded);

  SaveSettings(gFolder, settings, notices, choices);
  Check(ReadFile(kAiRacers) == savedAiRacers, "a second save changed AIRacers.ini");
  Check(ReadFile(kRacetune) == savedRacetune, "a second save changed racetune.ini");

  // Unless a refused attitude text gave way to the file's, loading and saving again
  // is one more save of the same settings.
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    if (reloaded.Text(list.list) != settings.Text(list.list)) return 0;
  }
  SaveSettings(gFolder, reloaded, notices, PlayerChoices::None());
  Check(ReadFile(kAiRacers) == savedAiRacers, "loading and saving again changed AIRacers.ini");
  Check(ReadFile(kRacetune) == savedRacetune, "loading and saving again changed racetune.ini");
  return 0;
}
