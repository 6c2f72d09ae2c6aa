// Writes sound to a WAV file as it comes. Whatever goes wrong on the way, Finish leaves a valid file of the
// samples that were accepted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "audio/sound_format.h"
#include "platform/files.h"

constexpr uint32_t WAV_HEADER_BYTES = 44;

// The format's sizes have 32 bits, which lasts for thirteen and a half hours.
constexpr uint32_t WAV_MAX_SAMPLES = (UINT32_MAX - WAV_HEADER_BYTES) / SOUND_SAMPLE_BYTES;

// What comes before the samples in a file that holds this many.
std::vector<uint8_t> Wav_MakeHeader(uint32_t samples);

class WavWriter {
public:
    // Never overwrites: empty when the name is taken or the file cannot be made.
    static std::optional<WavWriter> Create(std::string_view path, uint32_t maxSamples = WAV_MAX_SAMPLES);

    // Takes all the samples or none: false when they would pass the limit or cannot be written.
    [[nodiscard]] bool Append(std::span<const int16_t> samples);

    // Completes the header and closes the file.
    [[nodiscard]] bool Finish();

private:
    WavWriter(OutputFile file, uint32_t maxSamples) : file_(std::move(file)), maxSamples_(maxSamples) {}

    uint32_t DataBytes() const { return samples_ * SOUND_SAMPLE_BYTES; }
    bool WriteHeader();

    OutputFile file_;
    uint32_t maxSamples_;
    uint32_t samples_ = 0;
};
