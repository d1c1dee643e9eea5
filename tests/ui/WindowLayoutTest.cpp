#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include "ApplicationMain.h"
#include "TextFit.h"
#include "WindowTestSupport.h"
#include "support/DesignedPlaces.h"
#include "support/GameFolder.h"
#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "ui/FlagPictures.h"
#include "ui/TrackBar.h"
#include "ui/WindowFontFace.h"
#include "window/ControlLooks.h"
#include "window/Stacking.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::CaptionLabel;
using rivalkit::ui::MainWindow;

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private:
  ScratchFolder* folder_ = nullptr;
  RecordingDesktop* desktop_ = nullptr;
  MainWindow* window_ = nullptr;

 private slots:
  void initTestCase() {
    folder_ = new ScratchFolder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    desktop_ = new RecordingDesktop;
    window_ = new MainWindow(*desktop_, WorkingFolder());
    window_->Create();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  void cleanupTestCase() {
    delete window_;
    delete desktop_;
    delete folder_;
  }

  // The first tab stop holds the focus from the start.
  void startsOnThePageControl() { QCOMPARE(FocusName(*window_), QStringLiteral("tabSpeedDiff")); }

  // Ctrl+Tab turns the pages; a focus on the page turned away goes to the page shown.
  void ctrlTabTakesTheFocusAlong() {
    auto* pages = window_->Get<QTabWidget>(Control::tabSpeedDiff);
    window_->Widget(Control::trbHeli)->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int turn = 0; turn < 4; ++turn) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      QVERIFY(QApplication::focusWidget()->isVisible());
      seen << QString::number(pages->currentIndex()) + " " + FocusName(*window_);
    }
    QCOMPARE(seen, (QStringList{"1 trbRacer", "2 trbClassFactor", "3 memCredits", "0 cbxRacer"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier);
    QCOMPARE(FocusName(*window_), QStringLiteral("memCredits"));
    pages->setCurrentIndex(0);
  }

  // The places both builds take at this density, from the literal table.
  void placesAtThisDensity() {
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const std::vector<DesignedPlace> places = DesignedPlacesAt(dpi);
    if (places.empty()) QFAIL(qPrintable(QStringLiteral("no places written for %1 dpi").arg(dpi)));
    QCOMPARE(window_->pos(), QPoint(kDesignedScreenLeft, kDesignedScreenTop));
    for (const DesignedPlace& place : places) {
      const QString name =
          QString::fromLatin1(place.control.data(), qsizetype(place.control.size()));
      auto* control = window_->objectName() == name ? window_ : window_->findChild<QWidget*>(name);
      QVERIFY2(control, qPrintable(name));
      const QRect at = control == window_ ? window_->rect() : control->geometry();
      const int height = place.height == kFontsHeight
                             ? window::ListHeight(control->fontMetrics().height())
                             : place.height;
      QCOMPARE(at, QRect(place.left, place.top, place.width, height));
    }
  }

  // The lists keep the height their font gives them, at their scaled place.
  void listsKeepFontHeight() {
    for (QComboBox* list :
         {window_->Get<QComboBox>(Control::cbxRacer), window_->Get<QComboBox>(Control::cbxPerp),
          window_->Get<QComboBox>(Control::cbxTraffic)}) {
      // The edit field shows a whole line of the font, descenders included, inside its
      // margin of one pixel above and below.
      QVERIFY2(list->lineEdit()->contentsRect().height() - 2 * window::kListEditMargin >=
                   list->fontMetrics().height(),
               qPrintable(QString::number(list->lineEdit()->contentsRect().height())));
      QCOMPARE(list->height(), window::ListHeight(list->fontMetrics().height()));
    }
  }

  void windowFrame() {
    qInfo("window %dx%d, font line height %d", window_->width(), window_->height(),
          window_->Scale().LineHeight());
    QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QCOMPARE(window_->devicePixelRatio(), 1.0);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
    QCOMPARE(window_->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(window_->Get<QTabWidget>(Control::tabSpeedDiff)->currentIndex(), 0);
  }

  void textsFit() {
    const auto labels = window_->findChildren<CaptionLabel*>();
    QCOMPARE(labels.size(), 29);
    for (const CaptionLabel* label : labels) {
      if (label == window_->Get<CaptionLabel>(Control::lblMailLink))
        continue;  // covered, never seen
      QVERIFY2(FitsBox(*label), qPrintable(Describe(*label)));
    }
  }

  void helpTextBorders_data() {
    QTest::addColumn<QString>("name");
    for (const window::ControlDefinition& row : window::ControlTable()) {
      if (row.kind != window::ControlKind::HelpText) continue;
      const QString name = QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
      QTest::newRow(qPrintable(name)) << name;
    }
  }
  // A help text shows one line of its text colour along each of its four edges, whichever
  // page it lies on.
  void helpTextBorders() {
    QFETCH(QString, name);
    auto* help = window_->findChild<CaptionLabel*>(name);
    QVERIFY(help);
    const QImage picture = help->grab().toImage();
    const QColor line = help->palette().color(help->foregroundRole());
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
      QCOMPARE(picture.pixelColor(x, 0), line);
      QCOMPARE(picture.pixelColor(x, bottom), line);
    }
    for (int y = 0; y <= bottom; ++y) {
      QCOMPARE(picture.pixelColor(0, y), line);
      QCOMPARE(picture.pixelColor(right, y), line);
    }
    // A single line: beside it, where the text may already begin, the line's colour
    // is rare.
    int besideTop = 0;
    int besideLeft = 0;
    for (int x = 1; x < right; ++x) besideTop += picture.pixelColor(x, 1) != line;
    for (int y = 1; y < bottom; ++y) besideLeft += picture.pixelColor(1, y) != line;
    QVERIFY(besideTop > right / 2);
    QVERIFY(besideLeft > bottom / 2);
  }

  void hiddenAndCovered() {
    QVERIFY(!window_->Get<CaptionLabel>(Control::lblSpecialInfo)->isVisibleTo(window_));
    QVERIFY(!window_->Get<CaptionLabel>(Control::lblURL)->isVisibleTo(window_));
    QVERIFY(window_->Get<CaptionLabel>(Control::Label4)->isVisibleTo(window_));
    QCOMPARE(window_->Get<CaptionLabel>(Control::lblSpecialInfo)->text(),
             QStringLiteral("SpecialEdition for Example Racing"));
    // The static texts lie above the mail link.
    const auto stack = window_->Get<QWidget>(Control::tabInfo)->children();
    QVERIFY(stack.indexOf(window_->Get<CaptionLabel>(Control::lblMailLink)) <
            stack.indexOf(window_->Get<CaptionLabel>(Control::txtProgInfo)));
    QVERIFY(stack.indexOf(window_->Get<CaptionLabel>(Control::lblMailLink)) <
            stack.indexOf(window_->Get<CaptionLabel>(Control::StaticText2)));
    QCOMPARE(window_->Get<CaptionLabel>(Control::txtProgInfo)->font().pixelSize(),
             HeadingHeightAt(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())));
  }

  void credits() {
    const QPlainTextEdit* memo = window_->Get<QPlainTextEdit>(Control::memCredits);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->document()->blockCount(), 46);
    const QString separator = QStringLiteral(" ") + QString(43, QLatin1Char('#'));
    for (int line : {0, 9, 19, 40, 43, 45}) {
      QCOMPARE(memo->document()->findBlockByNumber(line).text(), separator);
    }
    QCOMPARE(memo->document()->findBlockByNumber(2).text(), QStringLiteral(" Nutzung:"));
    QCOMPARE(memo->document()->findBlockByNumber(11).text(), QStringLiteral(" Weitergabe:"));
    QVERIFY(memo->document()->findBlockByNumber(17).text().endsWith(
        QStringLiteral("rivalkit@example.org- tun.")));
    QCOMPARE(memo->document()->findBlockByNumber(21).text(),
             QStringLiteral(" Standardwerte für die einzelnen Einstellungen:"));
    QCOMPARE(memo->document()->findBlockByNumber(26).text(),
             QStringLiteral(" Differenz Profimodus & Anfänger                   : 17"));
    QCOMPARE(
        memo->document()->findBlockByNumber(38).text(),
        QStringLiteral(" Close Lap Factor                                                 : 0"));
    // The date line is the credits' own text, also for a screen reader and the clipboard:
    // the break hint before the date lives in the line's layout only.
    const QString dateLine = QString(91, QLatin1Char(' ')) + QStringLiteral("17/03/2003");
    QCOMPARE(memo->document()->findBlockByNumber(44).text(), dateLine);
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(const_cast<QPlainTextEdit*>(memo));
    QVERIFY(reader != nullptr && reader->textInterface() != nullptr);
    const QString read =
        reader->textInterface()->text(0, reader->textInterface()->characterCount());
    QVERIFY(!read.contains(QChar(0x200B)));
    QVERIFY(read.endsWith(QStringLiteral("\n") + dateLine + QStringLiteral("\n") + separator));
    QVERIFY(!reader->text(QAccessible::Value).contains(QChar(0x200B)));
    QTextCursor dateCursor(memo->document()->findBlockByNumber(44));
    dateCursor.select(QTextCursor::BlockUnderCursor);
    auto* editable = const_cast<QPlainTextEdit*>(memo);
    const QTextCursor before = editable->textCursor();
    editable->setTextCursor(dateCursor);
    editable->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\n") + dateLine);
    editable->setTextCursor(before);
  }

  // Siblings lie over one another in the one order both builds take.
  void stacking() {
    for (const std::vector<Control>& stack : window::StacksFromTop()) {
      for (size_t i = 1; i < stack.size(); ++i) {
        QWidget* above = window_->Widget(stack[i - 1]);
        QWidget* below = window_->Widget(stack[i]);
        // The pages lie in the page control's own stack, which shows one at a time.
        if (above->parentWidget() != below->parentWidget()) continue;
        if (window::DefinitionOf(stack[i]).kind == window::ControlKind::Page) continue;
        const QObjectList siblings = above->parentWidget()->children();  // bottom first
        QVERIFY2(siblings.indexOf(above) > siblings.indexOf(below),
                 qPrintable(above->objectName() + QStringLiteral(" over ") + below->objectName()));
      }
    }
  }

  // The date at the end of the credits moves to a line of its own rather than break.
  void creditsDateStaysWhole() {
    auto* pages = window_->Get<QTabWidget>(Control::tabSpeedDiff);
    pages->setCurrentIndex(3);
    auto* memo = window_->Get<QPlainTextEdit>(Control::memCredits);
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    QCoreApplication::processEvents();
    const QTextBlock block = memo->document()->findBlockByNumber(44);
    const QTextLayout* layout = block.layout();
    // Positions in the layout count the break hint before the date.
    const int dateStart = int(block.text().indexOf(QStringLiteral("17/03/2003"))) +
                          int(layout->preeditAreaText().size());
    QVERIFY(dateStart > 0);
    // The blanks fill the first line, which is too narrow for the date as well.
    bool dateStartsALine = false;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int start = line.textStart();
      QVERIFY2(start <= dateStart || start >= dateStart + 10, qPrintable(block.text().mid(start)));
      dateStartsALine = dateStartsALine || start == dateStart;
    }
    QVERIFY(dateStartsALine);
    // A screen reader reads the credits' lines, not where the memo wraps them.
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(memo)->textInterface();
    QVERIFY(reader);
    const QString text = reader->text(0, reader->characterCount());
    const QString dateLine = block.text();
    for (const int offset : {int(block.position()), int(text.indexOf(QStringLiteral("17/03"))),
                             int(text.indexOf(QStringLiteral("2003")))}) {
      int start = -1;
      int end = -1;
      QCOMPARE(reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
               dateLine + QLatin1Char('\n'));
      QCOMPARE(start, block.position());
    }
    int start = -1;
    int end = -1;
    QCOMPARE(reader->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral(" ") + QString(43, QLatin1Char('#')) + QLatin1Char('\n'));
    pages->setCurrentIndex(0);
  }

  void sliders_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    for (const SliderDefinition& definition : kSliderDefinitions) {
      const auto& row = window::DefinitionOf(window::SliderControl(definition.slider));
      const QString name = QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
      QTest::newRow(qPrintable(name)) << name << definition.minimum << definition.maximum;
    }
  }
  void sliders() {
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    auto* slider = window_->findChild<QSlider*>(name);
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 2);
    // The thumb keeps its 20 pixels at every density.
    QCOMPARE(slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider), 20);
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::newRow("cbxRacer") << "cbxRacer"
                              << "Label1";
    QTest::newRow("cbxPerp") << "cbxPerp"
                             << "Label2";
    QTest::newRow("cbxTraffic") << "cbxTraffic"
                                << "Label3";
    QTest::newRow("trbTraffic") << "trbTraffic"
                                << "lblTraffic";
    QTest::newRow("trbSkillDiff") << "trbSkillDiff"
                                  << "lblSkillDiff";
    QTest::newRow("trbSpreadFactor") << "trbSpreadFactor"
                                     << "lblSpreadFactor";
  }
  // Each slider and list is named by its label, also after the label's caption changed.
  void accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, label);
    auto* widget = window_->findChild<QWidget*>(control);
    auto* caption = window_->findChild<CaptionLabel*>(label);
    QCOMPARE(widget->accessibleName(), caption->text());
    window_->Behaviour().trbTrafficChange();
    window_->Behaviour().trbRacerChange();
    QCOMPARE(widget->accessibleName(), caption->text());
  }

  void tabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("tabAttitude") << 0 << QStringList{"cbxRacer",   "cbxPerp", "cbxTraffic",
                                                     "trbTraffic", "trbHeli", "tabSpeedDiff"};
    QTest::newRow("tabSpeed") << 1 << QStringList{"trbRacer",        "trbCop",
                                                  "trbDiffBeginner", "trbDiffIntermediate",
                                                  "trbSkillDiff",    "tabSpeedDiff"};
    QTest::newRow("TabSheet1") << 2
                               << QStringList{"trbClassFactor", "trbLapFactor", "trbSpreadFactor",
                                              "tabSpeedDiff"};
    QTest::newRow("tabInfo") << 3 << QStringList{"memCredits", "tabSpeedDiff"};
  }
  // Tab visits the page control, then the lists, sliders and memo of the page shown.
  void tabOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, visits);
    window_->Get<QTabWidget>(Control::tabSpeedDiff)->setCurrentIndex(page);
    window_->Get<QTabWidget>(Control::tabSpeedDiff)->tabBar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(*window_), QStringLiteral("tabSpeedDiff"));
    QStringList seen;
    for (qsizetype i = 0; i < visits.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << FocusName(*window_);
    }
    QCOMPARE(seen, visits);
    window_->Get<QTabWidget>(Control::tabSpeedDiff)->setCurrentIndex(0);
  }

  void noFocusControls() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{window_->Get<QToolButton>(Control::SpeedButton1),
                                         window_->Get<QToolButton>(Control::SpeedButton2),
                                         window_->Get<QWidget>(Control::StaticText5),
                                         window_->Get<QWidget>(Control::pnlSpecialContents),
                                         window_->Get<QWidget>(Control::Label1),
                                         window_->Get<CaptionLabel>(Control::txtProgInfo)}) {
      QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(window_->Get<QToolButton>(Control::SpeedButton1)->autoRaise());
  }

  void flags_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("German black top") << true << QPoint(5, 0) << QColor(0, 0, 0);
    QTest::newRow("German black row 7") << true << QPoint(29, 6) << QColor(0, 0, 0);
    QTest::newRow("German red row 8") << true << QPoint(0, 7) << QColor(255, 0, 0);
    QTest::newRow("German red row 13") << true << QPoint(10, 12) << QColor(255, 0, 0);
    QTest::newRow("German gold row 14") << true << QPoint(3, 13) << QColor(255, 204, 0);
    QTest::newRow("German gold row 20") << true << QPoint(3, 19) << QColor(255, 204, 0);
    QTest::newRow("German white row 21") << true << QPoint(3, 20) << QColor(255, 255, 255);
    QTest::newRow("UK red upright") << false << QPoint(14, 2) << QColor(255, 0, 0);
    QTest::newRow("UK red across") << false << QPoint(3, 10) << QColor(255, 0, 0);
    QTest::newRow("UK white edge") << false << QPoint(12, 2) << QColor(255, 255, 255);
    QTest::newRow("UK blue field") << false << QPoint(9, 1) << QColor(0, 0, 85);
    QTest::newRow("UK white row 21") << false << QPoint(20, 20) << QColor(255, 255, 255);
  }
  void flags() {
    QFETCH(bool, german);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage picture = ui::FlagImage(german ? Control::SpeedButton1 : Control::SpeedButton2);
    QCOMPARE(picture.size(), QSize(30, 21));
    QCOMPARE(picture.pixelColor(pixel), colour);
    // The bottom-left colour is see-through everywhere it occurs.
    const QImage shown = ui::WithTransparentBottomLeft(picture).toImage();
    QCOMPARE(shown.pixelColor(pixel).alpha() == 0, colour == QColor(255, 255, 255));
  }
};

RIVALKIT_QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
