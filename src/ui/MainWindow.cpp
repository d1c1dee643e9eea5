#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "tuning/Attitudes.h"
#include "ui/CaptionLabel.h"
#include "ui/ClassicStyle.h"
#include "ui/CompletingComboBox.h"
#include "ui/Cp1252.h"
#include "ui/CreditsMemo.h"
#include "ui/FlagPictures.h"
#include "ui/ContextMenu.h"
#include "ui/TrackBar.h"
#include "ui/WindowFontFace.h"
#include "window/ControlLooks.h"
#include "window/FlagPictures.h"
#include "window/Focus.h"
#include "window/Stacking.h"
#include "window/WindowTexts.h"

// The program's icon, compiled in: read from a file, even a built-in format has Qt load
// every image plugin first to ask whether one of them reads it.
namespace classic_icon {
#include "rivalkit.xpm"
}  // namespace classic_icon

namespace rivalkit::ui {

namespace {

using window::Control;
using window::ControlDefinition;
using window::ControlKind;

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

Qt::Alignment AlignmentOf(window::Alignment alignment) {
  switch (alignment) {
    case window::Alignment::Centre:
      return Qt::AlignHCenter;
    case window::Alignment::Right:
      return Qt::AlignRight;
    case window::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

void SetForeground(QWidget* widget, window::TextColour colour) {
  const window::Rgb rgb = window::ColourOf(colour);
  QPalette colours = widget->palette();
  colours.setColor(QPalette::WindowText, QColor(rgb.red, rgb.green, rgb.blue));
  widget->setPalette(colours);
}

}  // namespace

MainWindow::MainWindow(window::Desktop& desktop, std::filesystem::path gameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      windowFont_(MakeWindowFont(ScreenDpi())),
      scale_(window::ClassicLineHeight(ScreenDpi())),
      behaviour_(*this, desktop, std::move(gameFolder)) {
  auto* style = new ClassicStyle(window::kSliderThumbLength);
  style->setParent(this);
  setStyle(style);
  setPalette(style->standardPalette());
  setFont(windowFont_);

  for (const ControlDefinition& row : window::ControlTable()) {
    widgets_[static_cast<size_t>(row.id)] = Make(row);
  }
  for (const ControlDefinition& row : window::ControlTable()) {
    Wire(row);
    // A screen reader finds the label of a list or slider through its buddy.
    if (row.names) {
      if (auto* label = qobject_cast<QLabel*>(Widget(row.id))) label->setBuddy(Widget(*row.names));
    }
  }
  // Siblings lie over one another as in Rivalkit.exe: each raised above the ones below.
  for (const std::vector<Control>& stack : window::StacksFromTop()) {
    for (auto control = stack.rbegin(); control != stack.rend(); ++control) {
      Widget(*control)->raise();
    }
  }

  // A widget's style does not pass to its children, so every control takes it here;
  // the lists' drop-downs are made now so that they take it too.
  for (auto* list : findChildren<CompletingComboBox*>()) list->view();
  for (QWidget* child : findChildren<QWidget*>()) child->setStyle(style);
  for (auto* list : findChildren<CompletingComboBox*>()) {
    list->resize(list->width(), window::ListHeight(QFontMetrics(windowFont_).height()));
  }
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  pages->setCurrentIndex(0);
  SetTabOrder();
  // Files dropped on the window open as tunings, also where a control would take the
  // text of a drop (the lists' edit fields, the memo).
  setAcceptDrops(true);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
  // Ctrl+Tab reaches the page control from the control holding the focus.
  pages->installEventFilter(this);
  // The menu key and Shift+F10 open the context menu at the control holding the focus.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] {
      QWidget* focus = QApplication::focusWidget();
      QWidget* at = focus && isAncestorOf(focus) ? focus : this;
      ShowContextMenu(behaviour_, this, at->mapToGlobal(at->rect().center()));
    });
  }
}

bool MainWindow::TakeFileDrop(QEvent* event) {
  const bool entering = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
  if (!entering && event->type() != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QList<QUrl> urls = drop->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return false;
  drop->acceptProposedAction();
  if (!entering) {
    behaviour_.OpenTuningFile(
        std::filesystem::path(QFile::encodeName(urls.front().toLocalFile()).toStdString()));
  }
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeFileDrop(event)) QWidget::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!TakeFileDrop(event)) QWidget::dropEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this && TakeFileDrop(event)) return true;
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  if (watched == pages && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & Qt::ControlModifier)) {
      const bool backwards =
          key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      TurnPage(window::NextPage(static_cast<size_t>(pages->currentIndex()), backwards));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::TurnPage(size_t index) {
  const Control focused = ControlOf(QApplication::focusWidget());
  Get<QTabWidget>(Control::tabSpeedDiff)->setCurrentIndex(static_cast<int>(index));
  const Control next = window::FocusAfterPageTurn(focused, window::PageAt(index));
  if (next != Control::frmMain) FocusWidget(next)->setFocus(Qt::TabFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::Create() {
  behaviour_.FormCreate();
  FocusWidget(window::FirstFocus())->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::FocusWidget(Control control) const {
  // The page control takes the focus on its tabs.
  if (control == Control::tabSpeedDiff) return Get<QTabWidget>(control)->tabBar();
  return Widget(control);
}

Control MainWindow::ControlOf(const QWidget* widget) const {
  for (; widget; widget = widget->parentWidget()) {
    if (widget == FocusWidget(Control::tabSpeedDiff)) return Control::tabSpeedDiff;
    const auto at = std::find(widgets_.begin(), widgets_.end(), widget);
    if (at != widgets_.end()) return static_cast<Control>(at - widgets_.begin());
  }
  return Control::frmMain;
}

// ---------------------------------------------------------------------------------
// Building the window from the table

QWidget* MainWindow::Make(const ControlDefinition& row) {
  QWidget* parent = row.id == Control::frmMain ? nullptr : Widget(row.parent);
  const QString name =
      QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
  const QRect place = ToQRect(scale_.Scale(row.place));
  QWidget* widget = nullptr;
  switch (row.kind) {
    case ControlKind::Window:
      setWindowTitle(FromCp1252(row.text));
      setWindowIcon(QIcon(QPixmap(classic_icon::rivalkit)));
      setFixedSize(place.size());
      move(window::kWindowLeft, window::kWindowTop);
      widget = this;
      break;
    case ControlKind::FlagButton: {
      auto* button = new QToolButton(parent);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      button->setIcon(QIcon(WithTransparentBottomLeft(FlagImage(row.id))));
      button->setIconSize(QSize(window::FlagPicture::kWidth, window::FlagPicture::kHeight));
      widget = button;
      break;
    }
    case ControlKind::PageControl: {
      auto* pages = new QTabWidget(parent);
      pages->tabBar()->setAttribute(Qt::WA_Hover);
      widget = pages;
      break;
    }
    case ControlKind::Page: {
      widget = new QWidget;
      static_cast<QTabWidget*>(parent)->addTab(widget, FromCp1252(row.text));
      break;
    }
    case ControlKind::Label:
    case ControlKind::ValueLabel:
    case ControlKind::StaticText: {
      auto* label = new CaptionLabel(parent);
      label->setText(FromCp1252(row.text));
      label->setAlignment(AlignmentOf(row.alignment));
      // Static texts are windows of their own and hide the labels beneath them.
      label->setAutoFillBackground(row.kind == ControlKind::StaticText);
      switch (window::FontOf(row)) {
        case window::ControlFont::Heading: {
          QFont own = windowFont_;
          own.setPixelSize(scale_.Scale(row.fontHeight));
          label->setFont(own);
          break;
        }
        case window::ControlFont::Link: {
          QFont linkFont = windowFont_;
          linkFont.setUnderline(true);
          label->setFont(linkFont);
          label->setCursor(Qt::PointingHandCursor);
          SetForeground(label, window::TextColour::Link);
          break;
        }
        case window::ControlFont::Window:
          break;
      }
      widget = label;
      break;
    }
    case ControlKind::HelpText: {
      CaptionLabel* help = MakeHelpText(parent);
      help->setText(FromCp1252(row.text));
      widget = help;
      break;
    }
    case ControlKind::List: {
      auto* list = new CompletingComboBox(parent);
      for (std::string_view word : kAttitudeWords) list->addItem(FromCp1252(word));
      list->setCurrentIndex(-1);
      list->setEditText(FromCp1252(row.text));
      widget = list;
      break;
    }
    case ControlKind::Slider: {
      const SliderDefinition& slider = DefinitionOf(*row.slider);
      widget = new TrackBar(slider.minimum, slider.maximum, slider.initial, parent);
      break;
    }
    case ControlKind::Memo: {
      // Made after the window took its palette, which the memo's colours start from.
      auto* memo = new CreditsMemo(parent);
      widget = memo;
      break;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(1);
      panel->setFocusPolicy(Qt::NoFocus);
      widget = panel;
      break;
    }
  }
  widget->setObjectName(name);
  if (row.kind != ControlKind::Window && row.kind != ControlKind::Page) widget->setGeometry(place);
  if (row.hidden) widget->hide();
  return widget;
}

void MainWindow::Wire(const ControlDefinition& row) {
  // What a click or the mouse does to a control is the behaviour's to look up.
  const Control id = row.id;
  switch (row.kind) {
    case ControlKind::FlagButton:
      connect(Get<QToolButton>(id), &QToolButton::clicked, this,
              [this, id] { behaviour_.Click(id); });
      break;
    case ControlKind::Label:
    case ControlKind::ValueLabel:
    case ControlKind::StaticText: {
      auto* label = Get<CaptionLabel>(id);
      connect(label, &CaptionLabel::clicked, this, [this, id] { behaviour_.Click(id); });
      connect(label, &CaptionLabel::mouseEntered, this, [this, id] { behaviour_.MouseEnter(id); });
      connect(label, &CaptionLabel::mouseLeft, this, [this, id] { behaviour_.MouseLeave(id); });
      break;
    }
    case ControlKind::Slider:
      connect(Get<TrackBar>(id), &TrackBar::changed, this,
              [this, id] { behaviour_.SliderChange(id); });
      break;
    case ControlKind::List:
      connect(Get<CompletingComboBox>(id), &CompletingComboBox::changed, this,
              [this, id] { behaviour_.ListChange(id); });
      break;
    default:
      break;
  }
}

void MainWindow::SetTabOrder() {
  // Labels, static texts, the panel and the flags take no focus; Tab visits the page
  // control, then the lists, sliders and memo of the page shown.
  QWidget* previous = nullptr;
  for (Control stop : window::TabStops()) {
    QWidget* widget = FocusWidget(stop);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// ---------------------------------------------------------------------------------
// The view

std::string MainWindow::Text(Control control) const {
  if (control == Control::frmMain) return ToCp1252(windowTitle());
  return ToCp1252(Get<CaptionLabel>(control)->text());
}

void MainWindow::SetText(Control control, std::string_view text) {
  if (control == Control::frmMain) {
    setWindowTitle(FromCp1252(text));
    return;
  }
  Get<CaptionLabel>(control)->setText(FromCp1252(text));
}

void MainWindow::SetTabText(Control page, std::string_view text) {
  auto* pages = Get<QTabWidget>(Control::tabSpeedDiff);
  pages->setTabText(pages->indexOf(Widget(page)), FromCp1252(text));
}

void MainWindow::SetTextColour(Control control, window::TextColour colour) {
  SetForeground(Widget(control), colour);
}

void MainWindow::SetAccessibleName(Control control, std::string_view name) {
  Widget(control)->setAccessibleName(FromCp1252(name));
}

int32_t MainWindow::SliderPosition(Control slider) const {
  return Get<TrackBar>(slider)->value();
}

void MainWindow::SetSliderPosition(Control slider, int32_t position) {
  Get<TrackBar>(slider)->SetPosition(position);
}

std::string MainWindow::ListText(Control list) const {
  return ToCp1252(Get<CompletingComboBox>(list)->currentText());
}

void MainWindow::SetListText(Control list, std::string_view text) {
  Get<CompletingComboBox>(list)->SetListText(FromCp1252(text));
}

// ---------------------------------------------------------------------------------
// Window events

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) behaviour_.FormShow();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) behaviour_.FormActivate();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(behaviour_, this, event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (behaviour_.FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace rivalkit::ui
