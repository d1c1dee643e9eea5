#include "ui/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "ui/Cp1252.h"

namespace rivalkit::ui {

namespace {

void ShowBox(QMessageBox::Icon icon, std::string_view caption, std::string_view text) {
  QMessageBox box(icon, FromCp1252(caption), FromCp1252(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtDesktop::ShowMessage(std::string_view text, std::string_view caption) {
  ShowBox(QMessageBox::NoIcon, caption, text);
}

void QtDesktop::ShowError(std::string_view text, std::string_view caption) {
  ShowBox(QMessageBox::Critical, caption, text);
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

}  // namespace rivalkit::ui
