/*
 * Adds the drive's current sound to the frame's mix and follows the next links from sound to
 * sound. The running loop links to itself, and the stop sound to null, which is silence.
 */
#include "audio/drive_noise.h"

#include <algorithm>

#include "resources/noise_pcm.h"

constinit NoiseSample g_NoiseRunning = {g_NoisePcm.running, &g_NoiseRunning};
constinit NoiseSample g_NoiseStartUp = {g_NoisePcm.startUp, &g_NoiseRunning};
constinit NoiseSample g_NoiseStep = {g_NoisePcm.step, &g_NoiseRunning};
constinit NoiseSample g_NoiseSeek = {g_NoisePcm.seek, &g_NoiseRunning};
constinit NoiseSample g_NoiseStop = {g_NoisePcm.stop, nullptr};

void DriveNoise_Start(NoiseSample& sound) {
    sound.pos = 0;
    g_DriveNoiseCurrent = &sound;
}

void DriveNoise_Mix(std::span<int32_t> mix) {
    while (g_DriveNoiseCurrent && !mix.empty()) {
        NoiseSample& sound = *g_DriveNoiseCurrent;
        // One buffer can span sounds: with 100 samples left and 881 wanted, the next sound
        // supplies 781.
        const size_t take = std::min(sound.data.size() - sound.pos, mix.size());
        for (size_t i = 0; i < take; ++i) mix[i] += sound.data[sound.pos + i];
        mix = mix.subspan(take);

        sound.pos += take;
        if (sound.pos == sound.data.size()) {
            sound.pos = 0;
            g_DriveNoiseCurrent = sound.next;
        }
    }
}
