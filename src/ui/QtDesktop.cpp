#include "ui/QtDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <utility>

#include "ui/Cp1252.h"
#include "window/texts/AddedTexts.h"

namespace rivalkit::ui {

namespace {

// The buttons a box of ours may have, named in its language rather than the toolkit's,
// which follows the desktop's.
void NameButtons(QMessageBox& box, window::WindowLanguage language) {
  using window::AddedText;
  const std::pair<QMessageBox::StandardButton, AddedText> names[] = {
      {QMessageBox::Yes, AddedText::ButtonYes},
      {QMessageBox::No, AddedText::ButtonNo},
      {QMessageBox::Retry, AddedText::ButtonRetry},
      {QMessageBox::Cancel, AddedText::ButtonCancel}};
  for (const auto& [button, name] : names) {
    if (QAbstractButton* shown = box.button(button)) {
      shown->setText(FromCp1252(window::Said(name, language)));
    }
  }
}

int ShowBox(QWidget* owner, QMessageBox::Icon icon, std::string_view caption, std::string_view text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            window::WindowLanguage language = window::kStartLanguage) {
  QMessageBox box(icon, FromCp1252(caption), FromCp1252(text), buttons, owner);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  NameButtons(box, language);
  box.setTextFormat(Qt::PlainText);
  // A path in a box is there to be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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

bool QtDesktop::AskYesNo(std::string_view text, std::string_view caption,
                         window::WindowLanguage language) {
  return ShowBox(owner_, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No, language) == QMessageBox::Yes;
}

bool AskRetryOrCancel(std::string_view text, std::string_view caption,
                      window::WindowLanguage language) {
  return ShowBox(nullptr, QMessageBox::Question, caption, text,
                 QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
                 language) == QMessageBox::Retry;
}

void QtDesktop::RequestQuit() {
  // exit() rather than quit(): quit() would close the windows first, and closing the
  // main window saves. It ends a loop that runs; a later loop sees the flag.
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

std::optional<std::filesystem::path> QtDesktop::ChooseAnotherGameFolder(
    window::WindowLanguage language) {
  return chooser_ ? chooser_(language) : std::nullopt;
}

void QtDesktop::OpenWindowOn(const std::filesystem::path& folder, window::WindowLanguage language) {
  // The same process opens it once this window's loop has ended: this window ends without
  // a close, its save made.
  next_ = window::NextWindow{folder, language};
  RequestQuit();
}

std::optional<window::NextWindow> QtDesktop::TakeNextWindow() {
  std::optional<window::NextWindow> next = std::move(next_);
  next_.reset();
  if (next) quitRequested_ = false;
  return next;
}

int QtDesktop::Exec() {
  if (quitRequested_) return 0;
  return QApplication::exec();
}

void QtDesktop::OpenLink(std::string_view target) {
  // The result is of no interest: a link that does not open is not worth a box.
  QDesktopServices::openUrl(QUrl(FromCp1252(target), QUrl::TolerantMode));
}

bool QtDesktop::OpenFolder(const std::filesystem::path& folder) {
  // xdg-open, as Qt's own opening does, but its answer heard: it fails (status 3, 4) where no
  // file manager is set up, which Qt would take for success. As a file address, so that
  // nothing in the folder's name is read as an option.
  auto* opener = new QProcess;
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments(
      {QUrl::fromLocalFile(QFile::decodeName(folder.native().c_str())).toString()});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start();
  if (!opener->waitForStarted()) {
    delete opener;
    return false;
  }
  if (!opener->waitForFinished(5000)) {
    // Not answered within a few seconds: a file manager that opened and stays, ending
    // on its own.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  delete opener;
  return opened;
}

bool QtDesktop::CopyText(std::string_view utf8) {
  // Qt owns the clipboard's text from here and hands it out when asked: nothing to wait for.
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  return true;
}

std::optional<std::string> QtDesktop::PastedText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

namespace {

std::optional<std::filesystem::path> ChooseTuningFile(QWidget* owner, bool saving,
                                                      std::string_view title,
                                                      std::string_view kind) {
  // Qt's own dialog, in the window's look; the toolkit's buttons follow the system.
  QFileDialog dialog(owner, FromCp1252(title), QDir::homePath(),
                     FromCp1252(kind) + QStringLiteral(" (*.tuning)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (saving) dialog.setDefaultSuffix(QStringLiteral("tuning"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtDesktop::ChooseFileToSave(std::string_view title,
                                                                 std::string_view kind) {
  return ChooseTuningFile(owner_, true, title, kind);
}

std::optional<std::filesystem::path> QtDesktop::ChooseFileToOpen(std::string_view title,
                                                                 std::string_view kind) {
  return ChooseTuningFile(owner_, false, title, kind);
}

}  // namespace rivalkit::ui
