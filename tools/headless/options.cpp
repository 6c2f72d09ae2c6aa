/*
 * Turns the argument list into an Options value, or throws std::invalid_argument with a message
 * for the user. Arguments are read strictly as name and value pairs and kept as text at first. The
 * RAM size and frame count are converted only after the loop, so when an option is repeated the
 * last value counts and the earlier ones are never checked.
 */
#include "headless/options.h"

#include <climits>
#include <map>
#include <stdexcept>

#include "headless/number.h"

const char* const OPTIONS_HELP =
    R"(Usage: headless --tos FILE [--disk FILE] [--ram KB] [--input FILE] --frames N [--shot FILE] [--wav FILE]

Runs the Atari ST without a window, as fast as it goes. Every run with the same files is the same.

  --tos FILE    the TOS image
  --disk FILE   a .st or .msa image for drive A
  --ram KB      512, 1024, 2048 (the default) or 4096
  --input FILE  a script of key and mouse events
  --frames N    how many frames to run; 50 are a second
  --shot FILE   saves the last frame's 800x600 picture as a binary PPM
  --wav FILE    saves the sound of all frames: 44100 Hz, 16 bits, mono
)";

namespace {

constexpr uint32_t KILOBYTE = 1024;

// Returns the index into g_RamSizes, not the size. The text must match exactly: "512" finds an
// entry of 524288 bytes, while "0512" or "+512" throws.
int32_t ParseRamSize(const std::string& kilobytes) {
    for (size_t index = 0; index < g_RamSizes.size(); ++index) {
        if (kilobytes == std::to_string(g_RamSizes[index] / KILOBYTE)) return index;
    }
    throw std::invalid_argument("--ram takes 512, 1024, 2048 or 4096");
}

}  // namespace

Options Options_Parse(std::span<const std::string> arguments) {
    Options options;
    std::string ram;
    std::string frames;
    // Each name points at the string that receives its value, so a new option that takes text
    // needs just an entry here.
    const std::map<std::string, std::string*> values = {
        {"--tos", &options.tos},     {"--disk", &options.disk}, {"--ram", &ram},
        {"--input", &options.input}, {"--frames", &frames},     {"--shot", &options.shot},
        {"--wav", &options.wav},
    };

    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (!values.contains(name)) throw std::invalid_argument("unknown option " + name);
        // The bounds test must come first, as a name at the end has no next element. Refusing
        // empty values lets an empty string mean "not given" below.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            throw std::invalid_argument(name + " needs a value");
        }
        *values.at(name) = arguments[i + 1];
    }

    if (options.tos.empty()) throw std::invalid_argument("--tos is missing");
    if (!ram.empty()) options.ramSizeIndex = ParseRamSize(ram);
    // Missing, malformed and out-of-range counts all become 0, which the lower limit of 1 keeps
    // distinct from valid ones: "+50" gives 50, "50x" gives 0.
    options.frames = Number_Parse(frames, 1, INT_MAX).value_or(0);
    if (options.frames == 0) throw std::invalid_argument("--frames and a number from 1 up are needed");
    return options;
}
