#include "platform/WritingSteps.h"

#include <atomic>

namespace rivalkit::system {

namespace {

constexpr uint64_t kNoEnd = UINT64_MAX;
std::atomic<uint64_t> steps{0};
std::atomic<uint64_t> end{kNoEnd};

}  // namespace

void EndWritingAtStep(std::optional<uint64_t> step) {
  steps = 0;
  end = step.value_or(kNoEnd);
}

uint64_t WritingSteps() {
  return steps;
}

bool WritingEnded() {
  return end != kNoEnd && steps >= end;
}

bool MayTakeStep() {
  if (end == kNoEnd) return true;
  if (steps >= end) return false;
  return ++steps < end;
}

std::string_view PartToWrite(std::string_view bytes) {
  if (!MayTakeStep()) return {};
  if (!MayTakeStep()) return bytes.substr(0, bytes.size() / 2);
  return bytes;
}

}  // namespace rivalkit::system
