#include <QTest>
#include <QToolButton>

#include "ApplicationMain.h"
#include "TextFit.h"
#include "WindowTestSupport.h"
#include "ui/CaptionLabel.h"
#include "ui/TrackBar.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::CaptionLabel;
using rivalkit::ui::MainWindow;

namespace {

std::string BundledLanguageFile() {
  return ReadBytes(std::filesystem::path(RIVALKIT_SOURCE_DIR) / "resources" / "rivalkit.ini");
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

// How texts from the language file look in the Qt window.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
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
  // drawn text is as wide as the plain text, and the list takes it as its name.
  void plainText() {
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini",
               "[English]\r\nstr01=Opponents\r\nstr05=" + value.toStdString() + "\r\n");
    StartedWindow started;
    auto& [desktop, window] = started;
    QTest::mouseClick(window.Get<QToolButton>(Control::SpeedButton2), Qt::LeftButton);
    auto* label = window.Get<CaptionLabel>(Control::Label1);
    QCOMPARE(label->text(), ui::FromCp1252(value.toStdString()));
    QCOMPARE(label->accessibleName(), shown);
    QCOMPARE(window.Widget(Control::cbxRacer)->accessibleName(), shown);
    const int drawnWidth = InkRight(label->grab().toImage()) + 1;
    const int plainWidth = label->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(std::abs(drawnWidth - plainWidth) <= 2,
             qPrintable(QStringLiteral("drawn %1, plain %2").arg(drawnWidth).arg(plainWidth)));
  }

  // Every English text fits its box at the window's scale.
  void englishFits() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    WriteBytes("rivalkit.ini", BundledLanguageFile());
    StartedWindow started;
    auto& [desktop, window] = started;
    for (Slider slider : {Slider::Traffic, Slider::Heli, Slider::Racer, Slider::SkillDiff,
                          Slider::SpreadFactor, Slider::DiffIntermediate}) {
      window.Behaviour().SetPosition(slider, DefinitionOf(slider).maximum);
    }
    QTest::mouseClick(window.Get<QToolButton>(Control::SpeedButton2), Qt::LeftButton);
    QCOMPARE(window.Get<QTabWidget>(Control::tabSpeedDiff)->tabText(0),
             QStringLiteral("Opponents"));
    for (const CaptionLabel* label : window.findChildren<CaptionLabel*>()) {
      if (label == window.Widget(Control::lblMailLink)) continue;
      QVERIFY2(FitsBox(*label), qPrintable(Describe(*label)));
    }
  }
};

RIVALKIT_QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
