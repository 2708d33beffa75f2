// How the process's heap hands memory back to the system.
#pragma once

namespace lodestep {

// Blocks of this size and more are mapped from the system each, and given back when freed.
constexpr int kLargestHeapBlock = 256 << 10;  // bytes

// The C library would raise that limit each time a large block is freed, after which pictures and
// the graphics driver's copies of them stay resident once freed: 10 MB and more after a few
// screens, and more again for pictures made on worker threads, each of which has a heap of its
// own. Call it before the window opens.
void ReturnLargeBlocksWhenFreed();

}  // namespace lodestep
