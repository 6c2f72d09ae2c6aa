// The emulated machine on the in-memory host: files in, a picture and sound out.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "capture/wav_writer.h"
#include "floppy/disk_image.h"
#include "headless/input_script.h"
#include "headless/options.h"
#include "machine/input.h"
#include "machine/machine.h"
#include "machine/memory_map.h"
#include "machine/rom_loader.h"
#include "machine/run_state.h"
#include "platform/events.h"
#include "platform/format.h"
#include "platform/screen.h"

namespace {

constexpr int EXIT_USAGE = 2;

// A program that crashes is reset and the run goes on. One that never gets to the end of a frame ends it.
constexpr int MOST_RESETS_IN_A_FRAME = 100;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void RequireLoaded(LoadResult result, const std::string& path) {
    Require(result == LoadResult::Loaded, path + ": " + File_DescribeResult(result));
}

void RequireWritten(bool written, const std::string& path) {
    if (!written) throw std::runtime_error(path + ": cannot be written");
}

InputScript ReadScript(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream file(path);
    InputScript script(file);
    Require(file.eof(), path + ": cannot be read");
    return script;
}

void Boot(const Options& options) {
    Require(Machine_Init(), "out of memory");
    Mem_SetRamSize(options.ramSizeIndex);
    if (!options.disk.empty()) RequireLoaded(Disk_LoadImage(options.disk), options.disk);
    RequireLoaded(Rom_LoadTos(options.tos), options.tos);
    Require(Machine_Start(nullptr), "the machine does not start");
    Machine_SetRunState(EMU_STATE_RUN);

    // The first read only acquires the mouse. Made now, it does not swallow a move in frame 0.
    Input_ReadMouse();
}

std::optional<WavWriter> CreateWav(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (std::filesystem::is_regular_file(path)) std::filesystem::remove(path);
    std::optional<WavWriter> wav = WavWriter::Create(path);
    RequireWritten(wav.has_value(), path);
    return wav;
}

void RunFrame(int frame) {
    Events_Pump();
    for (int resets = 0; resets < MOST_RESETS_IN_A_FRAME; ++resets) {
        if (Machine_RunFrame()) return;
    }
    throw std::runtime_error(Format("the ROM faults right after every reset, in frame %d", frame));
}

// One channel of an RGB565 pixel, with its top bits repeated below it so that white stays white.
char Channel(uint16_t pixel, int shift, int bits) {
    const int level = (pixel >> shift & ((1 << bits) - 1)) << (8 - bits);
    return static_cast<char>(level | level >> bits);
}

void SaveShot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << Format("P6\n%d %d\n255\n", SCREEN_WIDTH, SCREEN_HEIGHT);
    for (const uint16_t pixel : Screen_Pixels()) {
        file.put(Channel(pixel, 11, 5)).put(Channel(pixel, 5, 6)).put(Channel(pixel, 0, 5));
    }
    file.close();
    RequireWritten(file.good(), path);
}

void Run(const Options& options) {
    const InputScript script = ReadScript(options.input);
    Boot(options);
    std::optional<WavWriter> wav = CreateWav(options.wav);

    for (int frame = 0; frame < options.frames; ++frame) {
        script.Play(frame);
        RunFrame(frame);
        if (wav) RequireWritten(wav->Append(Sound_FrameSamples()), options.wav);
    }

    if (wav) RequireWritten(wav->Finish(), options.wav);
    if (!options.shot.empty()) SaveShot(options.shot);
}

void PrintUsage(std::FILE* stream) {
    std::fprintf(stream, "%s\n%s", OPTIONS_HELP, INPUT_SCRIPT_HELP);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) {
        PrintUsage(stdout);
        return EXIT_SUCCESS;
    }

    int status = EXIT_SUCCESS;
    try {
        Run(Options_Parse(arguments));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "headless: %s\n\n", error.what());
        PrintUsage(stderr);
        status = EXIT_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "headless: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    Machine_Stop();
    return status;
}
