/*
 * Declares a window that is at once a Qt widget and an implementation of the Settings interface,
 * so code holding a Settings reference reads and writes the controls without knowing about Qt.
 * Each control has a named pointer, and the sliders, their value labels and the lists also have
 * arrays sized from the definition tables. QWidget has to stay the first base class, because Qt's
 * meta-object compiler expects the QObject side first when there are several bases.
 */
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "platform/Desktop.h"
#include "ui/LayoutScale.h"
#include "tuning/Settings.h"

// Forward declarations are enough here because the header only handles pointers to these types; a
// source file that calls into one of them needs its full header.
class QCloseEvent;
class QFrame;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace rivalkit::ui {

// These have to be declared inside rivalkit::ui: the same names at global scope would be different
// types.
class CaptionLabel;
class CompletingComboBox;
class TrackBar;

// The one window: the settings on three tabs, an info tab, the language flags and a
// bottom strip. The sliders and lists are the only copy of the settings between
// loading at creation and saving at close.
class TfrmMain : public QWidget, public Settings {
  Q_OBJECT

 public:
  // Runs FormCreate before returning: the game files are checked and loaded.
  explicit TfrmMain(Desktop& desktop, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Settings over the controls.
  int32_t Position(Slider slider) const override;
  void SetPosition(Slider slider, int32_t position) override;
  std::string Text(AttitudeList list) const override;
  // The view does not own its characters, so text that must outlast the call has to be copied;
  // Text above returns a string of its own instead.
  void SetText(AttitudeList list, std::string_view text) override;

  TrackBar* SliderOf(Slider slider) const;
  CaptionLabel* ValueLabelOf(Slider slider) const;
  CompletingComboBox* ListOf(AttitudeList list) const;

  // Window events and control handlers.
  void FormCreate();
  void FormClose(QCloseEvent* event);
  void trbTrafficChange();
  void trbRacerChange();
  void SpeedButton1Click(QObject* sender);
  void ApplyLanguage();
  void lblMailClick();
  void lblURLClick();
  void lblURLMouseEnter();
  void lblURLMouseLeave();

  // The reference points into the window and is valid only as long as the window lives.
  const LayoutScale& Scale() const { return scale_; }

  // Controls, named as the window's objects.
  QToolButton* SpeedButton1 = nullptr;
  // Like the others in this block, the pointer starts null, so it must not be followed before the
  // control has been made.
  QToolButton* SpeedButton2 = nullptr;
  QTabWidget* tabSpeedDiff = nullptr;
  QWidget* tabAttitude = nullptr;
  QWidget* tabSpeed = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* tabInfo = nullptr;

  CaptionLabel* Label1 = nullptr;
  CompletingComboBox* cbxRacer = nullptr;
  CaptionLabel* Label2 = nullptr;
  CompletingComboBox* cbxPerp = nullptr;
  CaptionLabel* Label3 = nullptr;
  CompletingComboBox* cbxTraffic = nullptr;
  CaptionLabel* StaticText5 = nullptr;
  CaptionLabel* lblTraffic = nullptr;
  TrackBar* trbTraffic = nullptr;
  CaptionLabel* lblHeli = nullptr;
  TrackBar* trbHeli = nullptr;
  CaptionLabel* StaticText7 = nullptr;

  CaptionLabel* lblRacer = nullptr;
  TrackBar* trbRacer = nullptr;
  CaptionLabel* lblCop = nullptr;
  TrackBar* trbCop = nullptr;
  CaptionLabel* StaticText1 = nullptr;
  CaptionLabel* lblDiffBeginner = nullptr;
  TrackBar* trbDiffBeginner = nullptr;
  CaptionLabel* lblDiffIntermediate = nullptr;
  TrackBar* trbDiffIntermediate = nullptr;
  CaptionLabel* StaticText4 = nullptr;
  CaptionLabel* lblSkillDiff = nullptr;
  TrackBar* trbSkillDiff = nullptr;
  CaptionLabel* StaticText6 = nullptr;

  CaptionLabel* lblClassFactor = nullptr;
  TrackBar* trbClassFactor = nullptr;
  CaptionLabel* StaticText8 = nullptr;
  CaptionLabel* lblSpreadFactor = nullptr;
  TrackBar* trbSpreadFactor = nullptr;
  CaptionLabel* StaticText9 = nullptr;
  CaptionLabel* lblLapFactor = nullptr;
  TrackBar* trbLapFactor = nullptr;
  CaptionLabel* StaticText10 = nullptr;

  CaptionLabel* txtProgInfo = nullptr;
  CaptionLabel* lblMailLink = nullptr;
  CaptionLabel* StaticText2 = nullptr;
  CaptionLabel* StaticText3 = nullptr;
  CaptionLabel* lblMail = nullptr;
  QPlainTextEdit* memCredits = nullptr;

  QFrame* pnlSpecialContents = nullptr;
  CaptionLabel* lblSpecialInfo = nullptr;
  CaptionLabel* lblURL = nullptr;
  CaptionLabel* Label4 = nullptr;

 protected:
  // Qt calls these three itself; they are overrides of QWidget's event hooks, not functions for
  // other code to call.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void BuildAttitudePage();
  void BuildSpeedPage();
  void BuildDifferencesPage();
  void BuildInfoPage();
  void BuildBottomStrip();
  void SetTabOrder();
  void SetLanguageText(size_t index, const QString& text);
  void RebuildCaption(Slider slider, const char* unit);

  CaptionLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text);
  CaptionLabel* MakeHelp(QWidget* parent, const char* name, QRect place, const QString& text);
  TrackBar* MakeSlider(QWidget* parent, Slider slider, QRect place);
  CompletingComboBox* MakeList(QWidget* parent, AttitudeList list, QRect place);
  void MakeValuePair(QWidget* page, Slider slider);

  // Held by reference, so the Desktop given to the constructor has to outlive the window.
  Desktop& desktop_;
  // Members are initialised in the order they are declared, whatever order a constructor lists
  // them in, so scale_ may depend on windowFont_ but not the other way round.
  QFont windowFont_;
  LayoutScale scale_;
  bool activated_ = false;
  // The sizes come from the definition tables at compile time, so a row added there lengthens the
  // array too. The empty braces start each entry as null.
  std::array<TrackBar*, kSliderDefinitions.size()> sliders_{};
  std::array<CaptionLabel*, kSliderDefinitions.size()> valueLabels_{};
  std::array<CompletingComboBox*, kAttitudeListDefinitions.size()> lists_{};
};

}  // namespace rivalkit::ui
