// The operator new of the test programs that use this: it counts its calls, and can run out of memory.
#pragma once

#include <cstddef>

// Since the program started.
size_t Allocations_Count();

// While one of these lives, a request for more bytes fails.
class AllocationLimit {
public:
    explicit AllocationLimit(size_t bytes);
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit();
};
