#include "ui/MainWin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <exception>
#include <utility>

#include "tuning/Attitudes.h"
#include "ui/CaptionLabel.h"
#include "ui/ClassicStyle.h"
#include "ui/CompletingComboBox.h"
#include "platform/qt/Cp1252.h"
#include "ui/FlagPictures.h"
#include "tuning/GameFiles.h"
#include "platform/GamePath.h"
#include "platform/ProfileFile.h"
#include "ui/TrackBar.h"
#include "tuning/TuningPasses.h"
#include "ui/WindowTexts.h"

// Resources live in a static library, so they are registered by hand.
static void RegisterResources() {
  Q_INIT_RESOURCE(rivalkit);
}

namespace rivalkit::ui {

namespace {

using qt::FromCp1252;
using qt::ToCp1252;

constexpr std::string_view kLanguageFilePath = ".\\rivalkit.ini";
constexpr std::string_view kNotInGameFolder =
    "Kopieren Sie dieses Tool in Ihr NfS HP2 Verzeichnis / Please copy this tool into your "
    "NfS HP2 directory!";

struct Place {
  int left, top, width, height;
};

// The value labels in the order of the sliders: place, the language text they start
// with, and the unit behind the value.
struct ValueLabelLayout {
  const char* name;
  Place place;
  size_t languageIndex;
  const char* unit;
};

constexpr std::array<ValueLabelLayout, kSliderDefinitions.size()> kValueLabels = {{
    {"lblTraffic", {16, 216, 369, 25}, 8, " mp/h"},
    {"lblHeli", {16, 248, 369, 25}, 9, " mp/h"},
    {"lblRacer", {24, 16, 329, 25}, 11, ""},
    {"lblCop", {24, 48, 329, 25}, 12, ""},
    {"lblDiffBeginner", {24, 152, 337, 25}, 14, ""},
    {"lblDiffIntermediate", {24, 184, 337, 25}, 15, ""},
    {"lblSkillDiff", {24, 280, 345, 25}, 17, " %"},
    {"lblClassFactor", {8, 24, 353, 25}, 19, ""},
    {"lblLapFactor", {8, 272, 353, 25}, 23, ""},
    {"lblSpreadFactor", {8, 128, 353, 25}, 21, ""},
}};

constexpr std::array<Place, kSliderDefinitions.size()> kSliderPlaces = {{
    {384, 208, 233, 33},
    {384, 248, 233, 33},
    {376, 16, 281, 25},
    {376, 48, 281, 25},
    {376, 152, 281, 25},
    {376, 184, 281, 25},
    {376, 280, 281, 25},
    {376, 24, 281, 25},
    {368, 272, 281, 25},
    {376, 128, 281, 25},
}};

// Which value label takes its prefix from which language text; the lap factor keeps
// its own prefix in every language.
constexpr std::array<int, kSliderDefinitions.size()> kPrefixLanguageIndex = {8,  9,  11, 12, 14,
                                                                             15, 17, 19, -1, 21};

const QColor kLinkColour(0, 0, 255);
const QColor kLinkHoverColour(255, 0, 0);

QString CopyrightLine() {
  return QStringLiteral("Copyright © 2003 die Rivalkit-Autoren");
}
QString ShortCopyrightLine() {
  return QStringLiteral("© 2003 Rivalkit-Autoren");
}

// The single-line texts the window font has to fit, each with its box's design width.
std::vector<FittingText> TextsToFit() {
  const auto& texts = BuiltInLanguageTexts();
  std::vector<FittingText> fitting = {
      {texts[4], 257},
      {texts[5], 369},
      {texts[6], 369},
      {QString::fromLatin1(kContactAddress), 185},
      {QString::fromLatin1(kPartnerSiteAddress), 105},
      {CopyrightLine(), 649},
      {ShortCopyrightLine(), 200},
  };
  for (size_t i = 0; i < kValueLabels.size(); ++i) {
    const QString widest = QString::number(kSliderDefinitions[i].maximum);
    fitting.push_back({BuiltInCaptionPrefixes()[i] + QLatin1Char(' ') + widest +
                           QString::fromLatin1(kValueLabels[i].unit),
                       kValueLabels[i].place.width});
    fitting.push_back({texts[kValueLabels[i].languageIndex], kValueLabels[i].place.width});
  }
  return fitting;
}

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

QRect Scaled(const LayoutScale& scale, Place place) {
  return scale.Place(place.left, place.top, place.width, place.height);
}

}  // namespace

TfrmMain::TfrmMain(Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      windowFont_(ChooseWindowFont(ScreenDpi(), TextsToFit())),
      scale_(windowFont_) {
  RegisterResources();
  BuildWindow();
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

// ---------------------------------------------------------------------------------
// Building the window

void TfrmMain::BuildWindow() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setWindowIcon(QIcon(QStringLiteral(":/rivalkit/rivalkit.xpm")));
  auto* style = new ClassicStyle(scale_.Scale(20));
  style->setParent(this);
  setStyle(style);
  setPalette(style->standardPalette());
  setFont(windowFont_);
  setFixedSize(scale_.Scale(677), scale_.Scale(478));
  move(222, 126);

  SpeedButton1 = new QToolButton(this);
  SpeedButton2 = new QToolButton(this);
  const std::array<std::pair<QToolButton*, Place>, 2> flags = {
      {{SpeedButton1, {575, 0, 49, 25}}, {SpeedButton2, {624, 0, 49, 25}}}};
  for (const auto& [button, place] : flags) {
    button->setObjectName(button == SpeedButton1 ? QStringLiteral("SpeedButton1")
                                                 : QStringLiteral("SpeedButton2"));
    button->setGeometry(Scaled(scale_, place));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(
        WithTransparentBottomLeft(button == SpeedButton1 ? GermanFlag() : UnitedKingdomFlag())));
    button->setIconSize(QSize(30, 21));
    button->setAccessibleName(button == SpeedButton1 ? QStringLiteral("Deutsch")
                                                     : QStringLiteral("English"));
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
  }

  tabSpeedDiff = new QTabWidget(this);
  tabSpeedDiff->setObjectName(QStringLiteral("tabSpeedDiff"));
  tabSpeedDiff->setGeometry(Scaled(scale_, {4, 32, 673, 417}));
  tabSpeedDiff->tabBar()->setAttribute(Qt::WA_Hover);
  const auto& texts = BuiltInLanguageTexts();
  const std::array<std::pair<QWidget**, const char*>, 4> pages = {{{&tabAttitude, "tabAttitude"},
                                                                   {&tabSpeed, "tabSpeed"},
                                                                   {&TabSheet1, "TabSheet1"},
                                                                   {&tabInfo, "tabInfo"}}};
  for (size_t i = 0; i < pages.size(); ++i) {
    *pages[i].first = new QWidget;
    (*pages[i].first)->setObjectName(QString::fromLatin1(pages[i].second));
    tabSpeedDiff->addTab(*pages[i].first, texts[i]);
  }

  BuildAttitudePage();
  BuildSpeedPage();
  BuildDifferencesPage();
  BuildInfoPage();
  BuildBottomStrip();

  for (size_t i = 0; i < kValueLabels.size(); ++i) {
    valueLabels_[i]->setDescribedControl(sliders_[i]);
  }
  Label1->setDescribedControl(cbxRacer);
  Label2->setDescribedControl(cbxPerp);
  Label3->setDescribedControl(cbxTraffic);

  // A widget's style does not pass to its children, so every control takes it here;
  // the lists' drop-downs are made now so that they take it too.
  for (CompletingComboBox* list : lists_) list->view();
  for (QWidget* child : findChildren<QWidget*>()) child->setStyle(style);
  // The lists keep the height their font gives them: the line height and room for the
  // edit field's frame, as the classic control has it (24 at a line height of 16).
  const int listHeight =
      std::max(QFontMetrics(windowFont_).height() + 8, cbxRacer->sizeHint().height());
  for (CompletingComboBox* list : lists_) list->resize(list->width(), listHeight);

  tabSpeedDiff->setCurrentIndex(0);
  SetTabOrder();

  connect(trbTraffic, &TrackBar::changed, this, &TfrmMain::trbTrafficChange);
  connect(trbHeli, &TrackBar::changed, this, &TfrmMain::trbTrafficChange);
  for (Slider slider :
       {Slider::Racer, Slider::Cop, Slider::DiffBeginner, Slider::DiffIntermediate,
        Slider::SkillDiff, Slider::ClassFactor, Slider::LapFactor, Slider::SpreadFactor}) {
    connect(SliderOf(slider), &TrackBar::changed, this, &TfrmMain::trbRacerChange);
  }
  connect(lblMail, &CaptionLabel::clicked, this, &TfrmMain::lblMailClick);
  connect(lblURL, &CaptionLabel::clicked, this, &TfrmMain::lblURLClick);
  connect(lblURL, &CaptionLabel::mouseEntered, this, &TfrmMain::lblURLMouseEnter);
  connect(lblURL, &CaptionLabel::mouseLeft, this, &TfrmMain::lblURLMouseLeave);
}

CaptionLabel* TfrmMain::MakeLabel(QWidget* parent, const char* name, QRect place,
                                  const QString& text) {
  auto* label = new CaptionLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setText(text);
  return label;
}

CaptionLabel* TfrmMain::MakeHelp(QWidget* parent, const char* name, QRect place,
                                 const QString& text) {
  CaptionLabel* help = MakeHelpText(parent);
  help->setObjectName(QString::fromLatin1(name));
  help->setGeometry(place);
  help->setText(text);
  return help;
}

TrackBar* TfrmMain::MakeSlider(QWidget* parent, Slider slider, QRect place) {
  const SliderDefinition& definition = DefinitionOf(slider);
  auto* trackBar = new TrackBar(definition.minimum, definition.maximum, definition.initial, parent);
  trackBar->setObjectName(QString::fromLatin1(
      definition.controlName.data(), static_cast<qsizetype>(definition.controlName.size())));
  trackBar->setGeometry(place);
  sliders_[static_cast<size_t>(slider)] = trackBar;
  return trackBar;
}

CompletingComboBox* TfrmMain::MakeList(QWidget* parent, AttitudeList list, QRect place) {
  const AttitudeListDefinition& definition = DefinitionOf(list);
  auto* combo = new CompletingComboBox(parent);
  combo->setObjectName(QString::fromLatin1(definition.controlName.data(),
                                           static_cast<qsizetype>(definition.controlName.size())));
  combo->setGeometry(place);
  for (std::string_view word : kAttitudeWords) {
    combo->addItem(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
  }
  combo->setCurrentIndex(-1);
  combo->setEditText(QString::fromLatin1(definition.initialText.data(),
                                         static_cast<qsizetype>(definition.initialText.size())));
  lists_[static_cast<size_t>(list)] = combo;
  return combo;
}

// The named fields of each value label and its slider, in the order of Slider.
const std::array<std::pair<CaptionLabel * TfrmMain::*, TrackBar * TfrmMain::*>,
                 kSliderDefinitions.size()>
    kValuePairFields = {{{&TfrmMain::lblTraffic, &TfrmMain::trbTraffic},
                         {&TfrmMain::lblHeli, &TfrmMain::trbHeli},
                         {&TfrmMain::lblRacer, &TfrmMain::trbRacer},
                         {&TfrmMain::lblCop, &TfrmMain::trbCop},
                         {&TfrmMain::lblDiffBeginner, &TfrmMain::trbDiffBeginner},
                         {&TfrmMain::lblDiffIntermediate, &TfrmMain::trbDiffIntermediate},
                         {&TfrmMain::lblSkillDiff, &TfrmMain::trbSkillDiff},
                         {&TfrmMain::lblClassFactor, &TfrmMain::trbClassFactor},
                         {&TfrmMain::lblLapFactor, &TfrmMain::trbLapFactor},
                         {&TfrmMain::lblSpreadFactor, &TfrmMain::trbSpreadFactor}}};

// A value label and its slider, in the order they are made, also under their names.
void TfrmMain::MakeValuePair(QWidget* page, Slider slider) {
  const auto index = static_cast<size_t>(slider);
  valueLabels_[index] =
      MakeLabel(page, kValueLabels[index].name, Scaled(scale_, kValueLabels[index].place),
                BuiltInLanguageTexts()[kValueLabels[index].languageIndex]);
  MakeSlider(page, slider, Scaled(scale_, kSliderPlaces[index]));
  this->*kValuePairFields[index].first = valueLabels_[index];
  this->*kValuePairFields[index].second = sliders_[index];
}

void TfrmMain::BuildAttitudePage() {
  const auto& texts = BuiltInLanguageTexts();
  QWidget* page = tabAttitude;
  Label1 = MakeLabel(page, "Label1", scale_.Place(16, 32, 257, 25), texts[4]);
  cbxRacer = MakeList(page, AttitudeList::Racer, scale_.Place(384, 32, 233, 24));
  Label2 = MakeLabel(page, "Label2", scale_.Place(16, 64, 369, 25), texts[5]);
  cbxPerp = MakeList(page, AttitudeList::Perp, scale_.Place(384, 64, 233, 24));
  Label3 = MakeLabel(page, "Label3", scale_.Place(16, 96, 369, 25), texts[6]);
  cbxTraffic = MakeList(page, AttitudeList::Traffic, scale_.Place(384, 96, 233, 24));
  StaticText5 = MakeHelp(page, "StaticText5", scale_.Place(16, 128, 601, 57), texts[7]);
  MakeValuePair(page, Slider::Traffic);
  MakeValuePair(page, Slider::Heli);
  StaticText7 = MakeHelp(page, "StaticText7", scale_.Place(16, 280, 601, 73), texts[10]);
}

void TfrmMain::BuildSpeedPage() {
  const auto& texts = BuiltInLanguageTexts();
  QWidget* page = tabSpeed;
  MakeValuePair(page, Slider::Racer);
  MakeValuePair(page, Slider::Cop);
  StaticText1 = MakeHelp(page, "StaticText1", scale_.Place(24, 80, 625, 57), texts[13]);
  MakeValuePair(page, Slider::DiffBeginner);
  MakeValuePair(page, Slider::DiffIntermediate);
  StaticText4 = MakeHelp(page, "StaticText4", scale_.Place(24, 216, 625, 41), texts[16]);
  MakeValuePair(page, Slider::SkillDiff);
  StaticText6 = MakeHelp(page, "StaticText6", scale_.Place(24, 312, 625, 73), texts[18]);
}

void TfrmMain::BuildDifferencesPage() {
  const auto& texts = BuiltInLanguageTexts();
  QWidget* page = TabSheet1;
  MakeValuePair(page, Slider::ClassFactor);
  StaticText8 = MakeHelp(page, "StaticText8", scale_.Place(8, 64, 641, 41), texts[20]);
  MakeValuePair(page, Slider::SpreadFactor);
  StaticText9 = MakeHelp(page, "StaticText9", scale_.Place(8, 168, 641, 73), texts[22]);
  MakeValuePair(page, Slider::LapFactor);
  StaticText10 = MakeHelp(page, "StaticText10", scale_.Place(8, 312, 641, 57), texts[24]);
}

void TfrmMain::BuildInfoPage() {
  QWidget* page = tabInfo;
  const QString address = QString::fromLatin1(kContactAddress);
  // Made first, so the static texts made after it lie above it: it only holds the link.
  lblMailLink = MakeLabel(page, "lblMailLink", scale_.Place(24, 16, 105, 41),
                          QStringLiteral("mailto:") + address);

  txtProgInfo =
      MakeLabel(page, "txtProgInfo", scale_.Place(0, 16, 665, 40), QStringLiteral("txtProgInfo"));
  txtProgInfo->setAlignment(Qt::AlignHCenter);
  txtProgInfo->setAutoFillBackground(true);
  QFont headingFont = windowFont_;
  headingFont.setPixelSize(scale_.Scale(30));
  txtProgInfo->setFont(headingFont);

  StaticText2 = MakeLabel(page, "StaticText2", scale_.Place(8, 56, 649, 17), CopyrightLine());
  StaticText2->setAlignment(Qt::AlignHCenter);
  StaticText2->setAutoFillBackground(true);

  StaticText3 =
      MakeLabel(page, "StaticText3", scale_.Place(0, 80, 665, 20), BuiltInLanguageTexts()[25]);
  StaticText3->setAlignment(Qt::AlignHCenter);

  lblMail = MakeLabel(page, "lblMail", scale_.Place(240, 104, 185, 17), address);
  lblMail->setAlignment(Qt::AlignHCenter);
  QFont linkFont = windowFont_;
  linkFont.setUnderline(true);
  lblMail->setFont(linkFont);
  QPalette linkPalette = lblMail->palette();
  linkPalette.setColor(QPalette::WindowText, kLinkColour);
  lblMail->setPalette(linkPalette);
  lblMail->setCursor(Qt::PointingHandCursor);

  memCredits = new QPlainTextEdit(page);
  memCredits->setObjectName(QStringLiteral("memCredits"));
  memCredits->setGeometry(scale_.Place(152, 136, 377, 217));
  memCredits->setReadOnly(true);
  memCredits->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memCredits->setFocusPolicy(Qt::StrongFocus);
  memCredits->setTabChangesFocus(true);
  memCredits->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memCredits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette creditsPalette = memCredits->palette();
  creditsPalette.setColor(QPalette::Base, palette().color(QPalette::Midlight));
  memCredits->setPalette(creditsPalette);
  memCredits->setPlainText(CreditsText());
  memCredits->setAccessibleName(QStringLiteral("Info"));
}

void TfrmMain::BuildBottomStrip() {
  pnlSpecialContents = new QFrame(this);
  pnlSpecialContents->setObjectName(QStringLiteral("pnlSpecialContents"));
  pnlSpecialContents->setGeometry(scale_.Place(4, 448, 673, 28));
  pnlSpecialContents->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlSpecialContents->setLineWidth(1);
  pnlSpecialContents->setFocusPolicy(Qt::NoFocus);

  lblSpecialInfo =
      MakeLabel(pnlSpecialContents, "lblSpecialInfo", scale_.Place(8, 6, 209, 17),
                QStringLiteral("SpecialEdition for ") + QString::fromLatin1(kPartnerSiteName));
  lblSpecialInfo->hide();

  lblURL = MakeLabel(pnlSpecialContents, "lblURL", scale_.Place(284, 6, 105, 17),
                     QString::fromLatin1(kPartnerSiteAddress));
  QFont linkFont = windowFont_;
  linkFont.setUnderline(true);
  lblURL->setFont(linkFont);
  lblURL->setCursor(Qt::PointingHandCursor);
  lblURLMouseLeave();
  lblURL->hide();

  Label4 =
      MakeLabel(pnlSpecialContents, "Label4", scale_.Place(464, 4, 200, 17), ShortCopyrightLine());
  Label4->setAlignment(Qt::AlignRight);
}

void TfrmMain::SetTabOrder() {
  // Labels, static texts, the panel and the flags take no focus; Tab visits the page
  // control, then the lists, sliders and memo of the page shown.
  const std::array<QWidget*, 15> order = {tabSpeedDiff->tabBar(),
                                          cbxRacer,
                                          cbxPerp,
                                          cbxTraffic,
                                          trbTraffic,
                                          trbHeli,
                                          trbRacer,
                                          trbCop,
                                          trbDiffBeginner,
                                          trbDiffIntermediate,
                                          trbSkillDiff,
                                          trbClassFactor,
                                          trbLapFactor,
                                          trbSpreadFactor,
                                          memCredits};
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

// ---------------------------------------------------------------------------------
// Settings over the controls

TrackBar* TfrmMain::SliderOf(Slider slider) const {
  return sliders_[static_cast<size_t>(slider)];
}

CaptionLabel* TfrmMain::ValueLabelOf(Slider slider) const {
  return valueLabels_[static_cast<size_t>(slider)];
}

CompletingComboBox* TfrmMain::ListOf(AttitudeList list) const {
  return lists_[static_cast<size_t>(list)];
}

int32_t TfrmMain::Position(Slider slider) const {
  return SliderOf(slider)->value();
}

void TfrmMain::SetPosition(Slider slider, int32_t position) {
  SliderOf(slider)->SetPosition(position);
}

std::string TfrmMain::Text(AttitudeList list) const {
  return ToCp1252(ListOf(list)->currentText());
}

void TfrmMain::SetText(AttitudeList list, std::string_view text) {
  ListOf(list)->SetListText(FromCp1252(text));
}

// ---------------------------------------------------------------------------------
// Lifecycle

void TfrmMain::FormCreate() {
  txtProgInfo->setText(windowTitle());
  if (!GameFileExists(kAiRacersPath) || !GameFileExists(kRacetunePath)) {
    desktop_.ShowMessage(kNotInGameFolder, "Fehler / Error");
    desktop_.RequestQuit();
  }
  // Also after a failed check: a missing file reads as defaults.
  try {
    LoadSettings(*this, desktop_);
  } catch (const std::exception& error) {
    desktop_.ShowError(error.what());
  }
}

void TfrmMain::FormClose(QCloseEvent* event) {
  try {
    SaveSettings(*this, desktop_);
    event->accept();
  } catch (const std::exception& error) {
    // The window stays open, so the player can close it again once the file is free.
    desktop_.ShowError(error.what());
    event->ignore();
  }
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) trbRacerChange();
}

void TfrmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only the first activation counts; coming back from another program does not.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    activated_ = true;
    trbTrafficChange();
  }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormClose(event);
}

// ---------------------------------------------------------------------------------
// Value captions

void TfrmMain::RebuildCaption(Slider slider, const char* unit) {
  const auto index = static_cast<size_t>(slider);
  valueLabels_[index]->setText(CaptionPrefixes[index] + QLatin1Char(' ') +
                               QString::number(Position(slider)) + QString::fromLatin1(unit));
}

void TfrmMain::trbTrafficChange() {
  for (Slider slider : {Slider::Traffic, Slider::Heli}) {
    RebuildCaption(slider, kValueLabels[static_cast<size_t>(slider)].unit);
  }
}

void TfrmMain::trbRacerChange() {
  for (Slider slider :
       {Slider::Racer, Slider::Cop, Slider::DiffBeginner, Slider::DiffIntermediate,
        Slider::SkillDiff, Slider::ClassFactor, Slider::LapFactor, Slider::SpreadFactor}) {
    RebuildCaption(slider, kValueLabels[static_cast<size_t>(slider)].unit);
  }
}

// ---------------------------------------------------------------------------------
// Language

void TfrmMain::SpeedButton1Click(QObject* sender) {
  if (!GameFileExists(kLanguageFilePath)) {
    // No quit here: ending would throw away the player's unsaved settings.
    desktop_.ShowMessage("File not found: rivalkit.ini", "Error");
    return;
  }
  const std::string_view section = sender == SpeedButton1 ? "Deutsch" : "English";
  bool complete = false;
  std::string failure;
  {
    ProfileFile file{std::string(kLanguageFilePath)};
    try {
      for (size_t i = 0; i < LanguageStrings.size(); ++i) {
        LanguageStrings[i] = FromCp1252(file.ReadString(section, ToCp1252(LanguageKey(i)), ""));
      }
      complete = true;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  if (complete && !LanguageStrings[0].isEmpty()) {
    ApplyLanguage();
  } else {
    desktop_.ShowMessage("Errors in rivalkit.ini", "Error");
  }
  if (!failure.empty()) desktop_.ShowError(failure);
}

void TfrmMain::SetLanguageText(size_t index, const QString& text) {
  if (index < 4) {
    tabSpeedDiff->setTabText(static_cast<int>(index), text);
    return;
  }
  const std::array<CaptionLabel*, kLanguageTextCount> labels = {
      nullptr,      nullptr,         nullptr,         nullptr,
      Label1,       Label2,          Label3,          StaticText5,
      lblTraffic,   lblHeli,         StaticText7,     lblRacer,
      lblCop,       StaticText1,     lblDiffBeginner, lblDiffIntermediate,
      StaticText4,  lblSkillDiff,    StaticText6,     lblClassFactor,
      StaticText8,  lblSpreadFactor, StaticText9,     lblLapFactor,
      StaticText10, StaticText3};
  labels[index]->setText(text);
}

void TfrmMain::ApplyLanguage() {
  for (size_t i = 0; i < LanguageStrings.size(); ++i) SetLanguageText(i, LanguageStrings[i]);
  for (size_t slider = 0; slider < kPrefixLanguageIndex.size(); ++slider) {
    const int index = kPrefixLanguageIndex[slider];
    if (index >= 0) CaptionPrefixes[slider] = LanguageStrings[static_cast<size_t>(index)];
  }
  trbTrafficChange();
  trbRacerChange();
}

// ---------------------------------------------------------------------------------
// Links

void TfrmMain::lblMailClick() {
  desktop_.OpenLink(ToCp1252(lblMailLink->text()));
}

void TfrmMain::lblURLClick() {
  desktop_.OpenLink(ToCp1252(lblURL->text()));
}

void TfrmMain::lblURLMouseEnter() {
  QPalette colours = lblURL->palette();
  colours.setColor(QPalette::WindowText, kLinkHoverColour);
  lblURL->setPalette(colours);
}

void TfrmMain::lblURLMouseLeave() {
  QPalette colours = lblURL->palette();
  colours.setColor(QPalette::WindowText, kLinkColour);
  lblURL->setPalette(colours);
}

}  // namespace rivalkit::ui
