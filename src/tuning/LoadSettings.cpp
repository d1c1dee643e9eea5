#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

// A list takes a read text only when it is one of the attitude words, compared with
// case; otherwise it keeps the text it has.
void ApplyAttitude(Settings& settings, AttitudeList list, const std::string& text) {
  if (IsAttitudeWord(text)) settings.SetText(list, text);
}

// Runs the loading step of one slider. A value that does not convert is reported and
// skipped, so only its own setting keeps its initial value and the other steps still run.
void RunStep(UserNotices& notices, const std::function<void()>& step) {
  try {
    step();
  } catch (const ConversionError& error) {
    notices.ShowError(error.what());
  }
}

void LoadAiRacers(Settings& settings, UserNotices& notices) {
  ProfileFile file{std::string(kAiRacersPath)};
  const std::string racers = EntitySection(kRacerIds.front());
  const std::string traffic = EntitySection(kTrafficIds.front());
  const std::string perps = EntitySection(kPerpIds.front());

  ApplyAttitude(settings, AttitudeList::Racer, file.ReadString(racers, kAttitudeKey, "0"));
  ApplyAttitude(settings, AttitudeList::Traffic,
                file.ReadString(traffic, kAttitudeKey, "neutralneutral"));
  ApplyAttitude(settings, AttitudeList::Perp, file.ReadString(perps, kAttitudeKey, "0"));
  settings.SetPosition(Slider::Traffic, file.ReadInteger(traffic, kSpeedKey, 10));
  RunStep(notices, [&] {
    settings.SetPosition(Slider::Heli, ParseHelicopterSpeedText(file.ReadString(
                                           EntitySection(kHelicopterId), kMaxSpeedKey, "230.0f")));
  });
}

void LoadRacetune(Settings& settings, UserNotices& notices) {
  ProfileFile file{std::string(kRacetunePath)};
  auto factor = [&](std::string_view section, std::string_view key, std::string_view fallback,
                    bool padShort) {
    return ParseFactorText(file.ReadString(section, key, fallback), padShort);
  };
  // The beginner and intermediate levels are stored as factors and shown as the
  // difference to the professional level, taken after that one was clamped. The
  // difference is computed in 64 bits so that no stored value can overflow it.
  auto difference = [&](Slider level, int32_t levelFactor) {
    return ClampToRange(level, int64_t{settings.Position(Slider::Racer)} - levelFactor);
  };

  RunStep(notices, [&] {
    settings.SetPosition(Slider::SpreadFactor, factor("Beginner", kSpreadAheadKey, "1.00", true));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::LapFactor, factor("Beginner", kCloseLapFactorKey, "0.00", true));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::ClassFactor, factor("Beginner", kClassFactorKey, "0.05", true));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::SkillDiff, factor("Beginner", kSkillSpeedRangeKey, "0.1", true));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::Racer, factor("Advanced", kOverallSpeedFactorKey, "0.97", false));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::DiffBeginner,
                         difference(Slider::DiffBeginner,
                                    factor("Beginner", kOverallSpeedFactorKey, "0.97", false)));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::DiffIntermediate,
                         difference(Slider::DiffIntermediate,
                                    factor("Intermediate", kOverallSpeedFactorKey, "0.97", false)));
  });
  RunStep(notices, [&] {
    settings.SetPosition(Slider::Cop,
                         factor("Advanced_CopMode", kOverallSpeedFactorKey, "0.93", false));
  });
}

}  // namespace

LoadedSettings LoadSettings(Settings& settings, UserNotices& notices) {
  LoadAiRacers(settings, notices);
  LoadRacetune(settings, notices);
  LoadedSettings loaded;
  for (const SliderDefinition& definition : kSliderDefinitions) {
    loaded.positions[static_cast<size_t>(definition.slider)] = settings.Position(definition.slider);
  }
  for (const AttitudeListDefinition& definition : kAttitudeListDefinitions) {
    loaded.texts[static_cast<size_t>(definition.list)] = settings.Text(definition.list);
  }
  return loaded;
}

}  // namespace rivalkit
