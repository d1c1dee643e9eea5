/*
 * Follows the main window through its life: the game folder check and loading in the constructor,
 * the captions built on showing and on first activation, and the saving pass on closing. Each test
 * sets up its own folder, files and desktop before it constructs a window, and compares what the
 * desktop recorded and what the files then hold. The order of declaration matters, since the
 * locals are destroyed in reverse: window first, folder last.
 */
#include <QCloseEvent>
#include <QTest>

#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "GameFolders.h"
#include "platform/qt/QtDesktop.h"
#include "ui/TrackBar.h"
#include "WindowTestSupport.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::TfrmMain;

namespace {

// The missing-files message in the form in which Calls() lists it, as one string.
const QString kNotInGameFolder = QStringLiteral(
    "message Fehler / Error: Kopieren Sie dieses Tool in Ihr NfS HP2 Verzeichnis / Please copy "
    "this tool into your NfS HP2 directory!");

}  // namespace

// Keeps no members, so the tests share no window and can be run singly or in any order.
class WindowLifecycleTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test function and every data row, so the reset comes ahead of
  // each window made here.
  void init() { ResetProgramStrings(); }

  // Covers the four combinations of the two files. One missing file is enough to fail the check,
  // and the message has to come before the quit request.
  void gameFolderCheck_data() {
    QTest::addColumn<bool>("aiRacers");
    QTest::addColumn<bool>("racetune");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("no game files") << false << false << QStringList{kNotInGameFolder, "quit"};
    QTest::newRow("only AIRacers.ini") << true << false << QStringList{kNotInGameFolder, "quit"};
    QTest::newRow("only racetune.ini") << false << true << QStringList{kNotInGameFolder, "quit"};
    QTest::newRow("both present") << true << true << QStringList{};
  }
  // A failed check shows its box and asks to quit; the window is then destroyed
  // without a close, and nothing in the folder is created or changed.
  void gameFolderCheck() {
    QFETCH(bool, aiRacers);
    QFETCH(bool, racetune);
    QFETCH(QStringList, calls);
    ScratchFolder folder;
    if (aiRacers) WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
    if (racetune) WriteBytes("AI/racetune.ini", kGoodRacetune);
    // Taken after the files are written, so that any difference later on is the window's doing.
    const auto before = FolderSnapshot();
    RecordingDesktop desktop;
    {
      // The inner block ends the window's life before the folder is compared, so anything written
      // on destruction would be noticed too.
      TfrmMain window(desktop);
      // Compared before show(), which proves that the check belongs to the constructor.
      QCOMPARE(Calls(desktop), calls);
      window.show();
    }
    QCOMPARE(FolderSnapshot(), before);
  }

  // Creation: the caption goes to the heading, the check runs, then loading, whose
  // conversion error comes after the quit request.
  void creationOrder() {
    ScratchFolder folder;
    // Leaves AIRacers.ini out, which fails the folder check, and gives a value that is no number,
    // which fails in loading. Both then show up in one list of calls.
    WriteBytes("AI/racetune.ini", "[Advanced]\r\nRacer.OverallSpeedFactor=abc\r\n");
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    QCOMPARE(Calls(desktop),
             (QStringList{kNotInGameFolder, "quit", "error: 'abc' is not a valid integer value"}));
    QCOMPARE(window.txtProgInfo->text(), QStringLiteral("Rivalkit 1.20"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rivalkit 1.20"));
    // Loading went on past the missing file and the bad value.
    QCOMPARE(window.Position(Slider::Heli), 230);
    // The text abc cannot be converted, so Racer stays at 70; the values for Heli and Cop are not
    // in the folder at all.
    QCOMPARE(window.Position(Slider::Racer), 70);
    QCOMPARE(window.Position(Slider::Cop), 93);
  }

  void loadedValues() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    // The expected values mirror the contents of kGoodAiRacers and kGoodRacetune and have to
    // change with them.
    QCOMPARE(window.cbxRacer->currentText(), QStringLiteral("neutral"));
    QCOMPARE(window.cbxPerp->currentText(), QStringLiteral("angry"));
    QCOMPARE(window.cbxTraffic->currentText(), QStringLiteral("neutralneutral"));
    QCOMPARE(window.trbTraffic->value(), 35);
    QCOMPARE(window.trbRacer->value(), 97);
    QCOMPARE(window.trbDiffBeginner->value(), 17);
    QCOMPARE(window.trbDiffIntermediate->value(), 7);
  }

  void closeWrites_data() {
    // The slider is carried as an int and cast back in the test, which spares registering the enum
    // as a Qt meta type.
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    // Factors are slider positions in hundredths: 105 is written as 1.05.
    QTest::newRow("race factor") << int(Slider::Racer) << 105 << ".\\AI\\racetune.ini"
                                 << "Advanced"
                                 << "Racer.OverallSpeedFactor"
                                 << "1.05";
    // The cop factor of 93 less the beginner difference of 17, the value loadedValues() finds for
    // the same files, gives 76, written as 0.76.
    QTest::newRow("cop beginner follows cop factor")
        << int(Slider::Cop) << 93 << ".\\AI\\racetune.ini"
        << "Beginner_CopMode"
        << "Racer.OverallSpeedFactor"
        << "0.76";
    // Speeds of this key are written unscaled, with one decimal and a trailing f: 250 becomes
    // 250.0f.
    QTest::newRow("helicopter") << int(Slider::Heli) << 250 << ".\\AI\\AIRacers.ini"
                                << "entity35"
                                << "maxspeed"
                                << "250.0f";
    // A position of 900 ends up in the file as 200.
    QTest::newRow("traffic speed clamped") << int(Slider::Traffic) << 900 << ".\\AI\\AIRacers.ini"
                                           << "entity13"
                                           << "speed"
                                           << "200";
    QTest::newRow("spread into both keys")
        << int(Slider::SpreadFactor) << 45 << ".\\AI\\racetune.ini"
        << "Intermediate_CopMode"
        << "Racer.Glue.spread_behind"
        << "0.45";
  }
  // Closing runs the saving pass: the window's values land in the game files.
  void closeWrites() {
    QFETCH(int, slider);
    QFETCH(int, position);
    QFETCH(QString, path);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, written);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    window.SetPosition(static_cast<Slider>(slider), position);
    // Set in every row, so that each one also checks a list's text next to its slider, at the last
    // line of the test.
    window.cbxTraffic->SetListText(QStringLiteral("timid"));
    // close() returns true when the window accepts the close event, so the saving pass has ended
    // without an error by then.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(Calls(desktop), QStringList{});
    QCOMPARE(QString::fromStdString(
                 ReadKey(path.toStdString(), section.toStdString(), key.toStdString())),
             written);
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), std::string("timid"));
  }

  // A racetune.ini that cannot be written: AIRacers.ini is written, the error box names
  // racetune.ini, the window stays open; a second close after the file is freed saves.
  void closeErrorKeepsWindow() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    namespace fs = std::filesystem;
    const fs::perms writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Takes away the write permission of owner, group and others. A root user on Unix can write
    // regardless, so the test needs an ordinary account.
    fs::permissions("AI/racetune.ini", writeBits, fs::perm_options::remove);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    window.SetPosition(Slider::Heli, 111);
    window.SetPosition(Slider::Racer, 101);

    // A failed save makes the window refuse the close event, and close() returns false.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(Calls(desktop), QStringList{"error: Unable to write to .\\AI\\racetune.ini"});
    // AIRacers.ini already holds the new 111 although the close failed: what was saved before the
    // error stays saved.
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), std::string("111.0f"));
    // The locked file keeps its old bytes in full.
    QCOMPARE(ReadBytes("AI/racetune.ini"), std::string(kGoodRacetune));

    fs::permissions("AI/racetune.ini", fs::perms::owner_write, fs::perm_options::add);
    QVERIFY(window.close());
    // The position 101 outlived the failed attempt and is saved now as 1.01.
    QCOMPARE(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"),
             std::string("1.01"));
  }

  // The desktop's quit request ends the event loop without closing the window, so the
  // saving pass never runs.
  void quitRequestEndsWithoutSaving() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    const auto before = FolderSnapshot();
    // Uses the real Qt desktop and not the recording one, because the event loop itself is under
    // test.
    rivalkit::qt::QtDesktop desktop(QString::fromLatin1(ui::kApplicationTitle));
    TfrmMain window(desktop);
    window.show();
    // An unsaved change, so that a saving pass would show up in the folder comparison.
    window.SetPosition(Slider::Racer, 120);
    QVERIFY(!desktop.QuitRequested());
    desktop.RequestQuit();
    QVERIFY(desktop.QuitRequested());
    // The request was made before the loop started, when a plain QCoreApplication::quit() has no
    // effect, so exec() returning shows that the desktop held on to it.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(FolderSnapshot(), before);
  }

  // Before the window is shown, a group that loading did not change keeps its built-in
  // captions; showing builds the factor captions, the first activation the speeds, and
  // a later activation nothing.
  void showThenActivation() {
    ScratchFolder folder;
    // The Advanced factor of 0.70 is position 70, where creationOrder() finds the slider without a
    // usable value, so loading does not move it.
    WriteGameFiles(
        "[entity13]\r\nspeed=10\r\n[entity35]\r\nmaxspeed=50.0f\r\n",
        "[Beginner]\r\nRacer.Glue.spread_ahead=0.70\r\nRacer.Glue.close_lap_factor=0.70\r\n"
        "Racer.ClassFactor=0.20\r\nRacer.SkillSpeedRange=0.20\r\nRacer.OverallSpeedFactor=0.50\r\n"
        "[Intermediate]\r\nRacer.OverallSpeedFactor=0.50\r\n"
        "[Advanced]\r\nRacer.OverallSpeedFactor=0.70\r\n"
        "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=1.20\r\n");
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    // Without a number at the end, these are still the captions the window was built with.
    QCOMPARE(window.lblTraffic->text(), QStringLiteral("Geschwindigkeit des Gegenverkehrs"));
    QCOMPARE(window.lblRacer->text(), QStringLiteral("Geschwindigkeitsfaktor für normale Rennen "));
    QCOMPARE(window.lblLapFactor->text(), QStringLiteral("Lap Faktor"));

    window.show();
    // Showing the window adds the position: 0.70 from the file appears as 70.
    QCOMPARE(window.lblRacer->text(),
             QStringLiteral("Geschwindigkeitsfaktor für normale Rennen :  70"));
    QCOMPARE(window.lblLapFactor->text(), QStringLiteral("Close Lap Factor :  70"));

    window.activateWindow();
    // Activation comes from the window system some time after the request, so the speed captions
    // may be read only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.lblTraffic->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs  10 mp/h"));
    QCOMPARE(window.lblHeli->text(),
             QStringLiteral("Maximalgeschwindigkeit des Polizeihubschraubers  50 mp/h"));

    // A text no handler would produce: if the next activation built the captions again, it would
    // be overwritten.
    window.lblTraffic->setText(QStringLiteral("marker"));
    // A second window has to take the activation away first, or activating the main window again
    // would bring no new event.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.lblTraffic->text(), QStringLiteral("marker"));
  }
};

QTEST_MAIN(WindowLifecycleTest)
#include "WindowLifecycleTest.moc"
