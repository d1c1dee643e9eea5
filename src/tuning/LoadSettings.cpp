#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/StoredKeys.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

// The number a stored text holds, in its form. A text that does not convert throws
// ConversionError.
int32_t ReadNumber(ProfileFile& file, const std::string& section, const StoredKey& row) {
  switch (row.form) {
    case StoredForm::Integer:
      return file.ReadInteger(section, row.key, WindowsProfileInteger(row.missing).value_or(0));
    case StoredForm::HelicopterSpeed:
      return ParseHelicopterSpeedText(file.ReadString(section, row.key, row.missing));
    case StoredForm::PaddedFactor:
    case StoredForm::Factor:
      return ParseFactorText(file.ReadString(section, row.key, row.missing),
                             row.form == StoredForm::PaddedFactor);
    case StoredForm::AttitudeWord:
      break;
  }
  return 0;
}

// Loads one row into its setting. A list takes a read text only when it is one of the
// attitude words, compared with case; otherwise it keeps the text it has. A value that
// does not convert is reported and skipped, so only its own setting keeps its initial
// value and the other rows still load.
void LoadRow(ProfileFile& file, const StoredKey& row, Settings& settings, UserNotices& notices,
             UnloadedValues& unloaded) {
  const std::string section = SectionsOf(row).front();
  if (row.list) {
    const std::string text = file.ReadString(section, row.key, row.missing);
    if (IsAttitudeWord(text)) settings.SetText(*row.list, text);
    return;
  }
  try {
    const int32_t stored = ReadNumber(file, section, row);
    const StoredNumber& number = *row.number;
    if (number.lessSlider) {
      // Shown as the difference to the slider loaded before, taken after that one was
      // clamped, in 64 bits so that no stored value can overflow it.
      settings.SetPosition(
          *number.lessSlider,
          ClampToRange(*number.lessSlider, int64_t{settings.Position(number.from)} - stored));
    } else {
      settings.SetPosition(number.from, stored);
    }
  } catch (const ConversionError& error) {
    notices.ShowError(error.what());
    const StoredNumber& number = *row.number;
    unloaded.push_back({number.lessSlider.value_or(number.from), std::string(PathOf(row.file)),
                        section, std::string(row.key),
                        file.ReadString(section, row.key, row.missing)});
  }
}

void LoadFile(const std::filesystem::path& gameFolder, GameFile game, Settings& settings,
              UserNotices& notices, UnloadedValues& unloaded, LoadedGameFiles* keep) {
  ProfileFile file{gameFolder, std::string(PathOf(game))};
  for (const StoredKey& row : RowsLoadedFrom(game)) {
    LoadRow(file, row, settings, notices, unloaded);
  }
  if (keep) keep->Of(game) = file.TakeLoaded();
}

}  // namespace

bool IsUnloaded(const UnloadedValues& unloaded, Slider slider) {
  return std::any_of(unloaded.begin(), unloaded.end(),
                     [slider](const UnloadedValue& value) { return value.slider == slider; });
}

LoadedSettings LoadSettings(const std::filesystem::path& gameFolder, Settings& settings,
                            UserNotices& notices, UnloadedValues* unloaded, LoadedGameFiles* keep) {
  UnloadedValues failed;
  LoadFile(gameFolder, GameFile::AiRacers, settings, notices, failed, keep);
  LoadFile(gameFolder, GameFile::Racetune, settings, notices, failed, keep);
  // A difference taken from a slider that did not load is no value of the game's either.
  for (const StoredKey& row : kStoredKeys) {
    if (row.loadStep == 0 || !row.number || !row.number->lessSlider) continue;
    const Slider less = *row.number->lessSlider;
    if (IsUnloaded(failed, less)) continue;
    for (const UnloadedValue& value : UnloadedValues(failed)) {
      if (value.slider == row.number->from) {
        UnloadedValue derived = value;
        derived.slider = less;
        failed.push_back(std::move(derived));
        break;
      }
    }
  }
  if (unloaded) *unloaded = std::move(failed);
  return SettingValues::CopyOf(settings);
}

}  // namespace rivalkit
