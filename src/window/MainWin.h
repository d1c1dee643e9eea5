#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/Session.h"
#include "tuning/Settings.h"
#include "tuning/TuningPasses.h"
#include "tuning/UserNotices.h"
#include "window/CloseWithoutSaving.h"
#include "window/Controls.h"
#include "window/Desktop.h"
#include "window/GoingBack.h"
#include "window/WindowView.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::window {

// The behaviour of the one window, the same under every toolkit: the lifecycle from
// creation to close, the value captions, the language switch and the links. The
// settings live in the view's sliders and lists from loading to saving; this object
// reaches them as Settings and shows the passes' boxes as UserNotices.
class TfrmMain : public Settings, private UserNotices {
 public:
  // gameFolder: the folder the window edits, resolved at start (ResolveGameFolder); the
  // working folder plays no part.
  TfrmMain(WindowView& view, Desktop& desktop, std::filesystem::path gameFolder);

  const std::filesystem::path& GameFolder() const { return gameFolder_; }

  // The language file installed with the program. The flags read it when the game
  // folder holds no rivalkit.ini of its own; a player's copy there always wins.
  void SetInstalledLanguageFile(std::filesystem::path path) {
    installedLanguageFile_ = std::move(path);
  }

  // The window's events, as the front-end passes them on.
  // Creation, before the window is first shown: heading, game-folder check, loading.
  void FormCreate();
  // The window is shown: the factor captions.
  void FormShow();
  // The window becomes active: the speed captions, the first time only.
  void FormActivate();
  // A close command: saves. When saving fails, the error box, then a box that asks
  // whether to close without saving; false when the window has to stay open.
  bool FormClose();
  // A slider's change: every change of its position and every move by the user, also
  // one that keeps the position. A list's change: every change of its text, and every
  // item picked, also the one it showed. A front-end reports each, however it came
  // about (the mouse, the keys, pasting, undo, an input method, the accessibility
  // interface); here it counts as the player's choice unless the window was setting the
  // control itself (loading, the context menu, going back).
  void SliderChange(Control slider);
  void ListChange(Control list);
  // A click on a control, and the mouse entering and leaving it: each runs what the
  // control's row says, if anything.
  void Click(Control control);
  void MouseEnter(Control control);
  void MouseLeave(Control control);

  // The context menu: its commands in order, each with its text in the window's
  // language and whether it can be chosen now; and a command chosen. An entry that
  // names a folder shows it after the text, in the system's own notation, and a line
  // lies before an entry that begins a group.
  struct MenuEntry {
    MenuCommand command;
    std::string text;
    bool enabled;
    std::filesystem::path folder = {};
    bool startsAGroup = false;
  };
  std::vector<MenuEntry> ContextMenu() const;
  void ContextMenuChoice(MenuCommand command);
  // A file dropped on the window: opened as a tuning, as "Open values" does.
  void OpenTuningFile(const std::filesystem::path& file);

  void trbTrafficChange();
  void trbRacerChange();
  // Both flag buttons: SpeedButton1 switches to German, any other sender to English.
  void SpeedButton1Click(Control sender);
  // The flags: the language file's section of the flag clicked, shown.
  void SwitchLanguage(Control sender);
  void ApplyLanguage();
  void lblMailClick();
  void lblURLClick();
  void lblURLMouseEnter();
  void lblURLMouseLeave();

  // Settings over the view's sliders and lists.
  int32_t Position(Slider slider) const override;
  void SetPosition(Slider slider, int32_t position) override;
  std::string Text(AttitudeList list) const override;
  void SetText(AttitudeList list, std::string_view text) override;

  // The prefixes in front of each slider's value, in the order of Slider, and the texts
  // the last language switch read.
  const std::array<std::string, kSliderDefinitions.size()>& CaptionPrefixes() const {
    return captionPrefixes_;
  }
  const std::array<std::string, kLanguageTextCount>& LanguageStrings() const {
    return languageStrings_;
  }

 private:
  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowError(std::string_view text) override;
  void ShowListNotSaved(AttitudeList list) override;
  void ShowSetKeptAt(const std::filesystem::path& folder) override;
  void RebuildCaptions(CaptionGroup group);
  // Sets a caption; a label's caption is also the name of the control it names.
  void SetCaption(Control control, std::string_view text);
  void NameControls();
  void Load();
  void RestoreGameFiles();
  void CopyValues();
  void PasteValues();
  void SaveValuesAs();
  // Sets the values a tuning names as the player would; a tuning that is refused is
  // named in a box, and nothing changes.
  void ApplyTuningText(std::string_view tuning);
  void ShowTuningNotice(std::string_view text);

  // Marks the window's own assignment of a control for as long as it lasts.
  class OwnAssignment {
   public:
    explicit OwnAssignment(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~OwnAssignment() { flag_ = was_; }
    OwnAssignment(const OwnAssignment&) = delete;
    OwnAssignment& operator=(const OwnAssignment&) = delete;

   private:
    bool& flag_;
    bool was_;
  };

  WindowView& view_;
  Desktop& desktop_;
  bool assigning_ = false;  // the window sets a control itself
  std::filesystem::path installedLanguageFile_;
  const std::filesystem::path gameFolder_;
  bool activated_ = false;
  WindowLanguage language_ = WindowLanguage::German;
  // The edit: what the files held at opening, what did not load, what the player has set.
  Session session_;
  std::array<std::string, kSliderDefinitions.size()> captionPrefixes_;
  std::array<std::string, kLanguageTextCount> languageStrings_;
};

}  // namespace rivalkit::window
