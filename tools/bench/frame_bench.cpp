// A whole busy frame of the demo ROM: the 68000 never idle, a full picture with a raster interrupt on every
// line, three voices and a drum, presented to the in-memory host.

#include <benchmark/benchmark.h>

#include "machine/bus/frame_timing.h"
#include "machine/machine.h"
#include "platform/events.h"
#include "support/test_machine.h"

namespace {

// By then the picture is read and all voices play.
constexpr int WARM_UP_FRAMES = 200;

void BusyFrame(benchmark::State& state) {
    TestMachine machine;
    machine.Boot(DEMO_DIR "/vexil.img", DEMO_DIR "/vexil.st");
    machine.RunFrames(WARM_UP_FRAMES);
    for ([[maybe_unused]] auto iteration : state) {
        Events_Pump();
        Machine_RunFrame();
    }
    const double emulatedSeconds = static_cast<double>(state.iterations()) * FRAME_CYCLES / CPU_CLOCK_HZ;
    state.counters["emulated_seconds"] = benchmark::Counter(emulatedSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
