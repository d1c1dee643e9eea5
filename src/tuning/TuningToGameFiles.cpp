#include "tuning/TuningToGameFiles.h"

#include "platform/ProfileWriteError.h"
#include "tuning/GameFiles.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"
#include "tuning/UserNotices.h"

namespace rivalkit {

namespace {

class CollectedNotices : public UserNotices {
 public:
  explicit CollectedNotices(TuningApplied& applied) : applied_(applied) {}
  void ShowMessage(std::string_view text, std::string_view) override {
    applied_.notices.emplace_back(text);
  }
  void ShowError(std::string_view text) override { applied_.notices.emplace_back(text); }
  void ShowListNotSaved(AttitudeList list) override { applied_.listsNotSaved.push_back(list); }
  void ShowSetKeptAt(const std::filesystem::path& folder) override { applied_.setKeptAt = folder; }

 private:
  TuningApplied& applied_;
};

}  // namespace

TuningApplied ApplyTuningToGameFiles(const std::filesystem::path& gameFolder,
                                     std::string_view tuning) {
  TuningApplied applied;
  const TuningRead read = ReadTuning(tuning);
  if (!read.tuning) {
    applied.outcome = TuningApplied::Outcome::BadTuning;
    applied.problem = read.problem;
    return applied;
  }
  applied.unknownNames = read.tuning->unknownNames;
  if (!read.tuning->SetsAnything()) {
    applied.outcome = TuningApplied::Outcome::NothingKnown;
    return applied;
  }
  if (!HoldsGameFiles(gameFolder)) {
    applied.outcome = TuningApplied::Outcome::NotAGameFolder;
    return applied;
  }
  CollectedNotices notices(applied);
  SettingValues values;
  PlayerChoices choices = PlayerChoices::None();
  // What loading read, which the save takes over while the files are unchanged.
  LoadedGameFiles loaded;
  try {
    LoadSettings(gameFolder, values, notices, &applied.unloaded, &loaded);
    ApplyTuning(*read.tuning, values, choices);
    // What did not load, and the tuning does not set, is nothing to compute a key from.
    Untrusted untrusted;
    UnloadedValues unset;
    for (const UnloadedValue& value : applied.unloaded) {
      if (choices.AnySet({value.slider})) continue;
      untrusted.sliders.push_back(value.slider);
      unset.push_back(value);
    }
    applied.unloaded = std::move(unset);
    applied.written =
        SaveSettings(gameFolder, values, notices, choices, untrusted, &applied.notWritten, &loaded);
  } catch (const ProfileWriteError& error) {
    applied.outcome = TuningApplied::Outcome::SaveRefused;
    applied.error = error.what();
    applied.refusal = error.Refusal();
    applied.where = error.Where();
  } catch (...) {
    // The pass it ended replaced nothing.
    applied.outcome = TuningApplied::Outcome::Escaped;
    applied.escaped = std::current_exception();
  }
  return applied;
}

}  // namespace rivalkit
