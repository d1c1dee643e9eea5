#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rivalkit::system {

// Every step by which writing changes the disk (a file made, written, flushed, given its
// metadata, renamed, cut or removed; a folder made, renamed or flushed) is counted here,
// on both systems. A test program ends writing at a step as a kill would end the process:
// from that step on nothing more reaches the disk, and every step fails, as a dead
// process's would. A write is two steps, so that it can end halfway through, as a kill in
// the middle of a large write leaves it. The shipped programs never set an end.
void EndWritingAtStep(std::optional<uint64_t> step);
// The steps counted since the last EndWritingAtStep.
uint64_t WritingSteps();
// Whether writing has reached its end.
bool WritingEnded();

// Runs action once, right before the step-th step from now, as another program at work on
// the same folders would change them at that moment; the steps are counted as
// EndWritingAtStep counts them, and none ends. Nothing clears it but its own run.
void BeforeWritingStep(uint64_t step, std::function<void()> action);

// What a sync made durable: a file's bytes, or a folder's entries. The system-file layer
// tells each one that succeeded, so that a test can model a power cut, after which only
// what was synced is there. The shipped programs set no probe.
enum class Synced { File, Folder };
using SyncProbe = std::function<void(Synced what, const std::filesystem::path& path)>;
void SetSyncProbe(SyncProbe probe);
void ReportSynced(Synced what, const std::filesystem::path& path);

// Counts a step: whether it may change the disk.
bool MayTakeStep();

// The parts of one write as far as they may reach the disk: all of them, or, where writing
// ends at the write's second step, the first half of their bytes, or none; whole tells
// whether they are all there.
struct PartsToWrite {
  std::vector<std::string_view> parts;
  bool whole = true;
};
PartsToWrite BoundedParts(std::span<const std::string_view> parts);

}  // namespace rivalkit::system
