#include "window/GoingBack.h"

#include "window/CloseWithoutSaving.h"
#include "window/EscapedErrors.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/ErrorBoxText.h"
#include "window/texts/KeptSetTexts.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::window {

std::string_view MenuText(MenuCommand command, WindowLanguage language) {
  switch (command) {
    case MenuCommand::ValuesAtOpening:
      return Said(AddedText::MenuValuesAtOpening, language);
    case MenuCommand::StandardValues:
      return Said(AddedText::MenuStandardValues, language);
    case MenuCommand::KeptSet:
      return Said(AddedText::MenuKeptSet, language);
    case MenuCommand::OpenGameFolder:
      return Said(AddedText::MenuOpenGameFolder, language);
    case MenuCommand::OpenAnotherGameFolder:
      return Said(AddedText::MenuOpenAnotherGameFolder, language);
    case MenuCommand::CopyValues:
      return Said(AddedText::MenuCopyValues, language);
    case MenuCommand::PasteValues:
      return Said(AddedText::MenuPasteValues, language);
    case MenuCommand::SaveValuesAs:
      return Said(AddedText::MenuSaveValuesAs, language);
    case MenuCommand::OpenValues:
      return Said(AddedText::MenuOpenValues, language);
  }
  return {};
}

std::string_view RestoreQuestion(WindowLanguage language) {
  return Said(AddedText::RestoreQuestion, language);
}

std::string_view RestoreCaption(WindowLanguage language) {
  return Said(AddedText::RestoreCaption, language);
}

std::string RestoreProblemText(const RestoreResult& result, WindowLanguage language) {
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {};
    case RestoreOutcome::NotAGameFolder:
      return std::string(Said(AddedText::RestoreNotAGameFolder, language));
    case RestoreOutcome::NothingKept:
      return Said(AddedText::RestoreNothingKept, language, {ShownCopyPath()});
    case RestoreOutcome::KeptSetPlaceTaken:
      return KeptSetPlaceTakenText(language, result.keptAt);
    case RestoreOutcome::Damaged:
      return DamagedSetText(result.file, result.problem, language, result.keptAt);
    case RestoreOutcome::OtherGame:
      return KeptSetOfAnotherGameText(language, result.keptAt, result.otherGame);
    case RestoreOutcome::Failed:
      break;
  }
  const Failure& failure = result.failure;
  if (failure.kind != Failure::Kind::WriteRefused) {
    return ErrorBoxText(EscapedErrorText(failure, language));
  }
  return RefusedWriteText(failure.text, failure.refusal, language, failure.place);
}

RestoreBox RestoreResultBox(const RestoreResult& result) {
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {InBothLanguages([](WindowLanguage in) { return Said(AddedText::GameFilesBack, in); },
                              Parting::Slash),
              "Rivalkit"};
    case RestoreOutcome::NotAGameFolder:
      return {std::string(kNotInGameFolder), kStartErrorCaption};
    case RestoreOutcome::NothingKept:
      return {InBothLanguages([&](WindowLanguage in) { return RestoreProblemText(result, in); },
                              Parting::Slash),
              kStartErrorCaption};
    case RestoreOutcome::KeptSetPlaceTaken:
    case RestoreOutcome::Damaged:
    case RestoreOutcome::OtherGame:
      return {InBothLanguages([&](WindowLanguage in) { return RestoreProblemText(result, in); }),
              kStartErrorCaption};
    case RestoreOutcome::Failed:
      break;
  }
  const Failure& failure = result.failure;
  if (failure.kind != Failure::Kind::WriteRefused) {
    return {InBothLanguages([&](WindowLanguage in) { return RestoreProblemText(result, in); }),
            kStartErrorCaption};
  }
  // The system's text once, then the cause in both languages.
  std::string text = ErrorBoxText(failure.text);
  for (WindowLanguage language : {WindowLanguage::German, WindowLanguage::English}) {
    const std::string cause = WriteRefusalText(failure.refusal, language, failure.place);
    if (!cause.empty()) text += "\n\n" + cause;
  }
  return {std::move(text), kStartErrorCaption};
}

int RestoreExitStatus(RestoreOutcome outcome) {
  switch (outcome) {
    case RestoreOutcome::Restored:
      return 0;
    case RestoreOutcome::Failed:
      return 1;
    case RestoreOutcome::NotAGameFolder:
    case RestoreOutcome::NothingKept:
    case RestoreOutcome::KeptSetPlaceTaken:
    case RestoreOutcome::Damaged:
    case RestoreOutcome::OtherGame:
      break;
  }
  return 2;
}

}  // namespace rivalkit::window
