#include "tuning/Session.h"

namespace rivalkit {

void Session::Load(UserNotices& notices) {
  chosen_ = PlayerChoices::None();
  byHand_ = PlayerChoices::None();
  unloaded_.clear();
  loaded_ = LoadSettings(gameFolder_, settings_, notices, &unloaded_, &files_);
}

void Session::Set(Slider slider, SetBy by) {
  chosen_.Set(slider);
  if (by == SetBy::Hand) byHand_.Set(slider);
}

void Session::SetValuesAtOpening() {
  for (const SliderDefinition& slider : kSliderDefinitions) {
    settings_.SetPosition(slider.slider, loaded_.Position(slider.slider));
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    settings_.SetText(list.list, loaded_.Text(list.list));
  }
  chosen_ = PlayerChoices::None();
  byHand_ = PlayerChoices::None();
}

void Session::SetStandardValues() {
  for (const SliderDefinition& slider : kSliderDefinitions) {
    settings_.SetPosition(slider.slider, slider.standard);
    Set(slider.slider, SetBy::Hand);
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    settings_.SetText(list.list, list.standardText);
    Set(list.list);
  }
}

void Session::Apply(const Tuning& tuning) {
  ApplyTuning(tuning, settings_, chosen_);
}

UnloadedValues Session::StillUnloaded() const {
  UnloadedValues still;
  for (const UnloadedValue& value : unloaded_) {
    if (!chosen_.AnySet({value.slider})) still.push_back(value);
  }
  return still;
}

SaveResult Session::Save(UserNotices& notices) {
  SaveResult result;
  Untrusted untrusted{{}, byHand_};
  for (const UnloadedValue& value : StillUnloaded()) untrusted.sliders.push_back(value.slider);
  try {
    result.written = SaveSettings(gameFolder_, settings_, notices, chosen_, untrusted,
                                  &result.notWritten, &files_);
  } catch (...) {
    result.failure = CurrentFailure();
  }
  return result;
}

}  // namespace rivalkit
