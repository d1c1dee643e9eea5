#include <exception>

#include "platform/Windows1252.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "window/EscapedErrors.h"
#include "window/MainWin.h"
#include "window/Version.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/SharingTexts.h"

namespace rivalkit::window {

// The values shared as a tuning: copied, pasted, saved to a file and opened from one.

void TfrmMain::ShowTuningNotice(std::string_view text) {
  desktop_.ShowMessage(text, Said(AddedText::TuningCaption, language_));
}

void TfrmMain::CopyValues() {
  if (!desktop_.CopyText(WriteTuning(*this, RIVALKIT_CAPTION_VERSION, session_.StillUnloaded()))) {
    ShowTuningNotice(Said(AddedText::ClipboardHeld, language_));
  }
}

void TfrmMain::PasteValues() {
  if (const std::optional<std::string> text = desktop_.PastedText()) ApplyTuningText(*text);
}

void TfrmMain::SaveValuesAs() {
  const auto file = desktop_.ChooseFileToSave(Said(AddedText::TuningSaveTitle, language_),
                                              Said(AddedText::TuningFileKind, language_));
  if (!file) return;
  if (!WriteTuningFile(gameFolder_, *file,
                       WriteTuning(*this, RIVALKIT_CAPTION_VERSION, session_.StillUnloaded()))) {
    ShowTuningNotice(Said(AddedText::TuningNotWritten, language_, {file->string()}));
  }
}

void TfrmMain::OpenTuningFile(const std::filesystem::path& file) {
  const TuningFileRead read = ReadTuningFile(file);
  switch (read.problem) {
    case TuningFileRead::Problem::None:
      ApplyTuningText(*read.bytes);
      return;
    case TuningFileRead::Problem::NotAFile:
      ShowTuningNotice(Said(AddedText::TuningNotAFile, language_, {file.string()}));
      return;
    case TuningFileRead::Problem::Unreadable:
      ShowTuningNotice(Said(AddedText::TuningUnreadable, language_, {file.string()}));
      return;
  }
}

void TfrmMain::ApplyTuningText(std::string_view tuning) {
  const TuningRead read = ReadTuning(tuning);
  if (!read.tuning) {
    ShowTuningNotice(TuningProblemShown(read.problem, language_));
    return;
  }
  // Set as the player sets them: each counts as a choice, and closing writes it.
  session_.Apply(*read.tuning);
  if (!read.tuning->unknownNames.empty()) {
    std::string names;
    for (const std::string& name : read.tuning->unknownNames) {
      names += (names.empty() ? "" : ", ") + name;
    }
    ShowTuningNotice(Said(AddedText::TuningUnknownNames, language_, {names}));
  }
}

}  // namespace rivalkit::window
