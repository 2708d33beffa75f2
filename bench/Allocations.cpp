/*
 * Replaces the global allocation functions so that a call of operator new raises a relaxed counter
 * before malloc runs, and lets AllocationCount read that total. Frees are not counted.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_Allocations = 0;

}  // namespace

size_t lodestep::AllocationCount() {
    return g_Allocations.load(std::memory_order_relaxed);
}

void* operator new(size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like exhausted memory, so one byte
    // is requested instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
