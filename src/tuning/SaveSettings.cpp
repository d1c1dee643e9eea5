#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "tuning/SavingTexts.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

// The cop mode's lower levels follow its professional factor at fixed distances.
constexpr int32_t kCopIntermediateDifference = 7;
constexpr int32_t kCopBeginnerDifference = 17;

// How a stored text is read as a number; nothing when it is none.
enum class StoredForm { Integer, HelicopterSpeed, PaddedFactor, Factor };

std::optional<int32_t> StoredNumber(StoredForm form, const std::string& text) {
  try {
    switch (form) {
      case StoredForm::Integer:
        return TryParseProfileInteger(text);
      case StoredForm::HelicopterSpeed:
        return ParseHelicopterSpeedText(text);
      case StoredForm::PaddedFactor:
        return ParseFactorText(text, true);
      case StoredForm::Factor:
        return ParseFactorText(text, false);
    }
  } catch (const ConversionError&) {
  }
  return std::nullopt;
}

// Decides, key by key, whether saving writes or leaves the game's text: a key is left
// when the player changed none of its settings and its stored text does not stand
// for what would be written. A missing key is written.
class KeyWriter {
 public:
  KeyWriter(ProfileFile& file, const Settings& settings, const LoadedSettings& loaded)
      : file_(file), settings_(settings), loaded_(loaded) {}

  bool Changed(std::initializer_list<Slider> inputs) const {
    if (!loaded_.known) return true;
    for (Slider slider : inputs) {
      if (settings_.Position(slider) != loaded_.Position(slider)) return true;
    }
    return false;
  }
  bool Changed(AttitudeList list) const {
    return !loaded_.known || settings_.Text(list) != loaded_.Text(list);
  }

  void WriteText(std::string_view section, std::string_view key, const std::string& text,
                 bool changed) {
    if (!changed) {
      const std::optional<std::string> stored = file_.Find(section, key);
      if (stored && *stored != text) return;
    }
    file_.WriteString(section, key, text);
  }

  void WriteNumber(std::string_view section, std::string_view key, StoredForm form, int32_t value,
                   const std::string& text, bool changed) {
    if (!changed) {
      const std::optional<std::string> stored = file_.Find(section, key);
      if (stored && StoredNumber(form, *stored) != value) return;
    }
    file_.WriteString(section, key, text);
  }

 private:
  ProfileFile& file_;
  const Settings& settings_;
  const LoadedSettings& loaded_;
};

template <size_t N>
void SaveAttitude(KeyWriter& writer, UserNotices& notices, const Settings& settings,
                  AttitudeList list, const std::array<int, N>& entities, std::string_view refusal) {
  const std::string text = settings.Text(list);
  if (!IsAttitudeWord(text)) {
    notices.ShowMessage(refusal, kSavingErrorCaption);
    return;
  }
  const bool changed = writer.Changed(list);
  for (int entity : entities) writer.WriteText(EntitySection(entity), kAttitudeKey, text, changed);
}

void SaveAiRacers(const Settings& settings, UserNotices& notices, const LoadedSettings& loaded) {
  ProfileFile file{std::string(kAiRacersPath)};
  KeyWriter writer(file, settings, loaded);
  SaveAttitude(writer, notices, settings, AttitudeList::Racer, kRacerIds, kOpponentsNotChanged);
  SaveAttitude(writer, notices, settings, AttitudeList::Traffic, kTrafficIds, kTrafficNotChanged);
  SaveAttitude(writer, notices, settings, AttitudeList::Perp, kPerpIds, kOpponentsNotChanged);

  const int32_t traffic = settings.Position(Slider::Traffic);
  writer.WriteNumber(EntitySection(kTrafficIds.front()), kSpeedKey, StoredForm::Integer, traffic,
                     std::to_string(traffic), writer.Changed({Slider::Traffic}));
  const int32_t heli = settings.Position(Slider::Heli);
  writer.WriteNumber(EntitySection(kHelicopterId), kMaxSpeedKey, StoredForm::HelicopterSpeed, heli,
                     FormatHelicopterSpeed(heli), writer.Changed({Slider::Heli}));
  file.UpdateFile();
}

void SaveRacetune(const Settings& settings, const LoadedSettings& loaded) {
  ProfileFile file{std::string(kRacetunePath)};
  KeyWriter writer(file, settings, loaded);
  auto writeAll = [&](std::string_view key, Slider slider) {
    const int32_t value = settings.Position(slider);
    const std::string text = FormatHundredths(value);
    const bool changed = writer.Changed({slider});
    for (std::string_view section : kDifficultySections) {
      writer.WriteNumber(section, key, StoredForm::PaddedFactor, value, text, changed);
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
                       FormatHundredths(hundredths), writer.Changed(inputs));
  };
  writeSpeedFactor("Advanced", racer, {Slider::Racer});
  writeSpeedFactor("Intermediate", racer - settings.Position(Slider::DiffIntermediate),
                   {Slider::Racer, Slider::DiffIntermediate});
  writeSpeedFactor("Beginner", racer - settings.Position(Slider::DiffBeginner),
                   {Slider::Racer, Slider::DiffBeginner});
  writeSpeedFactor("Advanced_CopMode", cop, {Slider::Cop});
  writeSpeedFactor("Intermediate_CopMode", cop - kCopIntermediateDifference, {Slider::Cop});
  writeSpeedFactor("Beginner_CopMode", cop - kCopBeginnerDifference, {Slider::Cop});
  file.UpdateFile();
}

}  // namespace

void SaveSettings(const Settings& settings, UserNotices& notices, const LoadedSettings& loaded) {
  SaveAiRacers(settings, notices, loaded);
  SaveRacetune(settings, loaded);
}

}  // namespace rivalkit
