#include "tuning/TuningToGameFiles.h"

#include "platform/ProfileWriteError.h"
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
  } catch (const ProfileWriteError& error) {
    applied.outcome = TuningApplied::Outcome::SaveRefused;
    applied.error = error.what();
    applied.refusal = error.Refusal();
    applied.where = error.Where();
    return applied;
  } catch (...) {
    // Loading replaced nothing.
    applied.outcome = TuningApplied::Outcome::Escaped;
    applied.escaped = std::current_exception();
    return applied;
  }
  session.Apply(*read.tuning);
  // What did not load, and the tuning does not set, is nothing to compute a key from.
  applied.unloaded = session.StillUnloaded();
  SaveResult saved = session.Save(notices);
  applied.written = saved.written;
  applied.notWritten = std::move(saved.notWritten);
  switch (saved.outcome) {
    case SaveResult::Outcome::Saved:
      break;
    case SaveResult::Outcome::Refused:
      applied.outcome = TuningApplied::Outcome::SaveRefused;
      applied.error = std::move(saved.error);
      applied.refusal = saved.refusal;
      applied.where = std::move(saved.where);
      break;
    case SaveResult::Outcome::Escaped:
      applied.outcome = TuningApplied::Outcome::Escaped;
      applied.escaped = saved.escaped;
      break;
  }
  return applied;
}

}  // namespace rivalkit
