#pragma once

#include <QApplication>
#include <QTest>

#include "ui/ApplicationSetUp.h"

// As QTEST_MAIN, but with the application as the program sets it up: the screen's real
// density (QTEST_MAIN would hold every style metric at 96 dpi) and the classic style.
#define RIVALKIT_QTEST_MAIN(TestObject)     \
  int main(int argc, char* argv[]) {        \
    rivalkit::ui::BeforeTheApplication();   \
    QApplication app(argc, argv);           \
    rivalkit::ui::AfterTheApplication();    \
    TestObject test;                        \
    QTEST_SET_MAIN_SOURCE_PATH              \
    return QTest::qExec(&test, argc, argv); \
  }
