#include "floppy/fdc.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "audio/drive_noise.h"
#include "audio/psg.h"
#include "cpu/cpu.h"
#include "floppy/disk_image.h"
#include "machine/bus/frame_timing.h"
#include "machine/bus/memory.h"
#include "machine/bus/mfp_registers.h"
#include "video/osd.h"

namespace {

constexpr std::array<int32_t, 4> FDC_STEP_CYCLES = {48000, 96000, 16000, 24000};
constexpr int32_t FDC_SETTLE_CYCLES = 120000;
constexpr int32_t FDC_SPINUP_CYCLES = 9600000;
constexpr int32_t FDC_SECTOR_CYCLES = 160000;
constexpr int32_t FDC_RNF_CYCLES = 6400000;
constexpr int32_t FDC_MOTOR_OFF_CYCLES = 14400000;
constexpr int32_t FASTDISK_CYCLES = 0x400;

// A garbage track or geometry can ask for hours. Two minutes is beyond any time-out, and fits the clock.
constexpr int64_t LONGEST_COMMAND_CYCLES = int64_t{120} * CPU_CLOCK_HZ;

// The data register reaches this far, and stepping goes no further either way.
constexpr int32_t FARTHEST_TRACK = 0xFFFF;
constexpr int32_t LONGEST_STEP_NOISE_TRACKS = 5;

constexpr uint16_t STATUS_BUSY = 0x01;
constexpr uint16_t STATUS_TRACK_0 = 0x04;
constexpr uint16_t STATUS_NOT_FOUND = 0x10;
constexpr uint16_t STATUS_SPUN_UP = 0x20;
constexpr uint16_t STATUS_MOTOR_ON = 0x80;
constexpr uint16_t STATUS_READY = STATUS_MOTOR_ON | STATUS_SPUN_UP;

constexpr uint16_t COMMAND_STEP_RATE = 0x03;
constexpr uint16_t COMMAND_SETTLE = 0x04;
constexpr uint16_t COMMAND_NO_SPINUP = 0x08;
constexpr uint16_t COMMAND_INTERRUPT_NOW = 0x08;  // of force interrupt
constexpr uint16_t COMMAND_MULTIPLE = 0x10;
constexpr int COMMAND_KIND_SHIFT = 4;

constexpr uint8_t PORT_A_SIDE_0 = 0x01;
constexpr int NOTICE_SLOT = 0;

void ScheduleEvent(FdcEvent event, int32_t time) {
    g_FdcState.eventState = event;
    g_FdcState.eventTime = time;
}

void CompleteAt(int32_t time, uint16_t finalStatus) {
    g_FdcState.finalStatus = finalStatus;
    ScheduleEvent(FDC_EVENT_COMPLETE, time);
    Cpu_EndSlice();
}

// Starts the motor when the command waits for it, and gives the time that takes.
int32_t SpinUp(uint16_t command) {
    if (command & COMMAND_NO_SPINUP || g_FdcState.motorOn) return 0;
    g_FdcState.motorOn = true;
    DriveNoise_Start(g_NoiseStartUp);
    return FDC_SPINUP_CYCLES;
}

// Keeps the controller busy for as long as the drive would need for the command's work.
void RunDrive(uint16_t command, int32_t now, int64_t workCycles, uint16_t finalStatus) {
    Mfp_ReleaseLine(MfpLine::Disk);
    g_FdcState.status |= STATUS_MOTOR_ON | STATUS_BUSY;
    const int64_t cycles = std::min(SpinUp(command) + workCycles, LONGEST_COMMAND_CYCLES);
    CompleteAt(now + (g_FastDisk ? FASTDISK_CYCLES : static_cast<int32_t>(cycles)), finalStatus);
}

// ---- Moving the head. The update and verify flags are not looked at. ----

void Fdc_PlayHeadNoise(int32_t distance) {
    if (distance == 0) return;
    DriveNoise_Start(std::abs(distance) <= LONGEST_STEP_NOISE_TRACKS ? g_NoiseStep : g_NoiseSeek);
}

uint16_t TrackStatus() {
    return g_FdcState.track == 0 ? STATUS_TRACK_0 : 0;
}

void MoveHead(uint16_t command, int32_t now, int32_t distance, int32_t settleCycles) {
    Fdc_PlayHeadNoise(distance);
    const bool spunUp = g_FdcState.motorOn && !(command & COMMAND_NO_SPINUP);
    g_FdcState.status = TrackStatus() | (spunUp ? STATUS_SPUN_UP : 0);
    g_FdcState.track = std::clamp(g_FdcState.track + distance, -FARTHEST_TRACK, FARTHEST_TRACK);

    const int64_t stepCycles = FDC_STEP_CYCLES[command & COMMAND_STEP_RATE];
    RunDrive(command, now, stepCycles * std::abs(distance) + settleCycles, STATUS_READY | TrackStatus());
}

void Fdc_CmdRestore(uint16_t command, int32_t now) {
    MoveHead(command, now, -g_FdcState.track, FDC_SETTLE_CYCLES);
}

void Fdc_CmdSeek(uint16_t command, int32_t now) {
    const int32_t distance = g_FdcState.data - g_FdcState.track;
    if (distance != 0) g_FdcState.stepIn = distance > 0;
    MoveHead(command, now, distance, FDC_SETTLE_CYCLES);
}

void Fdc_CmdStep(uint16_t command, int32_t now) {
    MoveHead(command, now, g_FdcState.stepIn ? 1 : -1, 0);
}

void Fdc_CmdStepIn(uint16_t command, int32_t now) {
    g_FdcState.stepIn = true;
    Fdc_CmdStep(command, now);
}

void Fdc_CmdStepOut(uint16_t command, int32_t now) {
    g_FdcState.stepIn = false;
    Fdc_CmdStep(command, now);
}

// ---- Reading ----

// The image from the sector that the registers name to the end of its track. Empty when it is not there.
std::span<const uint8_t> FindSectors() {
    const DiskGeometry& geometry = g_DiskImage.geometry;
    if (g_FdcState.sector < 1 || g_FdcState.sector > geometry.sectorsPerTrack) return {};

    // The head stops at the first and at the last track, whatever the register says.
    const size_t track = std::max(std::min(g_FdcState.track, geometry.tracks - 1), 0);
    // Port A's drive-select bits are not looked at.
    const size_t side = geometry.sides > 1 && !(g_PsgRegs[PSG_PORT_A] & PORT_A_SIDE_0);
    const size_t trackBytes = geometry.sectorsPerTrack * DISK_SECTOR_BYTES;
    const size_t trackStart = (track * geometry.sides + side) * trackBytes;

    const size_t start = trackStart + (g_FdcState.sector - 1) * DISK_SECTOR_BYTES;
    const size_t end = std::min(trackStart + trackBytes, g_DiskImage.sectors.size());
    if (start >= end) return {};
    return std::span(g_DiskImage.sectors).subspan(start, end - start);
}

// The image and the RAM have the same byte order, so this is a plain copy.
void TransferToRam(const uint8_t* source, uint32_t sectors) {
    const std::span<uint8_t> target =
        Fdc_GetDmaTarget(std::min<uint32_t>(sectors, g_FdcState.dmaSectorCount));
    if (g_FdcState.dmaOff || g_FdcState.dmaWrite || target.empty()) return;

    const uint32_t skipped = target.data() - g_RamBase - g_FdcState.dmaAddress;
    std::copy_n(source + skipped, target.size(), target.begin());
    g_FdcState.dmaAddress += skipped + target.size();
}

void Fdc_CmdReadSector(uint16_t command, int32_t now) {
    g_FdcState.status = 0;
    const int64_t settleCycles = command & COMMAND_SETTLE ? FDC_SETTLE_CYCLES : 0;
    const std::span<const uint8_t> found = FindSectors();
    if (found.empty()) {
        RunDrive(command, now, settleCycles + FDC_RNF_CYCLES, STATUS_MOTOR_ON | STATUS_NOT_FOUND);
        return;
    }

    // A multiple read goes on until it runs out of sectors, so it always ends with record not found.
    const bool multiple = command & COMMAND_MULTIPLE;
    const uint32_t sectors = multiple ? found.size() / DISK_SECTOR_BYTES : 1;
    TransferToRam(found.data(), sectors);
    RunDrive(command, now, settleCycles + int64_t{sectors} * FDC_SECTOR_CYCLES,
             STATUS_MOTOR_ON | (multiple ? STATUS_NOT_FOUND : 0));
}

// ---- Commands that are accepted and move no data ----

void Dismiss(int32_t now, uint16_t status) {
    g_FdcState.status = status;
    CompleteAt(now + FASTDISK_CYCLES, status);
}

void Fdc_CmdWriteSector(uint16_t, int32_t now) {
    Dismiss(now, STATUS_MOTOR_ON);
    Osd_SetText(NOTICE_SLOT, "FDC WRITE SECTOR");
}

void Fdc_CmdReadAddress(uint16_t, int32_t now) {
    Dismiss(now, STATUS_READY);
}

void Fdc_CmdReadTrack(uint16_t, int32_t now) {
    Dismiss(now, STATUS_READY);
    Osd_SetText(NOTICE_SLOT, "FDC READ TRACK");
}

void Fdc_CmdWriteTrack(uint16_t, int32_t now) {
    Dismiss(now, STATUS_READY);
    Osd_SetText(NOTICE_SLOT, "FDC WRITE TRACK");
}

void Finish(int32_t now, uint16_t status) {
    g_FdcState.status = status;
    Mfp_AssertLine(MfpLine::Disk);
    ScheduleEvent(FDC_EVENT_MOTOR_OFF, now + FDC_MOTOR_OFF_CYCLES);
}

void Fdc_CmdForceInterrupt(uint16_t command, int32_t now) {
    if (command & COMMAND_INTERRUPT_NOW) {
        CompleteAt(now, STATUS_READY);
    } else {
        Finish(now, STATUS_READY);
    }
}

// By bits 7-4 of the command.
constexpr std::array g_FdcCommandTable = {
    Fdc_CmdRestore,     Fdc_CmdSeek,           Fdc_CmdStep,        Fdc_CmdStep,
    Fdc_CmdStepIn,      Fdc_CmdStepIn,         Fdc_CmdStepOut,     Fdc_CmdStepOut,
    Fdc_CmdReadSector,  Fdc_CmdReadSector,     Fdc_CmdWriteSector, Fdc_CmdWriteSector,
    Fdc_CmdReadAddress, Fdc_CmdForceInterrupt, Fdc_CmdReadTrack,   Fdc_CmdWriteTrack,
};

}  // namespace

std::span<uint8_t> Fdc_GetDmaTarget(uint32_t sectors) {
    const uint32_t start = std::max(g_FdcState.dmaAddress, RESET_VECTOR_BYTES);
    const uint32_t end = std::min(g_FdcState.dmaAddress + sectors * DISK_SECTOR_BYTES, g_RamSize);
    if (start >= end) return {};
    return {g_RamBase + start, end - start};
}

void Fdc_WriteCommand(uint16_t command, int32_t now) {
    const auto handler = g_FdcCommandTable[(command >> COMMAND_KIND_SHIFT) % g_FdcCommandTable.size()];
    if (!(g_FdcState.status & STATUS_BUSY) || handler == Fdc_CmdForceInterrupt) handler(command, now);
}

bool Fdc_ServiceEvent(int32_t now) {
    if (g_FdcState.eventState == FDC_EVENT_COMPLETE) {
        Finish(now, g_FdcState.finalStatus);
        return true;
    }
    g_FdcState.eventState = FDC_EVENT_NONE;
    g_FdcState.motorOn = false;
    g_FdcState.status = 0;
    DriveNoise_Start(g_NoiseStop);
    return false;
}

void Fdc_EndFrame() {
    if (g_FdcState.eventState != FDC_EVENT_NONE) g_FdcState.eventTime -= FRAME_CYCLES;
}
