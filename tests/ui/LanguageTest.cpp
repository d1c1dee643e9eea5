#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <map>

#include "ui/CaptionLabel.h"
#include "ui/CompletingComboBox.h"
#include "platform/qt/Cp1252.h"
#include "GameFolders.h"
#include "TextFit.h"
#include "ui/TrackBar.h"
#include "WindowTestSupport.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::TfrmMain;

namespace {

constexpr std::string_view kOnlyEnglishStr01 = "[English]\r\nstr01=Opponents\r\n";
const QString kFileNotFound = QStringLiteral("message Error: File not found: rivalkit.ini");
const QString kErrorsInFile = QStringLiteral("message Error: Errors in rivalkit.ini");

std::string BundledLanguageFile() {
  return ReadBytes(std::filesystem::path(RIVALKIT_SOURCE_DIR) / "resources" / "rivalkit.ini");
}

// Everything the language may touch: the four tab captions and every label's text.
std::map<QString, QString> WindowTexts(const TfrmMain& window) {
  std::map<QString, QString> texts;
  for (int i = 0; i < window.tabSpeedDiff->count(); ++i) {
    texts[QStringLiteral("tab %1").arg(i)] = window.tabSpeedDiff->tabText(i);
  }
  for (const CaptionLabel* label : window.findChildren<CaptionLabel*>()) {
    texts[label->objectName()] = label->text();
  }
  return texts;
}

// The 26 switched texts in the order of their keys, as the window shows them now.
QStringList SwitchedTexts(const TfrmMain& window) {
  QStringList texts;
  for (int i = 0; i < 4; ++i) texts << window.tabSpeedDiff->tabText(i);
  for (const CaptionLabel* label :
       {window.Label1,         window.Label2,          window.Label3,
        window.StaticText5,    window.lblTraffic,      window.lblHeli,
        window.StaticText7,    window.lblRacer,        window.lblCop,
        window.StaticText1,    window.lblDiffBeginner, window.lblDiffIntermediate,
        window.StaticText4,    window.lblSkillDiff,    window.StaticText6,
        window.lblClassFactor, window.StaticText8,     window.lblSpreadFactor,
        window.StaticText9,    window.lblLapFactor,    window.StaticText10,
        window.StaticText3}) {
    texts << label->text();
  }
  return texts;
}

QString Text(const TfrmMain& window, const QString& name) {
  if (name.startsWith(QStringLiteral("tab "))) {
    return window.tabSpeedDiff->tabText(name.mid(4).toInt());
  }
  return window.findChild<CaptionLabel*>(name)->text();
}

// The right-most column of the picture that differs from its top-left pixel.
int InkRight(const QImage& picture) {
  const QRgb background = picture.pixel(0, 0);
  for (int x = picture.width() - 1; x >= 0; --x) {
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixel(x, y) != background) return x;
    }
  }
  return -1;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetProgramStrings(); }

  void englishWithOnlyFirstKey_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first tab from the file") << "tab 0"
                                             << "Opponents";
    QTest::newRow("other tabs empty") << "tab 3"
                                      << "";
    QTest::newRow("label empty") << "Label2"
                                 << "";
    QTest::newRow("help text empty") << "StaticText9"
                                     << "";
    QTest::newRow("questions line empty") << "StaticText3"
                                          << "";
    QTest::newRow("traffic: blank, value, unit") << "lblTraffic"
                                                 << " 35 mp/h";
    QTest::newRow("helicopter") << "lblHeli"
                                << " 230 mp/h";
    QTest::newRow("race factor") << "lblRacer"
                                 << " 97";
    QTest::newRow("skill spread keeps percent") << "lblSkillDiff"
                                                << " 10 %";
    QTest::newRow("spread factor") << "lblSpreadFactor"
                                   << " 100";
    QTest::newRow("lap factor keeps its prefix") << "lblLapFactor"
                                                 << "Close Lap Factor :  0";
    QTest::newRow("heading not switched") << "txtProgInfo"
                                          << "Rivalkit 1.20";
    QTest::newRow("mail not switched") << "lblMail"
                                       << "rivalkit@example.org";
    QTest::newRow("mail link not switched") << "lblMailLink"
                                            << "mailto:rivalkit@example.org";
    QTest::newRow("partner link not switched") << "lblURL"
                                               << "http://example.org";
    QTest::newRow("partner notice not switched") << "lblSpecialInfo"
                                                 << "SpecialEdition for Example Racing";
  }
  // The English flag on a file with nothing but the first key: the first tab reads the
  // file, every other switched text is empty, the value labels keep their numbers.
  void englishWithOnlyFirstKey() {
    QFETCH(QString, control);
    QFETCH(QString, shown);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", kOnlyEnglishStr01);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{});
    QCOMPARE(Text(window, control), shown);
  }

  void englishWithOnlyFirstKeyEmptiesFifteen() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", kOnlyEnglishStr01);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.SpeedButton1Click(window.SpeedButton2);
    const QStringList texts = SwitchedTexts(window);
    QCOMPARE(texts.count(QString()), 15);
    QCOMPARE(texts.first(), QStringLiteral("Opponents"));
  }

  void refusedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("german");
    QTest::newRow("German flag, only an English section")
        << QByteArray(kOnlyEnglishStr01.data()) << true;
    QTest::newRow("English flag, empty first key")
        << QByteArray("[English]\r\nstr01=\r\nstr02=Difficulty\r\n") << false;
    QTest::newRow("German flag, empty file") << QByteArray() << true;
  }
  // A section without "str01": only the error box, and nothing of the window changes.
  void refusedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(bool, german);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", file.toStdString());
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    const auto before = WindowTexts(window);
    QTest::mouseClick(german ? window.SpeedButton1 : window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{kErrorsInFile});
    QVERIFY(WindowTexts(window) == before);
    QCOMPARE(ui::CaptionPrefixes, ui::BuiltInCaptionPrefixes());
  }

  void missingFile_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("German flag") << true;
    QTest::newRow("English flag") << false;
  }
  // No language file: one box, no quit request; texts and the player's settings stay,
  // and closing still saves them.
  void missingFile() {
    QFETCH(bool, german);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    window.SetPosition(Slider::Racer, 105);
    window.cbxPerp->SetListText(QStringLiteral("timid"));
    const auto before = WindowTexts(window);
    QTest::mouseClick(german ? window.SpeedButton1 : window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{kFileNotFound});
    QVERIFY(window.isVisible());
    QVERIFY(WindowTexts(window) == before);
    QCOMPARE(window.Position(Slider::Racer), 105);
    QCOMPARE(window.cbxPerp->currentText(), QStringLiteral("timid"));
    QVERIFY(window.close());
    QCOMPARE(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"),
             std::string("1.05"));
    QCOMPARE(ReadKey(".\\AI\\AIRacers.ini", "entity40", "attitude"), std::string("timid"));
  }

  // Each click reads the file anew; the same file twice leaves the window as once.
  void twoClicks() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", BundledLanguageFile());
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    const auto once = WindowTexts(window);
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QVERIFY(WindowTexts(window) == once);
    WriteBytes("rivalkit.ini", "[English]\r\nstr01=Rivals\r\nstr05=Changed\r\n");
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(window.tabSpeedDiff->tabText(0), QStringLiteral("Rivals"));
    QCOMPARE(window.Label1->text(), QStringLiteral("Changed"));
    QCOMPARE(Calls(desktop), QStringList{});
  }

  void plainText_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("double ampersand shows one")
        << QByteArray("Fahrer && Autos") << "Fahrer & Autos";
    QTest::newRow("single ampersand marks a key") << QByteArray("&Gegner") << "Gegner";
    QTest::newRow("markup stays text")
        << QByteArray("<b>x</b> und <i>y</i>") << "<b>x</b> und <i>y</i>";
    QTest::newRow("entity stays text") << QByteArray("a &amp;&amp; b") << "a amp;amp; b";
    QTest::newRow("Windows-1252 letters")
        << QByteArray("Fahrverhalten \xDC\x62\x65r \x80") << "Fahrverhalten Über €";
  }
  // Texts from the file are shown as plain text with the "&" rule, never as markup: the
  // drawn text is as wide as the plain text.
  void plainText() {
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini",
               "[English]\r\nstr01=Opponents\r\nstr05=" + value.toStdString() + "\r\n");
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(window.Label1->text(), qt::FromCp1252(value.toStdString()));
    QCOMPARE(ui::CaptionLabel::ShownText(window.Label1->text()), shown);
    QCOMPARE(window.cbxRacer->accessibleName(), shown);
    const int drawnWidth = InkRight(window.Label1->grab().toImage()) + 1;
    const int plainWidth = window.Label1->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(std::abs(drawnWidth - plainWidth) <= 2,
             qPrintable(QStringLiteral("drawn %1, plain %2").arg(drawnWidth).arg(plainWidth)));
  }

  // The bundled file: its German section is the built-in texts, so the German flag
  // restores the window; the value labels then use the file's prefixes.
  void bundledGermanRestores() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", BundledLanguageFile());
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    const QStringList builtIn = SwitchedTexts(window);
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QVERIFY(SwitchedTexts(window) != builtIn);
    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{});
    const auto& texts = ui::BuiltInLanguageTexts();
    const QStringList now = SwitchedTexts(window);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 13, 16, 18, 20, 22, 24, 25}) {
      QCOMPARE(now[i], texts[static_cast<size_t>(i)]);
    }
    QCOMPARE(window.lblTraffic->text(),
             QStringLiteral("Geschwindigkeit des Gegenverkehrs 35 mp/h"));
    QCOMPARE(window.lblRacer->text(),
             QStringLiteral("Geschwindigkeitsfaktor für normale Rennen  97"));
    QCOMPARE(window.lblLapFactor->text(), QStringLiteral("Close Lap Factor :  0"));
  }

  void bundledFile() {
    ScratchFolder folder;
    const std::string bytes = BundledLanguageFile();
    QVERIFY(!bytes.empty());
    WriteBytes("rivalkit.ini", bytes);
    // Windows line ends throughout, and the German letters as single bytes.
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') QVERIFY(i > 0 && bytes[i - 1] == '\r');
    }
    QVERIFY(bytes.find("zur\xFC"
                       "ckhaltend") != std::string::npos);
    ProfileFile file(".\\rivalkit.ini");
    for (size_t i = 0; i < ui::kLanguageTextCount; ++i) {
      const std::string key = qt::ToCp1252(ui::LanguageKey(i));
      QCOMPARE(qt::FromCp1252(file.ReadString("Deutsch", key, "<missing>")),
               ui::BuiltInLanguageTexts()[i]);
      QVERIFY2(!file.ReadString("English", key, "").empty(), key.c_str());
    }
  }

  // Every English text fits its box at the window's scale.
  void englishFits() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", BundledLanguageFile());
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    for (Slider slider : {Slider::Traffic, Slider::Heli, Slider::Racer, Slider::SkillDiff,
                          Slider::SpreadFactor, Slider::DiffIntermediate}) {
      window.SetPosition(slider, DefinitionOf(slider).maximum);
    }
    QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
    QCOMPARE(window.tabSpeedDiff->tabText(0), QStringLiteral("Opponents"));
    for (const CaptionLabel* label : window.findChildren<CaptionLabel*>()) {
      if (label == window.lblMailLink) continue;
      QVERIFY2(FitsBox(*label), qPrintable(Describe(*label)));
    }
  }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
