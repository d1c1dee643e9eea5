#include "tuning/TuningToGameFiles.h"

#include "tuning/GameFiles.h"
#include "tuning/Session.h"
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
  Session session(gameFolder, values);
  try {
    session.Load(notices);
  } catch (...) {
    // Loading replaced nothing.
    applied.failure = CurrentFailure();
    applied.outcome = applied.failure.kind == Failure::Kind::WriteRefused
                          ? TuningApplied::Outcome::SaveRefused
                          : TuningApplied::Outcome::Escaped;
    return applied;
  }
  session.Apply(*read.tuning);
  // What did not load, and the tuning does not set, is nothing to compute a key from.
  applied.unloaded = session.StillUnloaded();
  SaveResult saved = session.Save(notices);
  applied.written = saved.written;
  applied.notWritten = std::move(saved.notWritten);
  if (saved.failure) {
    applied.failure = std::move(*saved.failure);
    applied.outcome = applied.failure.kind == Failure::Kind::WriteRefused
                          ? TuningApplied::Outcome::SaveRefused
                          : TuningApplied::Outcome::Escaped;
  }
  return applied;
}

}  // namespace rivalkit
