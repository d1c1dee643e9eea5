// The tuning reader over arbitrary bytes: it never fails but by refusing; a refusal names
// a line the input has; what it accepts, applied and written again, reads back as the
// same values; and only what the tuning names changes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tuning/SettingValues.h"
#include "tuning/Tuning.h"

namespace {

void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

size_t LineCount(std::string_view text) {
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rivalkit;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TuningRead read = ReadTuning(bytes);
  if (!read.tuning) {
    Check((read.problem.kind == TuningProblem::Kind::TooLarge) == (size > kMaxTuningBytes),
          "only a tuning over 64 KB is refused for its size");
    if (read.problem.kind != TuningProblem::Kind::TooLarge) {
      Check(read.problem.line >= 1 && read.problem.line <= LineCount(bytes),
            "a refusal names a line the tuning has");
    }
    return 0;
  }
  SettingValues before;
  SettingValues settings;
  PlayerChoices choices = PlayerChoices::None();
  ApplyTuning(*read.tuning, settings, choices);
  for (const SliderDefinition& slider : kSliderDefinitions) {
    const auto& named = read.tuning->positions[static_cast<size_t>(slider.slider)];
    Check(settings.Position(slider.slider) == (named ? *named : before.Position(slider.slider)),
          "a slider takes what the tuning names, and only that");
    Check(choices.AnySet({slider.slider}) == named.has_value(), "what is named is chosen");
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    const auto& named = read.tuning->texts[static_cast<size_t>(list.list)];
    Check(settings.Text(list.list) == (named ? *named : before.Text(list.list)),
          "a list takes what the tuning names, and only that");
  }
  const TuningRead again = ReadTuning(WriteTuning(settings, "fuzz"));
  Check(again.tuning.has_value(), "a written tuning is read");
  SettingValues reread;
  PlayerChoices all = PlayerChoices::None();
  ApplyTuning(*again.tuning, reread, all);
  for (const SliderDefinition& slider : kSliderDefinitions) {
    Check(reread.Position(slider.slider) == settings.Position(slider.slider),
          "a written tuning reads back as its values");
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    const std::string text = settings.Text(list.list);
    // The initial texts ("cbxRacer") are no attitude words: the tuning leaves them out.
    Check(reread.Text(list.list) == text, "a written tuning reads back as its words");
  }
  return 0;
}
