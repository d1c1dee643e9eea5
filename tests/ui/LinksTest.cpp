/*
 * Checks the two links of the main window: what a click hands to the desktop, and how the partner
 * link looks with and without the mouse over it. The recording desktop notes an opened link as
 * "open " and its target, so nothing leaves the test. Tests act on the window through real clicks,
 * direct calls or events sent to the label.
 */
#include <QEnterEvent>
#include <QTest>

#include "ui/CaptionLabel.h"
#include "GameFolders.h"
#include "WindowTestSupport.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::ui::CaptionLabel;
using rivalkit::ui::TfrmMain;

class LinksTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and each data row, so that no case starts from
  // strings an earlier one changed.
  void init() { ResetProgramStrings(); }

  void opens_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opened");
    QTest::newRow("mail address opens the mail link") << "lblMail"
                                                      << "open mailto:rivalkit@example.org";
    QTest::newRow("partner address opens itself") << "lblURL"
                                                  << "open http://example.org";
  }
  // A click hands the link to the desktop; the mail link comes from the hidden
  // lblMailLink, not from the address shown.
  void opens() {
    QFETCH(QString, label);
    QFETCH(QString, opened);
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.show();
    // The labels stand on the info page, which has to be the current one for a click on them.
    window.tabSpeedDiff->setCurrentWidget(window.tabInfo);
    QTest::mouseClick(window.findChild<CaptionLabel*>(label), Qt::LeftButton);
    QCOMPARE(Calls(desktop), QStringList{opened});
  }

  void mailLinkFollowsItsOwnCaption() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    window.lblMailLink->setText(QStringLiteral("mailto:other@example.org"));
    // Called directly, so the window need not be shown.
    window.lblMailClick();
    QCOMPARE(Calls(desktop), QStringList{"open mailto:other@example.org"});
  }

  // The partner address turns red under the mouse and blue again when it leaves.
  void partnerLinkColour() {
    ScratchFolder folder;
    WriteGameFiles(kGoodAiRacers, kGoodRacetune);
    RecordingDesktop desktop;
    TfrmMain window(desktop);
    CaptionLabel* link = window.lblURL;
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // The event is sent by hand, which keeps the test independent of where the real mouse pointer
    // is.
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(window.lblMail->font().underline());
    QCOMPARE(window.lblMail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // isVisibleTo asks whether the link would show if the window did, so it also answers for a
    // window that was never shown.
    QVERIFY(!link->isVisibleTo(&window));
  }
};

QTEST_MAIN(LinksTest)
#include "LinksTest.moc"
