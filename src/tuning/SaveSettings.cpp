#include <algorithm>
#include <optional>
#include <string>

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "tuning/Attitudes.h"
#include "tuning/FactorText.h"
#include "tuning/KeptSet.h"
#include "tuning/StoredKeys.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

namespace {

template <typename Read>
std::optional<int64_t> Converted(Read read) {
  try {
    return read();
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Whether a stored text already stands for what saving would write: the game reads it as
// that word or number, and so does the window on its next start, so that it shows what
// the player set.
bool StandsFor(StoredForm form, const std::string& stored, const std::string& text, int32_t value) {
  switch (form) {
    case StoredForm::AttitudeWord:
      return stored == text;
    case StoredForm::Integer:
      return WindowsProfileInteger(stored) == value && TryParseProfileInteger(stored) == value;
    case StoredForm::HelicopterSpeed:
      return Converted([&] { return ParseHelicopterSpeedText(stored); }) == value;
    case StoredForm::PaddedFactor:
    case StoredForm::Factor:
      return FactorTextMeaning(stored) == value &&
             Converted([&] { return ParseFactorText(stored, form == StoredForm::PaddedFactor); }) ==
                 value;
  }
  return false;
}

// Decides, key by key, whether saving writes or leaves the game's text. A missing key is
// written, unless the game under Wine has it where only Wine looks and the player set
// nothing for it. A present one is written only when the player set one of its settings
// and its text does not already stand for the value.
void WriteUnlessKept(ProfileFile& file, const std::string& section, const StoredKey& row,
                     const std::string& text, int32_t value, bool chosen) {
  const FoundKey found = file.Look(section, row.key);
  switch (found.where) {
    case FoundKey::Where::ForWindows:
      if (!chosen || StandsFor(row.form, found.value, text, value)) return;
      break;
    case FoundKey::Where::OnlyForWine:
      if (!chosen) return;
      break;
    case FoundKey::Where::Nowhere:
      break;
  }
  file.WriteString(section, row.key, text);
}

// Whether the row's value is computed from a setting that holds no value of the game's,
// and the player set none of its settings by hand.
bool ComputedFromUntrusted(const StoredNumber& number, const Untrusted& untrusted) {
  auto untrustedSlider = [&](Slider slider) {
    return std::find(untrusted.sliders.begin(), untrusted.sliders.end(), slider) !=
           untrusted.sliders.end();
  };
  const bool byHand = untrusted.byHand.AnySet({number.from}) ||
                      (number.lessSlider && untrusted.byHand.AnySet({*number.lessSlider}));
  return !byHand && (untrustedSlider(number.from) ||
                     (number.lessSlider && untrustedSlider(*number.lessSlider)));
}

void SaveRow(ProfileFile& file, const StoredKey& row, const Settings& settings,
             UserNotices& notices, const PlayerChoices& choices, const Untrusted& untrusted,
             std::vector<std::string>* notWritten) {
  std::string text;
  int32_t value = 0;
  bool chosen = false;
  if (row.list) {
    text = settings.Text(*row.list);
    chosen = choices.IsSet(*row.list);
    if (!IsAttitudeWord(text)) {
      // A list the player did not set shows what loading found; its text stays in the
      // file, and there is nothing to tell.
      if (chosen) notices.ShowListNotSaved(*row.list);
      return;
    }
  } else {
    const StoredNumber& number = *row.number;
    value = StoredValue(number, settings);
    text = StoredText(row.form, value);
    chosen = choices.AnySet({number.from}) ||
             (number.lessSlider && choices.AnySet({*number.lessSlider}));
    if (chosen && ComputedFromUntrusted(number, untrusted)) {
      // The key keeps its text: the value would be computed from one the game never had.
      if (notWritten) {
        for (const std::string& section : SectionsOf(row)) {
          notWritten->push_back("[" + section + "] " + std::string(row.key));
        }
      }
      return;
    }
  }
  for (const std::string& section : SectionsOf(row)) {
    WriteUnlessKept(file, section, row, text, value, chosen);
  }
}

bool SaveGameFile(const std::filesystem::path& gameFolder, GameFile game, const Settings& settings,
                  UserNotices& notices, const PlayerChoices& choices, const Untrusted& untrusted,
                  std::vector<std::string>* notWritten, LoadedGameFiles* loaded) {
  ProfileFile file{gameFolder, std::string(PathOf(game))};
  if (loaded && loaded->Of(game)) {
    file.Adopt(std::move(*loaded->Of(game)));
    loaded->Of(game).reset();
  }
  file.RemoveLeftovers();
  for (const StoredKey& row : kStoredKeys) {
    if (row.file == game) SaveRow(file, row, settings, notices, choices, untrusted, notWritten);
  }
  // Before the first of the game's files is replaced, both are kept as they are: from the
  // bytes held here where the files still hold them.
  return file.UpdateFile([&] {
    KnownGameFiles known;
    known.Of(game) = file.AsRead();
    const GameFile other = game == GameFile::AiRacers ? GameFile::Racetune : GameFile::AiRacers;
    if (loaded && loaded->Of(other)) known.Of(other) = loaded->Of(other)->document->AsRead();
    if (const std::optional<std::filesystem::path> keptAt = MakeKeptSet(gameFolder, known)) {
      notices.ShowSetKeptAt(*keptAt);
    }
  });
}

}  // namespace

bool SaveSettings(const std::filesystem::path& gameFolder, const Settings& settings,
                  UserNotices& notices, const PlayerChoices& choices, const Untrusted& untrusted,
                  std::vector<std::string>* notWritten, LoadedGameFiles* loaded) {
  const bool aiRacers = SaveGameFile(gameFolder, GameFile::AiRacers, settings, notices, choices,
                                     untrusted, notWritten, loaded);
  const bool racetune = SaveGameFile(gameFolder, GameFile::Racetune, settings, notices, choices,
                                     untrusted, notWritten, loaded);
  return aiRacers || racetune;
}

}  // namespace rivalkit
