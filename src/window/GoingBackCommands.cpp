#include "tuning/KeptSet.h"
#include "window/GoingBack.h"
#include "window/MainWin.h"

namespace rivalkit::window {

// Going back to the game's own files.

void TfrmMain::RestoreGameFiles() {
  const KeptSet kept = CheckKeptSet(gameFolder_);
  if (kept.state == KeptSet::State::None) return;
  // A set that cannot be trusted is told about before anything is asked.
  if (!kept.Usable()) {
    RestoreResult refused;
    refused.outcome = kept.state == KeptSet::State::PlaceTaken  ? RestoreOutcome::KeptSetPlaceTaken
                      : kept.state == KeptSet::State::OtherGame ? RestoreOutcome::OtherGame
                                                                : RestoreOutcome::Damaged;
    refused.file = kept.file;
    refused.problem = kept.problem;
    refused.keptAt = kept.keptAt;
    refused.otherGame = kept.otherGame;
    ShowError(RestoreProblemText(refused, language_));
    return;
  }
  if (!desktop_.AskYesNo(RestoreQuestion(language_), RestoreCaption(language_), language_)) return;
  const RestoreResult result = rivalkit::RestoreGameFiles(gameFolder_);
  if (result.outcome != RestoreOutcome::Restored) {
    ShowError(RestoreProblemText(result, language_));
    return;
  }
  Load();
}

}  // namespace rivalkit::window
