#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "tuning/GameOriginals.h"
#include "tuning/SavingTexts.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

// The cop mode's lower levels follow its professional factor at fixed distances.
constexpr int32_t kCopIntermediateDifference = 7;
constexpr int32_t kCopBeginnerDifference = 17;

// The forms of the stored numbers.
enum class StoredForm { Integer, HelicopterSpeed, PaddedFactor, Factor };

template <typename Read>
std::optional<int64_t> Converted(Read read) {
  try {
    return read();
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Whether a stored text already stands for value: the game reads it as that number, and
// so does the window on its next start, so that it shows what the player set.
bool StandsFor(StoredForm form, const std::string& text, int32_t value) {
  switch (form) {
    case StoredForm::Integer:
      return WindowsProfileInteger(text) == value && TryParseProfileInteger(text) == value;
    case StoredForm::HelicopterSpeed:
      return Converted([&] { return ParseHelicopterSpeedText(text); }) == value;
    case StoredForm::PaddedFactor:
    case StoredForm::Factor:
      return FactorTextMeaning(text) == value &&
             Converted([&] { return ParseFactorText(text, form == StoredForm::PaddedFactor); }) ==
                 value;
  }
  return false;
}

// Decides, key by key, whether saving writes or leaves the game's text. A missing key is
// written, unless the game under Wine has it where only Wine looks and the player set
// nothing for it. A present one is written only when the player set one of its settings
// and its text does not already stand for the value.
class KeyWriter {
 public:
  KeyWriter(ProfileFile& file, const PlayerChoices& choices) : file_(file), choices_(choices) {}

  bool Chosen(std::initializer_list<Slider> inputs) const { return choices_.AnySet(inputs); }
  bool Chosen(AttitudeList list) const { return choices_.IsSet(list); }

  void WriteText(std::string_view section, std::string_view key, const std::string& text,
                 bool chosen) {
    const std::optional<std::string> stored = file_.Find(section, key);
    if (stored && (!chosen || *stored == text)) return;
    if (!stored && !chosen && file_.HasOnlyForWine(section, key)) return;
    file_.WriteString(section, key, text);
  }

  void WriteNumber(std::string_view section, std::string_view key, StoredForm form, int32_t value,
                   const std::string& text, bool chosen) {
    const std::optional<std::string> stored = file_.Find(section, key);
    if (stored && (!chosen || StandsFor(form, *stored, value))) return;
    if (!stored && !chosen && file_.HasOnlyForWine(section, key)) return;
    file_.WriteString(section, key, text);
  }

 private:
  ProfileFile& file_;
  const PlayerChoices& choices_;
};

template <size_t N>
void SaveAttitude(KeyWriter& writer, UserNotices& notices, const Settings& settings,
                  AttitudeList list, const std::array<int, N>& entities, std::string_view refusal) {
  const std::string text = settings.Text(list);
  const bool chosen = writer.Chosen(list);
  if (!IsAttitudeWord(text)) {
    // A list the player did not set shows what loading found; its text stays in the
    // file, and there is nothing to tell.
    if (chosen) notices.ShowMessage(refusal, kSavingErrorCaption);
    return;
  }
  for (int entity : entities) writer.WriteText(EntitySection(entity), kAttitudeKey, text, chosen);
}

// Before the first of the game's files is replaced, both are kept as they are.
void Replace(ProfileFile& file) {
  file.UpdateFile([] { KeepGameOriginals(); });
}

void SaveAiRacers(const Settings& settings, UserNotices& notices, const PlayerChoices& choices) {
  ProfileFile file{std::string(kAiRacersPath)};
  file.RemoveSaveLeftovers();
  KeyWriter writer(file, choices);
  SaveAttitude(writer, notices, settings, AttitudeList::Racer, kRacerIds, kOpponentsNotChanged);
  SaveAttitude(writer, notices, settings, AttitudeList::Traffic, kTrafficIds, kTrafficNotChanged);
  SaveAttitude(writer, notices, settings, AttitudeList::Perp, kPerpIds, kOpponentsNotChanged);

  const int32_t traffic = settings.Position(Slider::Traffic);
  writer.WriteNumber(EntitySection(kTrafficIds.front()), kSpeedKey, StoredForm::Integer, traffic,
                     std::to_string(traffic), writer.Chosen({Slider::Traffic}));
  const int32_t heli = settings.Position(Slider::Heli);
  writer.WriteNumber(EntitySection(kHelicopterId), kMaxSpeedKey, StoredForm::HelicopterSpeed, heli,
                     FormatHelicopterSpeed(heli), writer.Chosen({Slider::Heli}));
  Replace(file);
}

void SaveRacetune(const Settings& settings, const PlayerChoices& choices) {
  ProfileFile file{std::string(kRacetunePath)};
  file.RemoveSaveLeftovers();
  KeyWriter writer(file, choices);
  auto writeAll = [&](std::string_view key, Slider slider) {
    const int32_t value = settings.Position(slider);
    const std::string text = FormatHundredths(value);
    const bool chosen = writer.Chosen({slider});
    for (std::string_view section : kDifficultySections) {
      writer.WriteNumber(section, key, StoredForm::PaddedFactor, value, text, chosen);
    }
  };
  writeAll(kSpreadAheadKey, Slider::SpreadFactor);
  writeAll(kSpreadBehindKey, Slider::SpreadFactor);
  writeAll(kCloseLapFactorKey, Slider::LapFactor);
  writeAll(kClassFactorKey, Slider::ClassFactor);
  writeAll(kSkillSpeedRangeKey, Slider::SkillDiff);

  const int32_t racer = settings.Position(Slider::Racer);
  const int32_t cop = settings.Position(Slider::Cop);
  auto writeSpeedFactor = [&](std::string_view section, int32_t hundredths,
                              std::initializer_list<Slider> inputs) {
    writer.WriteNumber(section, kOverallSpeedFactorKey, StoredForm::Factor, hundredths,
                       FormatHundredths(hundredths), writer.Chosen(inputs));
  };
  writeSpeedFactor("Advanced", racer, {Slider::Racer});
  writeSpeedFactor("Intermediate", racer - settings.Position(Slider::DiffIntermediate),
                   {Slider::Racer, Slider::DiffIntermediate});
  writeSpeedFactor("Beginner", racer - settings.Position(Slider::DiffBeginner),
                   {Slider::Racer, Slider::DiffBeginner});
  writeSpeedFactor("Advanced_CopMode", cop, {Slider::Cop});
  writeSpeedFactor("Intermediate_CopMode", cop - kCopIntermediateDifference, {Slider::Cop});
  writeSpeedFactor("Beginner_CopMode", cop - kCopBeginnerDifference, {Slider::Cop});
  Replace(file);
}

}  // namespace

void SaveSettings(const Settings& settings, UserNotices& notices, const PlayerChoices& choices) {
  SaveAiRacers(settings, notices, choices);
  SaveRacetune(settings, choices);
}

}  // namespace rivalkit
