// The sound chips, silent and with an empty log, and the 68000's way to their registers.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "audio/psg.h"
#include "audio/ste_sound.h"
#include "machine/bus/memory.h"

// The sound state is global, so the constructor puts back what an earlier test may have changed.
// The tests reach the registers through the handler tables of the I/O pages, with the offset, the
// width, the value and the time of the access.
class SoundFixture : public testing::Test {
protected:
    static constexpr uint32_t DMA_START = 0x12344;
    static constexpr uint8_t DMA_MONO = 0x80;

    SoundFixture() {
        Mem_Allocate();
        Psg_TakeLog();
        g_Ym = Ym_Init(YM_MASTER_CLOCK, YM_CHIP_DIVIDER, SOUND_RATE);
        g_DriveNoiseCurrent = nullptr;
        g_NoiseRunning.pos = 0;
        g_YMSound = g_bDACSound = g_DiskSound = 1;
        g_FastDisk = 0;
        g_LowPassEnabled = true;
        WriteByte(g_SteSndPage, 0x01, 0);
        // This pushes a frame of silence through the filter, which remembers the last samples it
        // was given.
        Sound_MixFrame(SAMPLES_PER_FRAME);
    }

    static uint8_t ReadByte(const IoPage& page, uint8_t offset) {
        return page.readByte[offset]({offset, false, 0, 0});
    }

    static uint16_t ReadWord(const IoPage& page, uint8_t offset) {
        return page.readWord[offset / 2]({offset, true, 0, 0});
    }

    static void WriteByte(const IoPage& page, uint8_t offset, uint8_t value, int32_t now = 0) {
        page.writeByte[offset]({offset, false, value, now});
    }

    static void WriteWord(const IoPage& page, uint8_t offset, uint16_t value, int32_t now = 0) {
        page.writeWord[offset / 2]({offset, true, value, now});
    }

    static void WritePsg(uint8_t reg, uint8_t value, int32_t now = 0) {
        WriteByte(g_PsgPage, 0, reg, now);
        WriteByte(g_PsgPage, 2, value, now);
    }

    static void SetDmaVolumes(int left, int right) {
        // The low six bits carry the volume and the bits above them choose the channel, so 20 on
        // the left is sent as 0x554.
        WriteWord(g_SteSndPage, 0x22, 0x540 | left);
        WriteWord(g_SteSndPage, 0x22, 0x500 | right);
    }

    // At full volume.
    static void PlayDma(uint8_t mode, const std::vector<int>& bytes, uint32_t start = DMA_START) {
        for (size_t i = 0; i < bytes.size(); ++i) Mem_Byte((start & RAM_ADDRESS_MASK) + i) = bytes[i];
        // The address goes in as three bytes: 0x12344 is written as 0x01, 0x23 and 0x44.
        WriteByte(g_SteSndPage, 0x03, start >> 16);
        WriteByte(g_SteSndPage, 0x05, start >> 8);
        WriteByte(g_SteSndPage, 0x07, start);
        WriteWord(g_SteSndPage, 0x20, mode);
        SetDmaVolumes(20, 20);
        // This starts the playback, so it comes after the address, the mode and the volumes.
        WriteByte(g_SteSndPage, 0x01, 1);
    }
};
