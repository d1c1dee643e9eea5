#include "platform/qt/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <utility>

#include "platform/qt/Cp1252.h"
#include "platform/ErrorBoxText.h"

namespace rivalkit::qt {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QtDesktop::QtDesktop(QString applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}

void QtDesktop::ShowMessage(std::string_view text, std::string_view caption) {
  ShowBox(QMessageBox::NoIcon, FromCp1252(caption), FromCp1252(text));
}

void QtDesktop::ShowError(std::string_view text) {
  ShowBox(QMessageBox::Critical, applicationTitle_, FromCp1252(ErrorBoxText(text)));
}

void QtDesktop::RequestQuit() {
  // exit() rather than quit(): quit() would close the windows first, and closing the
  // main window saves. Queued, because the request may come before the loop runs.
  quitRequested_ = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void QtDesktop::OpenLink(std::string_view target) {
  // The result is of no interest: a link that does not open is not worth a box.
  QDesktopServices::openUrl(QUrl(FromCp1252(target), QUrl::TolerantMode));
}

}  // namespace rivalkit::qt
