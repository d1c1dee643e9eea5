#include "ui/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

#include "ui/Cp1252.h"

namespace rivalkit::ui {

namespace {

int ShowBox(QWidget* owner, QMessageBox::Icon icon, std::string_view caption, std::string_view text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  QMessageBox box(icon, FromCp1252(caption), FromCp1252(text), buttons, owner);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  box.setTextFormat(Qt::PlainText);
  if (owner) {
    // The window's classic look: its font and colours, and its style on every part,
    // since a style does not pass to children.
    box.setFont(owner->font());
    box.setPalette(owner->palette());
    box.setStyle(owner->style());
    for (QWidget* part : box.findChildren<QWidget*>()) part->setStyle(owner->style());
  }
  return box.exec();
}

}  // namespace

void QtDesktop::ShowMessage(std::string_view text, std::string_view caption) {
  ShowBox(owner_, QMessageBox::NoIcon, caption, text);
}

void QtDesktop::ShowError(std::string_view text, std::string_view caption) {
  ShowBox(owner_, QMessageBox::Critical, caption, text);
}

bool QtDesktop::AskYesNo(std::string_view text, std::string_view caption) {
  return ShowBox(owner_, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No) == QMessageBox::Yes;
}

void QtDesktop::RequestQuit() {
  // exit() rather than quit(): quit() would close the windows first, and closing the
  // main window saves. It ends a loop that runs; a later loop sees the flag.
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

int QtDesktop::Exec() {
  if (quitRequested_) return 0;
  return QApplication::exec();
}

void QtDesktop::OpenLink(std::string_view target) {
  // The result is of no interest: a link that does not open is not worth a box.
  QDesktopServices::openUrl(QUrl(FromCp1252(target), QUrl::TolerantMode));
}

void QtDesktop::OpenFolder(const std::filesystem::path& folder) {
  // As a file address, so that nothing in the folder's name is read as more than a name.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(folder.native().c_str())));
}

}  // namespace rivalkit::ui
