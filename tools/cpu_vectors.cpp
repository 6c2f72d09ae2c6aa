// Runs single-instruction test vectors against the 68000: cpu_vectors DIR
//
// Each line of each .txt file in DIR is one case. All numbers are hexadecimal.
//   ID SR-MASK NOMINAL | D0..D7 A0..A6 USP SSP SR PC @ADDRESS=BYTE... | NAME=VALUE... @ADDRESS=BYTE...
// The second part is the state before the instruction, the third what it changes. NOMINAL is the expected
// g_CpuLastInstrCycles, or "-" for any.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/cpu.h"
#include "platform/format.h"

namespace {

// Later failures are still counted, just not printed.
constexpr size_t FAILURES_SHOWN = 20;
constexpr int HEXADECIMAL = 16;

// In the order of the columns of a test line. There is no a7: it is either usp or ssp, depending
// on the mode.
constexpr std::array REGISTER_NAMES = {"d0", "d1", "d2", "d3", "d4", "d5",  "d6",  "d7", "a0", "a1",
                                       "a2", "a3", "a4", "a5", "a6", "usp", "ssp", "sr", "pc"};
// Positions in REGISTER_NAMES; d0 to d7 are 0 to 7 and a0 to a6 are 8 to 14. Keep the two in step.
enum RegisterIndex : size_t { USP = 15, SSP, SR, PC };

struct State {
    std::array<uint32_t, REGISTER_NAMES.size()> registers{};
    std::map<uint32_t, uint8_t> bytes;
};

// The state after is complete, not just a list of changes, so a register or listed byte that
// should have stayed the same is checked too.
struct Case {
    std::string id;
    uint32_t srMask = 0;
    std::optional<uint32_t> nominal;
    State before;
    State after;
};

// ---- Parsing ----

uint32_t ParseHex(std::string_view text, uint32_t max = UINT32_MAX) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, HEXADECIMAL);
    // The whole text must be one number: "12G" stops at the G and is refused, as are empty text
    // and a value above max, such as 100 where a byte is wanted.
    if (error != std::errc() || stop != end || value > max) {
        throw std::runtime_error("bad number \"" + std::string(text) + '"');
    }
    return value;
}

std::string NextField(std::istream& line) {
    std::string field;
    if (!(line >> field)) throw std::runtime_error("the line ends early");
    return field;
}

// Takes "@1000=4E" for a byte of memory or "d0=5" for a register. Register names must be in lower
// case.
void ParseAssignment(std::string_view field, State& state) {
    const size_t equals = field.find('=');
    if (equals == field.npos) throw std::runtime_error("no value in \"" + std::string(field) + '"');
    const std::string_view name = field.substr(0, equals);
    const std::string_view value = field.substr(equals + 1);
    if (name.starts_with('@')) {
        state.bytes[ParseHex(name.substr(1), CPU_ADDRESS_MASK)] = ParseHex(value, UINT8_MAX);
        return;
    }
    const auto known = std::ranges::find(REGISTER_NAMES, name);
    if (known == REGISTER_NAMES.end()) throw std::runtime_error("no register \"" + std::string(name) + '"');
    state.registers[known - REGISTER_NAMES.begin()] = ParseHex(value);
}

Case ParseCase(const std::string& text) {
    std::istringstream line(text);
    // Braced initialisers run from left to right, so the ID is read before the mask.
    Case test{.id = NextField(line), .srMask = ParseHex(NextField(line), UINT16_MAX)};
    if (const std::string nominal = NextField(line); nominal != "-") test.nominal = ParseHex(nominal);
    if (NextField(line) != "|") throw std::runtime_error("no \"|\" before the registers");

    for (uint32_t& value : test.before.registers) value = ParseHex(NextField(line));
    // Ends at the second "|". If that is missing, NextField throws at the end of the line.
    for (std::string field; (field = NextField(line)) != "|";) ParseAssignment(field, test.before);
    // What the third part does not name keeps its value from before.
    test.after = test.before;
    for (std::string field; line >> field;) ParseAssignment(field, test.after);
    return test;
}

// ---- Running ----

// The processor with RAM at every address.
class FlatMachine {
public:
    // The processor's lists point into this object, so it must stay where it is for as long as
    // cases run.
    FlatMachine() {
        g_CpuSupervisorLists = {fetchList_.data(), dataList_.data(), dataList_.data(), dataList_.data(),
                                dataList_.data()};
        g_CpuUserLists = g_CpuSupervisorLists;
        g_CpuResetCallback = [] {};
        Cpu_BuildOpcodeTable();
    }

    // Returns what differs from the expected state: nothing when the case passes.
    std::string Run(const Case& test) {
        Load(test.before);
        // A budget of one bus step, so that only the instruction under test runs.
        Cpu_Execute(CPU_BUS_GRID);
        const std::string differences = Compare(test);
        // RAM is not refilled between cases. The state after includes the bytes of the state
        // before, so this clears every byte the case names, and it must come after the comparison.
        for (const auto& [address, value] : test.after.bytes) Byte(address) = 0;
        return differences;
    }

private:
    // RAM holds words in host order, so the XOR turns a 68000 byte address into the byte's place
    // in the array.
    uint8_t& Byte(uint32_t address) { return ram_[address ^ CPU_BYTE_SWIZZLE]; }

    // Where the context keeps a register other than SR, given the current mode.
    static uint32_t& Register(size_t index) {
        if (index < USP) return g_CpuContext.registers[index];
        if (index == PC) return g_CpuPc;
        // The stack pointer of the current mode is in a7, the other one in g_CpuInactiveSp. In
        // supervisor mode ssp is therefore a7 and usp the inactive one.
        const size_t activeSp = (g_CpuSr & CPU_SR_SUPERVISOR) ? SSP : USP;
        return index == activeSp ? g_CpuAddrRegs[CPU_STACK_REGISTER] : g_CpuInactiveSp;
    }

    void Load(const State& state) {
        Cpu_Reset();
        g_CpuIrqState = 0;
        g_CpuCycleCounter = 0;
        g_CpuLastInstrCycles = 0;
        // Must come before the loop, because Register uses the mode in SR to place usp and ssp.
        g_CpuSr = static_cast<uint16_t>(state.registers[SR]);
        for (size_t index = 0; index < state.registers.size(); ++index) {
            if (index != SR) Register(index) = state.registers[index];
        }
        for (const auto& [address, value] : state.bytes) Byte(address) = value;
    }

    std::string Compare(const Case& test) {
        std::string differences;
        const auto check = [&](const std::string& name, uint32_t actual, uint32_t expected) {
            if (actual != expected) {
                differences += Format(" %s=%X (expected %X)", name.c_str(), actual, expected);
            }
        };
        for (size_t index = 0; index < REGISTER_NAMES.size(); ++index) {
            // If the instruction changed the mode, Register follows the new SR, so usp and ssp are
            // still compared under their own names.
            if (index != SR) check(REGISTER_NAMES[index], Register(index), test.after.registers[index]);
        }
        // Bits outside the mask may differ without failing the case.
        check(REGISTER_NAMES[SR], g_CpuSr & test.srMask, test.after.registers[SR] & test.srMask);
        if (test.nominal) check("nominal", g_CpuLastInstrCycles, *test.nominal);
        for (const auto& [address, value] : test.after.bytes) {
            check(Format("@%X", address), Byte(address), value);
        }
        return differences;
    }

    // Declared before the lists, whose initialisers take its address; members are initialised in
    // the order of their declaration.
    std::vector<uint8_t> ram_ = std::vector<uint8_t>(CPU_ADDRESS_MASK + 1);
    // Two entries, of which the second stays zero and ends the list.
    std::array<FetchRegion, 2> fetchList_{{{0, CPU_ADDRESS_MASK, Cpu_HostOffset(ram_.data(), 0)}}};
    std::array<MemRegion, 2> dataList_{{{0, CPU_ADDRESS_MASK, nullptr, ram_.data()}}};
};

struct Tally {
    size_t passed = 0;
    size_t failed = 0;
};

void RunFile(const std::filesystem::path& path, FlatMachine& machine, Tally& tally) {
    std::ifstream file(path);
    std::string line;
    // Every line has to be a case: a blank one is an error too, and the first bad line stops the
    // whole run.
    for (size_t number = 1; std::getline(file, line); ++number) {
        try {
            const Case test = ParseCase(line);
            const std::string differences = machine.Run(test);
            if (differences.empty()) {
                ++tally.passed;
            } else if (++tally.failed <= FAILURES_SHOWN) {
                // The differences start with a space, giving "ID: d0=5 (expected 6)". The limit is
                // for all files together, as they share the tally.
                std::printf("%s:%s\n", test.id.c_str(), differences.c_str());
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("%s:%zu: %s", path.c_str(), number, error.what()));
        }
    }
    // Reading has to stop at the end of the file. One that could not be opened has no end-of-file
    // flag and is caught here as well.
    if (!file.eof()) throw std::runtime_error("cannot read " + path.string());
}

Tally RunFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting makes the failures shown the same on
    // each run.
    std::ranges::sort(files);

    FlatMachine machine;
    Tally tally;
    for (const auto& path : files) RunFile(path, machine, tally);
    // Without this, a folder that holds no cases would count as a success.
    if (tally.passed + tally.failed == 0) throw std::runtime_error("no cases in " + folder.string());
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    // Errors of the file system derive from std::runtime_error, so a missing folder also ends with
    // a message.
    try {
        if (argc != 2) throw std::runtime_error("usage: cpu_vectors DIR");
        const Tally tally = RunFolder(argv[1]);
        std::printf("%zu passed, %zu failed\n", tally.passed, tally.failed);
        return tally.failed ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "cpu_vectors: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
