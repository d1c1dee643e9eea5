// The window's controls, made from the control table, wired to the behaviour and put in
// their tab order.
#include <QFrame>
#include <QIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "tuning/Attitudes.h"
#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "ui/Cp1252.h"
#include "ui/CreditsMemo.h"
#include "ui/FlagPictures.h"
#include "ui/MainWindow.h"
#include "ui/TextColour.h"
#include "ui/TrackBar.h"
#include "ui/WindowFontFace.h"
#include "window/ControlLooks.h"
#include "window/FlagPictures.h"
#include "window/Focus.h"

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

}  // namespace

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
          SetTextColourOf(label, window::TextColour::Link);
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

}  // namespace rivalkit::ui
