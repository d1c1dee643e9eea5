#include <array>
#include <string>

#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "platform/ProfileFile.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

constexpr std::string_view kErrorCaption = "Fehler";
constexpr std::string_view kOpponentsNotChanged =
    "Gegnerverhalten konnte nicht ge\xE4ndert werden!";
constexpr std::string_view kTrafficNotChanged =
    "Gegenverkehrsverhalten konnte nicht ge\xE4ndertwerden!";

// The cop mode's lower levels follow its professional factor at fixed distances.
constexpr int32_t kCopIntermediateDifference = 7;
constexpr int32_t kCopBeginnerDifference = 17;

template <size_t N>
void SaveAttitude(ProfileFile& file, UserNotices& notices, const std::string& text,
                  const std::array<int, N>& entities, std::string_view refusal) {
  if (!IsAttitudeWord(text)) {
    notices.ShowMessage(refusal, kErrorCaption);
    return;
  }
  for (int entity : entities) file.WriteString(EntitySection(entity), kAttitudeKey, text);
}

void SaveAiRacers(const Settings& settings, UserNotices& notices) {
  ProfileFile file{std::string(kAiRacersPath)};
  SaveAttitude(file, notices, settings.Text(AttitudeList::Racer), kRacerIds, kOpponentsNotChanged);
  SaveAttitude(file, notices, settings.Text(AttitudeList::Traffic), kTrafficIds,
               kTrafficNotChanged);
  SaveAttitude(file, notices, settings.Text(AttitudeList::Perp), kPerpIds, kOpponentsNotChanged);
  file.WriteInteger(EntitySection(kTrafficIds.front()), kSpeedKey,
                    settings.Position(Slider::Traffic));
  file.WriteString(EntitySection(kHelicopterId), kMaxSpeedKey,
                   FormatHelicopterSpeed(settings.Position(Slider::Heli)));
  file.UpdateFile();
}

void SaveRacetune(const Settings& settings) {
  ProfileFile file{std::string(kRacetunePath)};
  auto writeAll = [&](std::string_view key, Slider slider) {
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
  auto writeSpeedFactor = [&](std::string_view section, int32_t hundredths) {
    file.WriteString(section, kOverallSpeedFactorKey, FormatHundredths(hundredths));
  };
  writeSpeedFactor("Advanced", racer);
  writeSpeedFactor("Intermediate", racer - settings.Position(Slider::DiffIntermediate));
  writeSpeedFactor("Beginner", racer - settings.Position(Slider::DiffBeginner));
  writeSpeedFactor("Advanced_CopMode", cop);
  writeSpeedFactor("Intermediate_CopMode", cop - kCopIntermediateDifference);
  writeSpeedFactor("Beginner_CopMode", cop - kCopBeginnerDifference);
  file.UpdateFile();
}

}  // namespace

void SaveSettings(const Settings& settings, UserNotices& notices) {
  SaveAiRacers(settings, notices);
  SaveRacetune(settings);
}

}  // namespace rivalkit
