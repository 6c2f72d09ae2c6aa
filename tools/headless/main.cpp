// The emulated machine on the in-memory host: files in, a picture and sound out.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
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

// Written from start to end without a seek, so it can also be a pipe or a device.
class Output {
public:
    explicit Output(const std::string& path) : path_(path), file_(path, std::ios::binary) { Check(); }

    void Write(std::span<const std::byte> bytes) {
        file_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Check();
    }

    void Close() {
        file_.close();
        Check();
    }

private:
    void Check() const {
        if (!file_) throw std::runtime_error(path_ + ": cannot be written");
    }

    std::string path_;
    std::ofstream file_;
};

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

// Every frame has the same number of samples, so the header can go first.
std::optional<Output> StartWav(const std::string& path, uint32_t frames) {
    if (path.empty()) return std::nullopt;
    Require(frames <= WAV_MAX_SAMPLES / SAMPLES_PER_FRAME, "too many frames for a WAV file");
    Output wav(path);
    const std::vector<uint8_t> header = Wav_MakeHeader(frames * SAMPLES_PER_FRAME);
    wav.Write(std::as_bytes(std::span(header)));
    return wav;
}

void RunFrame(int frame) {
    Events_Pump();
    for (int resets = 0; resets < MOST_RESETS_IN_A_FRAME; ++resets) {
        if (Machine_RunFrame()) return;
        if (resets == 0) std::fprintf(stderr, "headless: a fault has reset the machine in frame %d\n", frame);
    }
    throw std::runtime_error(Format("the ROM faults right after every reset, in frame %d", frame));
}

// One channel of an RGB565 pixel, with its top bits repeated below it so that white stays white.
char Channel(uint16_t pixel, int shift, int bits) {
    const int level = (pixel >> shift & ((1 << bits) - 1)) << (8 - bits);
    return static_cast<char>(level | level >> bits);
}

void SaveShot(const std::string& path) {
    std::string picture = Format("P6\n%d %d\n255\n", SCREEN_WIDTH, SCREEN_HEIGHT);
    for (const uint16_t pixel : Screen_Pixels()) {
        picture += {Channel(pixel, 11, 5), Channel(pixel, 5, 6), Channel(pixel, 0, 5)};
    }
    Output shot(path);
    shot.Write(std::as_bytes(std::span(picture)));
    shot.Close();
}

void Run(const Options& options) {
    const InputScript script = ReadScript(options.input);
    Boot(options);
    std::optional<Output> wav = StartWav(options.wav, options.frames);

    for (int frame = 0; frame < options.frames; ++frame) {
        script.Play(frame);
        RunFrame(frame);
        if (wav) wav->Write(std::as_bytes(Sound_FrameSamples()));
    }

    if (wav) wav->Close();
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
