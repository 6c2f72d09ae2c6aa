// The file, with little-endian numbers and D bytes of samples:
//
//      0  "RIFF"      12  "fmt "     22  channels          32  bytes per sample    40  D
//      4  D + 36      16  16         24  sample rate       34  bits per sample     44  the samples
//      8  "WAVE"      20  1 (PCM)    28  bytes per second  36  "data"
#include "capture/wav_writer.h"

#include <bit>

#include "platform/bytes.h"

static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");

namespace {

constexpr uint32_t CHUNK_HEADER_BYTES = 8;
constexpr uint32_t FORMAT_CHUNK_BYTES = 16;
constexpr uint16_t FORMAT_PCM = 1;

}  // namespace

std::vector<uint8_t> Wav_MakeHeader(uint32_t samples) {
    const uint32_t dataBytes = samples * SOUND_SAMPLE_BYTES;
    std::vector<uint8_t> header;
    Bytes_AppendText(header, "RIFF");
    Bytes_AppendLittle32(header, WAV_HEADER_BYTES - CHUNK_HEADER_BYTES + dataBytes);
    Bytes_AppendText(header, "WAVE");
    Bytes_AppendText(header, "fmt ");
    Bytes_AppendLittle32(header, FORMAT_CHUNK_BYTES);
    Bytes_AppendLittle16(header, FORMAT_PCM);
    Bytes_AppendLittle16(header, SOUND_CHANNELS);
    Bytes_AppendLittle32(header, SOUND_RATE);
    Bytes_AppendLittle32(header, SOUND_RATE * SOUND_SAMPLE_BYTES);
    Bytes_AppendLittle16(header, SOUND_SAMPLE_BYTES);
    Bytes_AppendLittle16(header, SOUND_BITS);
    Bytes_AppendText(header, "data");
    Bytes_AppendLittle32(header, dataBytes);
    return header;
}

std::optional<WavWriter> WavWriter::Create(std::string_view path, uint32_t maxSamples) {
    std::optional<OutputFile> file = OutputFile::Create(path);
    if (!file) return std::nullopt;

    WavWriter writer(std::move(*file), maxSamples);
    if (writer.WriteHeader()) return writer;
    DeleteFile(path);
    return std::nullopt;
}

bool WavWriter::Append(std::span<const int16_t> samples) {
    if (samples.size() > maxSamples_ - samples_) return false;
    file_.Seek(WAV_HEADER_BYTES + DataBytes());
    if (!file_.Write({reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()})) return false;
    samples_ += samples.size();
    return true;
}

bool WavWriter::Finish() {
    // A write that failed may have left a part of its samples behind.
    return WriteHeader() && file_.Truncate(WAV_HEADER_BYTES + DataBytes()) && file_.Close();
}

bool WavWriter::WriteHeader() {
    file_.Seek(0);
    return file_.Write(Wav_MakeHeader(samples_));
}
