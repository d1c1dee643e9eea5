#include <exception>
#include <system_error>

#include "platform/ProfileDocument.h"
#include "platform/ProfileFile.h"
#include "tuning/GameFiles.h"
#include "window/BundledLanguageFile.h"
#include "window/MainWin.h"

namespace rivalkit::window {

// The flags' language switch: the language file's texts for the window's captions.

void TfrmMain::SwitchLanguage(Control sender) {
  const std::string_view section =
      sender == Control::SpeedButton1 ? kGermanSection : kEnglishSection;
  bool complete = false;
  std::string failure;
  std::error_code ignored;
  if (GameFileExists(gameFolder_, kLanguageFilePath) ||
      (!installedLanguageFile_.empty() &&
       std::filesystem::exists(installedLanguageFile_, ignored))) {
    // A file that is there rules: the game folder's, else the one installed beside the program.
    const bool inGameFolder = GameFileExists(gameFolder_, kLanguageFilePath);
    ProfileFile file{
        inGameFolder ? gameFolder_ : installedLanguageFile_.parent_path(),
        inGameFolder ? std::string(kLanguageFilePath) : installedLanguageFile_.filename().string()};
    try {
      for (size_t i = 0; i < languageStrings_.size(); ++i) {
        languageStrings_[i] = file.ReadString(section, LanguageKey(i), "");
      }
      complete = true;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  } else {
    // None anywhere (a program copied alone): the texts it was built with.
    ProfileDocument bundled{std::string(BundledLanguageFile())};
    for (size_t i = 0; i < languageStrings_.size(); ++i) {
      languageStrings_[i] = bundled.ReadString(section, LanguageKey(i), "");
    }
    complete = true;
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

}  // namespace rivalkit::window
