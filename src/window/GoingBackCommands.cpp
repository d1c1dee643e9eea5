#include "tuning/KeptSet.h"
#include "window/GoingBack.h"
#include "window/MainWin.h"

namespace rivalkit::window {

// Going back: the values at opening, the game's standard values, the game's own files.

void TfrmMain::SetValuesAtOpening() {
  // As if the window had just opened: closing then writes what a plain open and close does.
  for (const SliderDefinition& slider : kSliderDefinitions) {
    SetPosition(slider.slider, loaded_.Position(slider.slider));
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    SetText(list.list, loaded_.Text(list.list));
  }
  choices_ = PlayerChoices::None();
  byHand_ = PlayerChoices::None();
}

void TfrmMain::SetStandardValues() {
  // As if the player had set each control.
  for (const SliderDefinition& slider : kSliderDefinitions) {
    SetPosition(slider.slider, slider.standard);
    choices_.Set(slider.slider);
    byHand_.Set(slider.slider);
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    SetText(list.list, list.standardText);
    choices_.Set(list.list);
  }
}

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
