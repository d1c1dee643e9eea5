#include <array>
#include <initializer_list>
#include <string>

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

// Whether a key whose value is computed from these settings stays as the file has it:
// one of them did not convert on loading, so it holds a position that was never the
// game's, and the player has changed none of them since. Any difference counts, however
// it was made.
bool KeepsStoredValue(const Settings& settings, const LoadedSettings& loaded,
                      std::initializer_list<Slider> inputs) {
  bool unconverted = false;
  for (Slider slider : inputs) {
    if (settings.Position(slider) != loaded.Position(slider)) return false;
    unconverted = unconverted || loaded.Unconverted(slider);
  }
  return unconverted;
}

template <size_t N>
void SaveAttitude(ProfileFile& file, UserNotices& notices, const std::string& text,
                  const std::array<int, N>& entities, std::string_view refusal) {
  if (!IsAttitudeWord(text)) {
    notices.ShowMessage(refusal, kSavingErrorCaption);
    return;
  }
  for (int entity : entities) file.WriteString(EntitySection(entity), kAttitudeKey, text);
}

void SaveAiRacers(const Settings& settings, UserNotices& notices, const LoadedSettings& loaded) {
  ProfileFile file{std::string(kAiRacersPath)};
  SaveAttitude(file, notices, settings.Text(AttitudeList::Racer), kRacerIds, kOpponentsNotChanged);
  SaveAttitude(file, notices, settings.Text(AttitudeList::Traffic), kTrafficIds,
               kTrafficNotChanged);
  SaveAttitude(file, notices, settings.Text(AttitudeList::Perp), kPerpIds, kOpponentsNotChanged);
  if (!KeepsStoredValue(settings, loaded, {Slider::Traffic})) {
    file.WriteInteger(EntitySection(kTrafficIds.front()), kSpeedKey,
                      settings.Position(Slider::Traffic));
  }
  if (!KeepsStoredValue(settings, loaded, {Slider::Heli})) {
    file.WriteString(EntitySection(kHelicopterId), kMaxSpeedKey,
                     FormatHelicopterSpeed(settings.Position(Slider::Heli)));
  }
  file.UpdateFile();
}

void SaveRacetune(const Settings& settings, const LoadedSettings& loaded) {
  ProfileFile file{std::string(kRacetunePath)};
  auto writeAll = [&](std::string_view key, Slider slider) {
    if (KeepsStoredValue(settings, loaded, {slider})) return;
    const std::string text = FormatHundredths(settings.Position(slider));
    for (std::string_view section : kDifficultySections) file.WriteString(section, key, text);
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
    if (KeepsStoredValue(settings, loaded, inputs)) return;
    file.WriteString(section, kOverallSpeedFactorKey, FormatHundredths(hundredths));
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
