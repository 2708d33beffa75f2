/*
 * Fixes glibc's mmap threshold at 262144 bytes; with another C library it does nothing.
 */
#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lodestep {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Setting the threshold at all switches off glibc's own adjusting of it.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace lodestep
