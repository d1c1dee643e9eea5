#include <QTest>

#include "platform/qt/Cp1252.h"

using rivalkit::qt::FromCp1252;
using rivalkit::qt::ToCp1252;

class Cp1252Test : public QObject {
  Q_OBJECT

 private slots:
  void bothWays_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("plain letter") << 0x41 << 0x41;
    QTest::newRow("euro sign") << 0x80 << 0x20AC;
    QTest::newRow("low double quote") << 0x84 << 0x201E;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("y with diaeresis") << 0x9F << 0x0178;
    QTest::newRow("unassigned 0x81") << 0x81 << 0x0081;
    QTest::newRow("a umlaut") << 0xE4 << 0x00E4;
    QTest::newRow("capital U umlaut") << 0xDC << 0x00DC;
    QTest::newRow("sharp s") << 0xDF << 0x00DF;
    QTest::newRow("copyright") << 0xA9 << 0x00A9;
  }
  void bothWays() {
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const std::string bytes(1, static_cast<char>(byte));
    const QString text = FromCp1252(bytes);
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.at(0).unicode(), unicode);
    QCOMPARE(ToCp1252(text), bytes);
  }

  void unmappable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CJK character") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
    QTest::newRow("outside the basic plane is one mark")
        << QString::fromUcs4(U"x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("Greek letter") << QStringLiteral("\u03A9") << QByteArray("?");
  }
  void unmappable() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ToCp1252(text)), bytes);
  }

  void germanSentence() {
    const std::string bytes = "Gegnerverhalten konnte nicht ge\xE4ndert werden!";
    QCOMPARE(FromCp1252(bytes), QStringLiteral("Gegnerverhalten konnte nicht geändert werden!"));
  }
};

QTEST_MAIN(Cp1252Test)
#include "Cp1252Test.moc"
