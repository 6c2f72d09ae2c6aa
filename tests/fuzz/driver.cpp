// Drives a fuzz target where there is no libFuzzer: NAME_fuzzer RUNS DIRECTORY replays the files in the
// directory, then runs so many variations of them and random inputs, the same ones every time.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzzer.h"

namespace {

using Input = std::vector<uint8_t>;

constexpr size_t LONGEST_RANDOM_INPUT = 1024;
constexpr int MOST_CHANGED_BYTES = 4;

// The set sorts the paths, since a directory iterator promises no order. Main picks kept inputs by
// index, so a changing order would make equal runs differ.
std::vector<Input> ReadKeptInputs(const std::filesystem::path& directory) {
    std::vector<Input> inputs;
    if (!std::filesystem::exists(directory)) return inputs;
    const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(directory), {});
    for (const std::filesystem::path& path : paths) {
        std::ifstream file(path, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return inputs;
}

Input MakeRandom(std::mt19937& random) {
    Input input(random() % LONGEST_RANDOM_INPUT);
    // The reference lets the caller's generator advance. A copy would leave it behind, and the
    // next input would draw the same numbers again.
    std::ranges::generate(input, std::ref(random));
    return input;
}

Input Vary(Input input, std::mt19937& random) {
    // One in four is cut to between 0 and its full length. The + 1 keeps an empty input from
    // dividing by zero.
    if (random() % 4 == 0) input.resize(random() % (input.size() + 1));
    for (int changes = 1 + random() % MOST_CHANGED_BYTES; changes > 0 && !input.empty(); --changes) {
        const size_t place = random() % input.size();
        input[place] = random();
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    Fuzz_Check(argc == 3, "the arguments are a number of runs and a directory of inputs");
    const std::vector<Input> kept = ReadKeptInputs(argv[2]);
    for (const Input& input : kept) LLVMFuzzerTestOneInput(input.data(), input.size());

    std::mt19937 random;
    for (int run = std::stoi(argv[1]); run > 0; --run) {
        // Of 8 runs, numbers 8 and 4 are random and the other six are variations. With nothing
        // kept all are random, which also keeps the index below from dividing by zero.
        const bool vary = !kept.empty() && run % 4 != 0;
        const Input input = vary ? Vary(kept[random() % kept.size()], random) : MakeRandom(random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
