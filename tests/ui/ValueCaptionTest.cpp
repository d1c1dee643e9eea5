/*
 * Checks when the captions beside the sliders are rebuilt and what they then say. Most tests load
 * known game files, overwrite a caption with "marker", move a slider by assignment or by key, and
 * see whether the marker is gone. An assignment counts only if the clamped value is new, a key
 * press counts even at the end stop, and a change rebuilds the captions of its whole group.
 * Sliders travel through the data tables as int and are cast back to Slider in the test.
 */
#include <QTest>

#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "GameFolders.h"
#include "ui/TrackBar.h"
#include "WindowTestSupport.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::TfrmMain;

class ValueCaptionTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so the German captions expected below do not
  // depend on the case before.
  void init() { ResetProgramStrings(); }

  void captionAfterMove_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    // The files already load 35 here and 97 for the race factor. Assigning the same value rebuilds
    // nothing, so those rows check the caption that was there before the assignment.
    QTest::newRow("traffic, two blanks and unit")
        << int(Slider::Traffic) << 35 << "Geschwindigkeit des Gegenverkehrs  35 mp/h";
    QTest::newRow("helicopter at its top")
        << int(Slider::Heli) << 250 << "Maximalgeschwindigkeit des Polizeihubschraubers  250 mp/h";
    QTest::newRow("race factor") << int(Slider::Racer) << 97
                                 << "Geschwindigkeitsfaktor für normale Rennen :  97";
    QTest::newRow("cop factor") << int(Slider::Cop) << 88
                                << "Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus :  88";
    QTest::newRow("beginner difference")
        << int(Slider::DiffBeginner) << 17 << "Faktordifferenz zum Anfängermodus :  17";
    QTest::newRow("intermediate difference")
        << int(Slider::DiffIntermediate) << 7 << "Faktordifferenz zum Fortgeschrittenenmodus :  7";
    QTest::newRow("skill spread in percent")
        << int(Slider::SkillDiff) << 10
        << "Geschwindigkeitsunterschied zwischen KI-Fahrern :  10 %";
    QTest::newRow("class factor") << int(Slider::ClassFactor) << 5
                                  << "Geschwindigkeitsfaktor Fahrzeugklassen :  5";
    QTest::newRow("lap factor at zero") << int(Slider::LapFactor) << 0 << "Close Lap Factor :  0";
    // The slider ends at 100, so 140 is cut to 100 and the caption shows the cut value.
    QTest::newRow("spread factor clamped")
        << int(Slider::SpreadFactor) << 140 << "Rundenzeitdifferenzfaktor :  100";
  }
  void captionAfterMove() {
    QFETCH(int, slider);
    QFETCH(int, position);
    QFETCH(QString, caption);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    window.SetPosition(static_cast<Slider>(slider), position);
    QCOMPARE(window.ValueLabelOf(static_cast<Slider>(slider))->text(), caption);
  }

  // A change rebuilds every caption of its group and none of the other group.
  void groupsRebuildTogether() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    for (size_t i = 0; i < kSliderDefinitions.size(); ++i) {
      // Each index is cast to a Slider, so the enum's values must run from zero without gaps, as
      // the table does.
      window.ValueLabelOf(static_cast<Slider>(i))->setText(QStringLiteral("marker"));
    }
    // Heli and traffic form one group: the traffic caption comes back with its unchanged 35, while
    // the race factor keeps its marker.
    window.SetPosition(Slider::Heli, 250);
    QCOMPARE(window.lblTraffic->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs  35 mp/h"));
    QCOMPARE(window.lblRacer->text(), QStringLiteral("marker"));
    // The lap factor belongs to the other group. Its change rebuilds the captions of the spread
    // factor, still 100, and the cop factor, still 93.
    window.SetPosition(Slider::LapFactor, 3);
    QCOMPARE(window.lblSpreadFactor->text(), QStringLiteral("Rundenzeitdifferenzfaktor :  100"));
    QCOMPARE(window.lblCop->text(),
             QStringLiteral("Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus :  93"));
  }

  void slidersRule_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("same value") << int(Slider::Racer) << 97 << false;
    // 500 is cut to 100, the value the files loaded, so nothing changes and the marker stays.
    QTest::newRow("clamps to the value it has") << int(Slider::SpreadFactor) << 500 << false;
    QTest::newRow("new value") << int(Slider::Racer) << 98 << true;
    // 10 lies below the slider's range; the minimum it is cut to differs from the loaded 93, so
    // the caption is rebuilt.
    QTest::newRow("clamps to a new value") << int(Slider::Cop) << 10 << true;
  }
  // An assignment fires the change only when the clamped value differs.
  void slidersRule() {
    QFETCH(int, slider);
    QFETCH(int, assigned);
    QFETCH(bool, rebuilt);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    auto* label = window.ValueLabelOf(static_cast<Slider>(slider));
    label->setText(QStringLiteral("marker"));
    window.SetPosition(static_cast<Slider>(slider), assigned);
    QCOMPARE(label->text() != QStringLiteral("marker"), rebuilt);
  }

  void userMoves_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("arrow moves by one") << int(Slider::Racer) << 97 << int(Qt::Key_Right) << 98;
    QTest::newRow("page key moves by two") << int(Slider::Racer) << 97 << int(Qt::Key_PageUp) << 99;
    QTest::newRow("at the top the arrow still fires")
        << int(Slider::Heli) << 250 << int(Qt::Key_Right) << 250;
    QTest::newRow("at the bottom the page key still fires")
        << int(Slider::LapFactor) << 0 << int(Qt::Key_PageDown) << 0;
  }
  // A move by the user fires the change on every notification, even at the end stop.
  void userMoves() {
    QFETCH(int, slider);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    window.SetPosition(static_cast<Slider>(slider), start);
    auto* label = window.ValueLabelOf(static_cast<Slider>(slider));
    // Set after the starting position, whose own change may rebuild the caption; from here only
    // the key press can remove the marker.
    label->setText(QStringLiteral("marker"));
    QTest::keyClick(window.SliderOf(static_cast<Slider>(slider)), static_cast<Qt::Key>(key));
    QCOMPARE(window.Position(static_cast<Slider>(slider)), position);
    // Factor captions end with the number, as in ":  98"; speed captions have the unit after it,
    // as in "  250 mp/h", so there the number is looked for between blanks.
    QVERIFY(label->text().endsWith(QString::number(position)) ||
            label->text().contains(QStringLiteral(" %1 ").arg(position)));
  }

  // With empty files the helicopter moves to 230, so both speed captions exist before
  // the window is shown, although the traffic keeps 10.
  void emptyFilesBuildDuringLoading() {
    ScratchFolder folder;
    // Both files exist but hold no keys, so what shows afterwards comes from the program's own
    // fallbacks.
    WriteGameFiles("", "");
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    QCOMPARE(window.lblTraffic->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs  10 mp/h"));
    QCOMPARE(window.lblHeli->text(),
             QStringLiteral("Maximalgeschwindigkeit des Polizeihubschraubers  230 mp/h"));
    // With no attitude in the file, these two lists keep their control names as text.
    QCOMPARE(window.cbxRacer->currentText(), QStringLiteral("cbxRacer"));
    QCOMPARE(window.cbxPerp->currentText(), QStringLiteral("cbxPerp"));
    QCOMPARE(window.cbxTraffic->currentText(), QStringLiteral("neutralneutral"));
  }
};

QTEST_MAIN(ValueCaptionTest)
#include "ValueCaptionTest.moc"
