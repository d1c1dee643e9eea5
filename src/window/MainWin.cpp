#include "window/MainWin.h"

#include <exception>
#include <optional>
#include <system_error>

#include "platform/StoreNotice.h"
#include "platform/Windows1252.h"
#include "tuning/GameFiles.h"
#include "window/EscapedErrors.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/ErrorBoxText.h"

namespace rivalkit::window {

namespace {

// Where the game and Rivalkit would see different files, in words.
std::string StoreNoticeText(const StoreNotice& notice, WindowLanguage language) {
  switch (notice.kind) {
    case StoreNotice::Kind::GameRunsAsAdministrator:
      return Said(AddedText::GameRunsAsAdministrator, language, {PathText(notice.named)});
    case StoreNotice::Kind::ElevatedBesideStoreCopies:
      return Said(AddedText::ElevatedBesideStoreCopies, language, {PathText(notice.named)});
    case StoreNotice::Kind::CopiesDifferFromTheGameFolder:
      return Said(AddedText::StoreCopiesEdited, language, {PathText(notice.named)});
    case StoreNotice::Kind::OtherAccount:
      break;
  }
  return Said(AddedText::RunsAsAnotherAccount, language, {notice.account, notice.desktopAccount});
}

}  // namespace

TfrmMain::TfrmMain(WindowView& view, Desktop& desktop, std::filesystem::path gameFolder)
    : view_(view),
      desktop_(desktop),
      gameFolder_(std::move(gameFolder)),
      session_(gameFolder_, *this) {
  for (const ControlDefinition& row : ControlTable()) {
    if (row.kind == ControlKind::ValueLabel) {
      captionPrefixes_[static_cast<size_t>(*row.slider)] = std::string(row.prefix);
    }
  }
}

// ---------------------------------------------------------------------------------
// Lifecycle

void TfrmMain::FormCreate() {
  NameControls();
  SetCaption(Control::txtProgInfo, view_.Text(Control::frmMain));
  if (!HoldsGameFiles(gameFolder_)) {
    desktop_.ShowMessage(kNotInGameFolder, kStartErrorCaption);
    desktop_.RequestQuit();
  }
  // Also after a failed check: a missing file reads as defaults.
  Load();
  // Once a start: where the game and Rivalkit would see different files.
  if (const std::optional<StoreNotice> notice = StoreNoticeFor(StoreFactsOf(gameFolder_))) {
    desktop_.ShowMessage(StoreNoticeText(*notice, language_), kApplicationTitle);
  }
}

void TfrmMain::Load() {
  try {
    session_.Load(*this);
  } catch (...) {
    const Failure failure = CurrentFailure();
    ShowError(EscapedErrorText(failure, language_));
    // A game file that cannot be read is never written: the window ends without a close.
    if (failure.RefusesTheGameFolder()) desktop_.RequestQuit();
  }
}

void TfrmMain::FormShow() {
  trbRacerChange();
}

void TfrmMain::FormActivate() {
  // Only the first activation counts; coming back from another program does not.
  if (activated_) return;
  activated_ = true;
  trbTrafficChange();
}

bool TfrmMain::FormClose() {
  const SaveResult saved = session_.Save(*this);
  if (!saved.failure) return true;
  const Failure& failure = *saved.failure;
  ShowError(failure.kind == Failure::Kind::WriteRefused ? FailedSaveText(failure.text, gameFolder_)
                                                        : EscapedErrorText(failure, language_));
  // No stays, so the player can close again once the file is free; Yes leaves without
  // writing anything more.
  return desktop_.AskYesNo(
      CloseWithoutSavingText(failure.refusal, language_, failure.place, session_.AnySet()),
      CloseWithoutSavingCaption(language_), language_);
}

void TfrmMain::SliderChange(Control slider) {
  const std::optional<Slider> setting = DefinitionOf(slider).slider;
  if (setting && !assigning_) session_.Set(*setting, SetBy::Hand);
  RebuildCaptions(DefinitionOf(slider).group);
}

void TfrmMain::ListChange(Control list) {
  const std::optional<AttitudeList> setting = DefinitionOf(list).list;
  if (setting && !assigning_) session_.Set(*setting);
}

void TfrmMain::Click(Control control) {
  switch (DefinitionOf(control).click) {
    case ClickAction::SwitchLanguage:
      SpeedButton1Click(control);
      break;
    case ClickAction::OpenMailLink:
      lblMailClick();
      break;
    case ClickAction::OpenOwnLink:
      lblURLClick();
      break;
    case ClickAction::None:
      break;
  }
}

void TfrmMain::MouseEnter(Control control) {
  if (DefinitionOf(control).hotTracked) lblURLMouseEnter();
}

void TfrmMain::MouseLeave(Control control) {
  if (DefinitionOf(control).hotTracked) lblURLMouseLeave();
}

void TfrmMain::ShowMessage(std::string_view text, std::string_view caption) {
  desktop_.ShowMessage(text, caption);
}

void TfrmMain::ShowListNotSaved(AttitudeList list) {
  ShowMessage(ListNotSavedText(list), kSavingErrorCaption);
}

void TfrmMain::ShowSetKeptAt(const std::filesystem::path& folder) {
  ShowMessage(Said(AddedText::SetKeptInDataFolder, language_, {PathText(folder)}),
              kApplicationTitle);
}

void TfrmMain::ShowError(std::string_view text) {
  desktop_.ShowError(ErrorBoxText(text), kApplicationTitle);
}

// ---------------------------------------------------------------------------------
// Settings over the controls

int32_t TfrmMain::Position(Slider slider) const {
  return view_.SliderPosition(SliderControl(slider));
}

void TfrmMain::SetPosition(Slider slider, int32_t position) {
  const Control control = SliderControl(slider);
  const std::optional<int32_t> assigned =
      AssignedPosition(slider, view_.SliderPosition(control), position);
  if (!assigned) return;
  {
    const OwnAssignment own(assigning_);
    view_.SetSliderPosition(control, *assigned);
  }
  // The program's own assignment: the captions follow, but the player set nothing.
  RebuildCaptions(DefinitionOf(control).group);
}

std::string TfrmMain::Text(AttitudeList list) const {
  return view_.ListText(ListControl(list));
}

void TfrmMain::SetText(AttitudeList list, std::string_view text) {
  const OwnAssignment own(assigning_);
  view_.SetListText(ListControl(list), text);
}

// ---------------------------------------------------------------------------------
// Captions and names

void TfrmMain::SetCaption(Control control, std::string_view text) {
  view_.SetText(control, text);
  const ControlDefinition& row = DefinitionOf(control);
  if (ShowsCaption(row.kind)) view_.SetAccessibleName(control, ShownCaption(text));
  if (row.names) view_.SetAccessibleName(*row.names, ShownCaption(text));
}

void TfrmMain::NameControls() {
  // Screen readers read a list or slider by the label beside it; the stacking of the
  // design does not tell them which one, so every one is named outright.
  for (const ControlDefinition& row : ControlTable()) {
    if (ShowsCaption(row.kind)) view_.SetAccessibleName(row.id, ShownCaption(view_.Text(row.id)));
    if (row.names) view_.SetAccessibleName(*row.names, ShownCaption(view_.Text(row.id)));
    if (!row.accessibleName.empty()) view_.SetAccessibleName(row.id, row.accessibleName);
  }
}

void TfrmMain::RebuildCaptions(CaptionGroup group) {
  // In the order of the sliders, which is the order of the captions' table.
  for (size_t i = 0; i < captionPrefixes_.size(); ++i) {
    const auto slider = static_cast<Slider>(i);
    const Control control = SliderControl(slider);
    if (DefinitionOf(control).group != group) continue;
    const Control label = ValueLabelOf(slider);
    SetCaption(label, captionPrefixes_[i] + " " + std::to_string(Position(slider)) +
                          std::string(DefinitionOf(label).unit));
  }
}

void TfrmMain::trbTrafficChange() {
  RebuildCaptions(CaptionGroup::Speeds);
}

void TfrmMain::trbRacerChange() {
  RebuildCaptions(CaptionGroup::Factors);
}

// ---------------------------------------------------------------------------------
// Language

void TfrmMain::SpeedButton1Click(Control sender) {
  SwitchLanguage(sender);
}

// ---------------------------------------------------------------------------------
// Links

void TfrmMain::lblMailClick() {
  desktop_.OpenLink(view_.Text(Control::lblMailLink));
}

void TfrmMain::lblURLClick() {
  desktop_.OpenLink(view_.Text(Control::lblURL));
}

void TfrmMain::lblURLMouseEnter() {
  view_.SetTextColour(Control::lblURL, TextColour::LinkHover);
}

void TfrmMain::lblURLMouseLeave() {
  view_.SetTextColour(Control::lblURL, TextColour::Link);
}

}  // namespace rivalkit::window
