#include "window/MainWin.h"

#include <exception>
#include <optional>
#include <system_error>

#include "platform/GamePath.h"
#include "platform/ProfileFile.h"
#include "platform/StoreNotice.h"
#include "platform/Windows1252.h"
#include "tuning/GameFiles.h"
#include "tuning/GameOriginals.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningPasses.h"
#include "window/AddedTexts.h"
#include "window/ErrorBoxText.h"
#include "window/EscapedErrors.h"
#include "window/SharingTexts.h"
#include "window/Version.h"

namespace rivalkit::window {

TfrmMain::TfrmMain(WindowView& view, Desktop& desktop, std::filesystem::path gameFolder)
    : view_(view), desktop_(desktop), gameFolder_(std::move(gameFolder)) {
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
    const AddedText text = notice->kind == StoreNotice::Kind::GameRunsAsAdministrator
                               ? AddedText::GameRunsAsAdministrator
                               : AddedText::ElevatedBesideStoreCopies;
    desktop_.ShowMessage(Said(text, language_, {PathText(notice->named)}), kApplicationTitle);
  }
}

void TfrmMain::Load() {
  choices_ = PlayerChoices::None();
  byHand_ = PlayerChoices::None();
  unloaded_.clear();
  try {
    loaded_ = LoadSettings(gameFolder_, *this, *this, &unloaded_);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    ShowError(EscapedErrorText(error, language_));
    // A game file that cannot be read is never written: the window ends without a close.
    if (RefusesTheGameFolder(error)) desktop_.RequestQuit();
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
  WriteRefusal refusal = WriteRefusal::Unknown;
  std::filesystem::path where;
  try {
    Untrusted untrusted{{}, byHand_};
    for (const UnloadedValue& value : StillUnloaded()) untrusted.sliders.push_back(value.slider);
    SaveSettings(gameFolder_, *this, *this, choices_, untrusted);
    return true;
  } catch (const ProfileWriteError& error) {
    ShowError(error.what());
    refusal = error.Refusal();
    where = error.Where();
  } catch (...) {
    ShowError(EscapedErrorText(std::current_exception(), language_));
  }
  // No stays, so the player can close again once the file is free; Yes leaves without
  // writing anything more.
  return desktop_.AskYesNo(CloseWithoutSavingText(refusal, language_, where),
                           CloseWithoutSavingCaption(language_));
}

UnloadedValues TfrmMain::StillUnloaded() const {
  UnloadedValues still;
  for (const UnloadedValue& value : unloaded_) {
    if (!choices_.AnySet({value.slider})) still.push_back(value);
  }
  return still;
}

void TfrmMain::SliderChange(Control slider) {
  const std::optional<Slider> setting = DefinitionOf(slider).slider;
  if (setting && !assigning_) {
    choices_.Set(*setting);
    byHand_.Set(*setting);
  }
  RebuildCaptions(DefinitionOf(slider).group);
}

void TfrmMain::ListChange(Control list) {
  const std::optional<AttitudeList> setting = DefinitionOf(list).list;
  if (setting && !assigning_) choices_.Set(*setting);
}

// ---------------------------------------------------------------------------------
// Going back

std::vector<TfrmMain::MenuEntry> TfrmMain::ContextMenu() const {
  std::vector<MenuEntry> entries;
  for (MenuCommand command : kMenuCommands) {
    MenuEntry entry{command, std::string(MenuText(command, language_)), true};
    switch (command) {
      case MenuCommand::GameOriginals:
        entry.enabled = GameOriginalsKept(gameFolder_);
        break;
      case MenuCommand::OpenGameFolder:
        entry.folder = FolderTheGameReads(gameFolder_);
        // After a line, unless the command for another folder leads the group.
        entry.startsAGroup =
            entries.empty() || entries.back().command != MenuCommand::OpenAnotherGameFolder;
        break;
      case MenuCommand::OpenAnotherGameFolder:
        entry.startsAGroup = true;
        break;
      case MenuCommand::CopyValues:
        entry.startsAGroup = true;
        break;
      case MenuCommand::ValuesAtOpening:
      case MenuCommand::StandardValues:
      case MenuCommand::PasteValues:
      case MenuCommand::SaveValuesAs:
      case MenuCommand::OpenValues:
        break;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void TfrmMain::ContextMenuChoice(MenuCommand command) {
  switch (command) {
    case MenuCommand::ValuesAtOpening:
      SetValuesAtOpening();
      break;
    case MenuCommand::StandardValues:
      SetStandardValues();
      break;
    case MenuCommand::GameOriginals:
      RestoreGameFiles();
      break;
    case MenuCommand::OpenGameFolder:
      if (const std::filesystem::path folder = FolderTheGameReads(gameFolder_);
          !desktop_.OpenFolder(folder)) {
        // The player can still open it by hand.
        desktop_.ShowMessage(Said(AddedText::FolderNotOpened, language_, {PathText(folder)}),
                             kApplicationTitle);
      }
      break;
    case MenuCommand::CopyValues:
      CopyValues();
      break;
    case MenuCommand::PasteValues:
      PasteValues();
      break;
    case MenuCommand::SaveValuesAs:
      SaveValuesAs();
      break;
    case MenuCommand::OpenAnotherGameFolder:
      if (const std::optional<std::filesystem::path> folder = desktop_.ChooseAnotherGameFolder()) {
        // This folder is saved as a close saves it; a refused save the player stays for
        // keeps the window on it.
        if (FormClose()) desktop_.OpenWindowOn(*folder);
      }
      break;
    case MenuCommand::OpenValues:
      if (const auto file = desktop_.ChooseFileToOpen(Said(AddedText::TuningOpenTitle, language_),
                                                      Said(AddedText::TuningFileKind, language_))) {
        OpenTuningFile(*file);
      }
      break;
  }
}

void TfrmMain::ShowTuningNotice(std::string_view text) {
  desktop_.ShowMessage(text, Said(AddedText::TuningCaption, language_));
}

void TfrmMain::CopyValues() {
  if (!desktop_.CopyText(WriteTuning(*this, RIVALKIT_CAPTION_VERSION, StillUnloaded()))) {
    ShowTuningNotice(Said(AddedText::ClipboardHeld, language_));
  }
}

void TfrmMain::PasteValues() {
  if (const std::optional<std::string> text = desktop_.PastedText()) ApplyTuningText(*text);
}

void TfrmMain::SaveValuesAs() {
  const auto file = desktop_.ChooseFileToSave(Said(AddedText::TuningSaveTitle, language_),
                                              Said(AddedText::TuningFileKind, language_));
  if (!file) return;
  if (!WriteTuningFile(gameFolder_, *file,
                       WriteTuning(*this, RIVALKIT_CAPTION_VERSION, StillUnloaded()))) {
    ShowTuningNotice(Said(AddedText::TuningNotWritten, language_, {file->string()}));
  }
}

void TfrmMain::OpenTuningFile(const std::filesystem::path& file) {
  const TuningFileRead read = ReadTuningFile(file);
  switch (read.problem) {
    case TuningFileRead::Problem::None:
      ApplyTuningText(*read.bytes);
      return;
    case TuningFileRead::Problem::NotAFile:
      ShowTuningNotice(Said(AddedText::TuningNotAFile, language_, {file.string()}));
      return;
    case TuningFileRead::Problem::Unreadable:
      ShowTuningNotice(Said(AddedText::TuningUnreadable, language_, {file.string()}));
      return;
  }
}

void TfrmMain::ApplyTuningText(std::string_view tuning) {
  const TuningRead read = ReadTuning(tuning);
  if (!read.tuning) {
    ShowTuningNotice(TuningProblemShown(read.problem, language_));
    return;
  }
  // Set as the player sets them: each counts as a choice, and closing writes it.
  ApplyTuning(*read.tuning, *this, choices_);
  if (!read.tuning->unknownNames.empty()) {
    std::string names;
    for (const std::string& name : read.tuning->unknownNames) {
      names += (names.empty() ? "" : ", ") + name;
    }
    ShowTuningNotice(Said(AddedText::TuningUnknownNames, language_, {names}));
  }
}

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
    refused.outcome = kept.state == KeptSet::State::PlaceTaken ? RestoreOutcome::CopyFolderTaken
                                                               : RestoreOutcome::Damaged;
    refused.file = kept.file;
    refused.problem = kept.problem;
    refused.keptAt = kept.keptAt;
    ShowError(RestoreProblemText(refused, language_));
    return;
  }
  if (!desktop_.AskYesNo(RestoreQuestion(language_), RestoreCaption(language_))) return;
  const RestoreResult result = rivalkit::RestoreGameFiles(gameFolder_);
  if (result.outcome != RestoreOutcome::Restored) {
    ShowError(RestoreProblemText(result, language_));
    return;
  }
  Load();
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
  std::filesystem::path languageFolder = gameFolder_;
  std::string languageFile(kLanguageFilePath);
  if (!GameFileExists(gameFolder_, kLanguageFilePath)) {
    std::error_code ignored;
    if (installedLanguageFile_.empty() ||
        !std::filesystem::exists(installedLanguageFile_, ignored)) {
      // No quit here: ending would throw away the player's unsaved settings.
      desktop_.ShowMessage(kLanguageFileNotFound, kLanguageErrorCaption);
      return;
    }
    languageFolder = installedLanguageFile_.parent_path();
    languageFile = installedLanguageFile_.filename().string();
  }
  const std::string_view section =
      sender == Control::SpeedButton1 ? kGermanSection : kEnglishSection;
  bool complete = false;
  std::string failure;
  {
    ProfileFile file{languageFolder, languageFile};
    try {
      for (size_t i = 0; i < languageStrings_.size(); ++i) {
        languageStrings_[i] = file.ReadString(section, LanguageKey(i), "");
      }
      complete = true;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  if (complete && !languageStrings_[0].empty()) {
    language_ = sender == Control::SpeedButton1 ? WindowLanguage::German : WindowLanguage::English;
    ApplyLanguage();
  } else {
    desktop_.ShowMessage(kLanguageFileErrors, kLanguageErrorCaption);
  }
  if (!failure.empty()) ShowError(failure);
}

void TfrmMain::ApplyLanguage() {
  for (size_t i = 0; i < languageStrings_.size(); ++i) {
    const Control control = LanguageControl(i);
    if (DefinitionOf(control).kind == ControlKind::Page) {
      view_.SetTabText(control, languageStrings_[i]);
    } else {
      SetCaption(control, languageStrings_[i]);
    }
  }
  for (const ControlDefinition& row : ControlTable()) {
    if (row.kind == ControlKind::ValueLabel && row.languageSetsPrefix) {
      captionPrefixes_[static_cast<size_t>(*row.slider)] =
          languageStrings_[static_cast<size_t>(row.languageKey - 1)];
    }
  }
  trbTrafficChange();
  trbRacerChange();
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
