#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "machine/machine.h"
#include "platform/events.h"
#include "support/test_machine.h"

namespace {

int g_Allocations = 0;

TEST(Frames, NeverAllocate) {
    TestMachine machine;
    machine.Boot(DEMO_DIR "/vexil.img", DEMO_DIR "/vexil.st");
    machine.RunFrames(1);
    ASSERT_GT(g_Allocations, 0);

    g_Allocations = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Events_Pump();
        Machine_RunFrame();
    }
    EXPECT_EQ(g_Allocations, 0);
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++g_Allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
