#include <exception>
#include <system_error>

#include "platform/ProfileFile.h"
#include "tuning/GameFiles.h"
#include "window/MainWin.h"

namespace rivalkit::window {

// The flags' language switch: the language file's texts for the window's captions.

void TfrmMain::SwitchLanguage(Control sender) {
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

}  // namespace rivalkit::window
