/*
 * Offers the host's audio ring as a DirectSound buffer. The secondary buffer owns the samples and
 * registers them as the ring; the primary has none and serves only to set the format. The caller
 * fills the ring through Lock and follows the play cursor. Once lost, a buffer neither locks nor
 * plays until Restore, and then needs Play again.
 */
#include "platform/direct_sound.h"

#include <algorithm>

#include "platform/host/audio.h"
#include "platform/host/host.h"

namespace {

constexpr size_t SAMPLE_BYTES = sizeof(int16_t);
constexpr int SAMPLE_BITS = 16;

bool IsPlayable(const WAVEFORMATEX& format) {
    // Nothing here converts samples, so the format has to match the host's exactly.
    return format.channels == 1 && format.samplesPerSecond == HOST_SAMPLE_RATE &&
           format.bitsPerSample == SAMPLE_BITS;
}

}  // namespace

IDirectSoundBuffer::IDirectSoundBuffer(size_t bytes) : samples_(bytes / SAMPLE_BYTES) {
    // The empty primary buffer must not replace the secondary's ring.
    if (!samples_.empty()) Host_SetAudioRing(samples_);
}

IDirectSoundBuffer::~IDirectSoundBuffer() {
    // Withdraws the ring while samples_ still exists, as members are destroyed after this body.
    if (!samples_.empty()) Host_SetAudioRing({});
}

bool IDirectSoundBuffer::SetFormat(const WAVEFORMATEX& format) {
    return IsPlayable(format) && Host_Allows(HostCall::SoundFormat);
}

SoundLock IDirectSoundBuffer::Lock(size_t offset, size_t bytes) {
    if (!Host_Allows(HostCall::SoundKeep)) {
        lost_ = true;
        Stop();
    }
    if (lost_) return {DSResult::BufferLost};

    const std::span ring = std::as_writable_bytes(std::span(samples_));
    // Empty braces give DSResult::Failed. The primary buffer ends up here for every offset, as its
    // ring has size 0.
    if (offset >= ring.size() || bytes > ring.size() || !Host_Allows(HostCall::SoundLock)) return {};
    // In a ring of 1000 bytes, offset 900 with 300 bytes gives 100 bytes at the end and 200 from
    // the start.
    const size_t beforeEnd = std::min(bytes, ring.size() - offset);
    return {DSResult::Ok, ring.subspan(offset, beforeEnd), ring.first(bytes - beforeEnd),
            Host_LockAudioRing()};
}

bool IDirectSoundBuffer::Restore() {
    if (!Host_Allows(HostCall::SoundRestore)) return false;
    lost_ = false;
    return true;
}

void IDirectSoundBuffer::Play() {
    if (!lost_) Host_PlayAudio(true);
}

void IDirectSoundBuffer::Stop() {
    Host_PlayAudio(false);
}

void IDirectSoundBuffer::SetCurrentPosition(size_t offset) {
    // The host counts in samples, so byte offset 100 becomes sample 50. An offset beyond the end
    // is ignored.
    if (offset / SAMPLE_BYTES < samples_.size()) Host_SetAudioCursor(offset / SAMPLE_BYTES);
}

std::optional<uint32_t> IDirectSoundBuffer::GetCurrentPosition() {
    if (!Host_Allows(HostCall::SoundPosition)) return std::nullopt;
    return static_cast<uint32_t>(Host_AudioCursor() * SAMPLE_BYTES);
}

IDirectSound::~IDirectSound() {
    // Pairs with Host_OpenAudio in DirectSoundCreate; since the object cannot be copied, this runs
    // once for each opening.
    Host_CloseAudio();
}

bool IDirectSound::SetCooperativeLevel(HWND) {
    return Host_Allows(HostCall::SoundCooperativeLevel);
}

std::unique_ptr<IDirectSoundBuffer> IDirectSound::CreateSoundBuffer() {
    return Host_Allows(HostCall::SoundPrimaryBuffer) ? std::make_unique<IDirectSoundBuffer>(0) : nullptr;
}

std::unique_ptr<IDirectSoundBuffer> IDirectSound::CreateSoundBuffer(size_t bytes,
                                                                    const WAVEFORMATEX& format) {
    if (!IsPlayable(format) || !Host_Allows(HostCall::SoundSecondaryBuffer)) return nullptr;
    return std::make_unique<IDirectSoundBuffer>(bytes);
}

std::unique_ptr<IDirectSound> DirectSoundCreate() {
    return Host_OpenAudio() ? std::make_unique<IDirectSound>() : nullptr;
}
