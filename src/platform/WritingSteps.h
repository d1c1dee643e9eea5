#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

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

// Counts a step: whether it may change the disk.
bool MayTakeStep();

// How many of a write's bytes (all its parts together) may reach the disk: all of them,
// or, where writing ends at the write's second step, the first half, or none.
size_t BytesToWrite(size_t total);

}  // namespace rivalkit::system
