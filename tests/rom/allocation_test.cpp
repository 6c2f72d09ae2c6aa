/*
 * Checks that, once the machine is running, 300 frames allocate no memory.
 */
#include <gtest/gtest.h>

#include "machine/machine.h"
#include "platform/events.h"
#include "support/allocations.h"
#include "support/test_machine.h"

namespace {

TEST(Frames, NeverAllocate) {
    TestMachine machine;
    machine.Boot(DEMO_DIR "/vexil.img", DEMO_DIR "/vexil.st");
    machine.RunFrames(1);
    const size_t before = Allocations_Count();
    // Booting must have allocated, so a zero would mean that the counter is not counting.
    ASSERT_GT(before, 0u);

    for (int frame = 0; frame < 300; ++frame) {
        Events_Pump();
        Machine_RunFrame();
    }
    EXPECT_EQ(Allocations_Count(), before);
}

}  // namespace
