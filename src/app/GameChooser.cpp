#include "app/GameChooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

#include "ui/Cp1252.h"
#include "window/texts/AddedTexts.h"

using rivalkit::ui::FromCp1252;
using rivalkit::window::AddedText;
using rivalkit::window::Said;

namespace rivalkit::app {

namespace {

QString FromPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

std::string FoundWhereIn(const std::string& where, window::WindowLanguage language) {
  if (language == window::WindowLanguage::English) return where;
  // The finder's few words; the rest are names (Steam, Proton, Heroic) and paths.
  const std::pair<std::string_view, std::string_view> words[] = {
      {"default prefix", "Standard-Prefix"},
      {", library ", ", Bibliothek "},
      {"Games folder", "Ordner Games"}};
  std::string shown = where;
  for (const auto& [english, german] : words) {
    if (const size_t at = shown.find(english); at != std::string::npos) {
      shown.replace(at, english.size(), german);
    }
  }
  return shown;
}

window::GameChoice ChooseFoundGame(const std::vector<FoundGame>& found,
                                   window::WindowLanguage language,
                                   const std::filesystem::path& openNow) {
  QDialog dialog;
  // The window's language, German at its start, the buttons too.
  dialog.setWindowTitle(FromCp1252(Said(AddedText::ChooserTitle, language)));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(FromCp1252(Said(found.size() == 1 ? AddedText::ChooserOneGame
                                                             : AddedText::ChooserSeveralGames,
                                           language)),
                           &dialog);
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* list = new QListWidget(&dialog);
  list->setAccessibleName(label->text());
  for (const FoundGame& game : found) {
    std::error_code ec;
    const bool open =
        !openNow.empty() && (std::filesystem::equivalent(game.folder, openNow, ec) ||
                             game.folder.lexically_normal() == openNow.lexically_normal());
    QString where = QString::fromStdString(FoundWhereIn(game.where, language));
    if (open) where += QStringLiteral(" ") + FromCp1252(Said(AddedText::ChooserOpenNow, language));
    auto* item = new QListWidgetItem(where + QStringLiteral("\n    ") + FromPath(game.folder));
    item->setToolTip(FromPath(game.folder));
    list->addItem(item);
  }
  list->setCurrentRow(0);
  // Wide enough for the paths, but never wider than most of the screen: a long one then
  // scrolls, and shows whole in its tip.
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + 40, screenWidth * 3 / 4));
  list->setTextElideMode(Qt::ElideMiddle);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* open = buttons->addButton(FromCp1252(Said(AddedText::ChooserOpen, language)),
                                         QDialogButtonBox::AcceptRole);
  QPushButton* another = buttons->addButton(
      FromCp1252(Said(AddedText::ChooserAnotherFolder, language)), QDialogButtonBox::ActionRole);
  buttons->addButton(FromCp1252(Said(AddedText::ButtonCancel, language)),
                     QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  open->setDefault(true);
  window::GameChoice choice;
  QObject::connect(open, &QPushButton::clicked, &dialog, [&] {
    choice = {window::GameChoice::Kind::Game,
              found.at(static_cast<size_t>(list->currentRow())).folder};
    dialog.accept();
  });
  QObject::connect(list, &QListWidget::itemActivated, open, &QPushButton::click);
  QObject::connect(another, &QPushButton::clicked, &dialog, [&] {
    choice = {window::GameChoice::Kind::AnotherFolder, {}};
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  dialog.exec();
  return choice;
}

std::optional<std::filesystem::path> ChooseGameFolderDialog(const std::filesystem::path& startAt,
                                                            window::WindowLanguage language) {
  std::error_code ec;
  std::filesystem::path start = startAt;
  while (!start.empty() && !std::filesystem::is_directory(start, ec) &&
         start != start.parent_path()) {
    start = start.parent_path();
  }
  QFileDialog dialog(nullptr, FromCp1252(Said(AddedText::FolderDialogTitle, language)),
                     start.empty() ? QDir::homePath() : FromPath(start));
  dialog.setFileMode(QFileDialog::Directory);
  // Qt's own dialog: the desktop's may hide the prefixes' hidden folders.
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Drives);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace rivalkit::app
