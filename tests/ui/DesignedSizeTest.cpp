#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <map>

#include "ApplicationMain.h"
#include "WindowTestSupport.h"
#include "support/GameFolder.h"
#include "window/DesignScale.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::MainWindow;

// The window's size at the densities it is designed for. ctest runs this once with
// QT_FONT_DPI=96 and once with 120, both without Qt's own scaling.
class DesignedSizeTest : public QObject {
  Q_OBJECT

 private slots:
  // The client area, and a window font whose "0" is as high as the classic face's.
  void windowAtScreenDensity() {
    const std::map<int, QSize> designed = {{96, QSize(550, 388)}, {120, QSize(677, 478)}};
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const auto expected = designed.find(dpi);
    if (expected == designed.end())
      QFAIL(qPrintable(QStringLiteral("run at 96 or 120 dpi, not %1").arg(dpi)));

    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    StartedWindow started;
    auto& [desktop, window] = started;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), expected->second);
    QCOMPARE(window.contentsRect().size(), expected->second);

    const int classic = window::ClassicLineHeight(dpi);
    QCOMPARE(window.Scale().LineHeight(), classic);
    const QFontMetrics metrics(window.font());
    qInfo("%d dpi: %s %d px, stretch %d, line height %d", dpi,
          qPrintable(QFontInfo(window.font()).family()), window.font().pixelSize(),
          window.font().stretch(), metrics.height());
    // Fonts come in whole pixels: the largest size whose line does not pass the
    // classic face's.
    QVERIFY(metrics.height() <= classic);
    QFont larger = window.font();
    larger.setPixelSize(window.font().pixelSize() + 1);
    QVERIFY(QFontMetrics(larger).height() > classic);
  }
};

RIVALKIT_QTEST_MAIN(DesignedSizeTest)
#include "DesignedSizeTest.moc"
