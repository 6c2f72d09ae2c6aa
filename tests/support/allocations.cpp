/*
 * Replaces the global operator new and delete with malloc and free, counts each request, and
 * refuses those above the limit an AllocationLimit sets.
 */
#include "support/allocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

size_t g_Count = 0;
size_t g_LargestAllowed = SIZE_MAX;

}  // namespace

size_t Allocations_Count() {
    return g_Count;
}

AllocationLimit::AllocationLimit(size_t bytes) {
    g_LargestAllowed = bytes;
}

AllocationLimit::~AllocationLimit() {
    // Lifts the limit altogether, so the end of an inner one also ends the outer.
    g_LargestAllowed = SIZE_MAX;
}

void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    ++g_Count;
    return bytes > g_LargestAllowed ? nullptr : std::malloc(bytes);
}

void* operator new(size_t bytes) {
    if (void* block = operator new(bytes, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
