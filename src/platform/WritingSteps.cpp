#include "platform/WritingSteps.h"

#include <atomic>

namespace rivalkit::system {

namespace {

constexpr uint64_t kNoEnd = UINT64_MAX;
std::atomic<uint64_t> steps{0};
std::atomic<uint64_t> end{kNoEnd};
std::atomic<uint64_t> actionAt{kNoEnd};

std::function<void()>& Action() {
  static std::function<void()> action;
  return action;
}

SyncProbe& Probe() {
  static SyncProbe probe;
  return probe;
}

}  // namespace

void SetSyncProbe(SyncProbe probe) {
  Probe() = std::move(probe);
}

void ReportSynced(Synced what, const std::filesystem::path& path) {
  if (Probe()) Probe()(what, path);
}

void EndWritingAtStep(std::optional<uint64_t> step) {
  steps = 0;
  end = step.value_or(kNoEnd);
}

void BeforeWritingStep(uint64_t step, std::function<void()> action) {
  steps = 0;
  Action() = std::move(action);
  actionAt = step;
}

uint64_t WritingSteps() {
  return steps;
}

bool WritingEnded() {
  return end != kNoEnd && steps >= end;
}

bool MayTakeStep() {
  if (actionAt != kNoEnd) {
    if (++steps == actionAt) {
      actionAt = kNoEnd;
      std::function<void()> action = std::move(Action());
      Action() = nullptr;
      action();
    }
    return true;
  }
  if (end == kNoEnd) return true;
  if (steps >= end) return false;
  return ++steps < end;
}

PartsToWrite BoundedParts(std::span<const std::string_view> parts) {
  size_t total = 0;
  for (std::string_view part : parts) total += part.size();
  size_t left = !MayTakeStep() ? 0 : !MayTakeStep() ? total / 2 : total;
  PartsToWrite bounded{{}, left == total && !WritingEnded()};
  for (std::string_view part : parts) {
    if (left == 0) break;
    bounded.parts.push_back(part.substr(0, left));
    left -= bounded.parts.back().size();
  }
  return bounded;
}

}  // namespace rivalkit::system
