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

size_t BytesToWrite(size_t total) {
  if (!MayTakeStep()) return 0;
  if (!MayTakeStep()) return total / 2;
  return total;
}

}  // namespace rivalkit::system
