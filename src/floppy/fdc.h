// The WD1772 floppy controller. A command does all its work when it is written; only its end lies in the
// future, as an event that the scheduler waits for.
#pragma once

#include <cstdint>
#include <span>

enum FdcEvent : uint32_t {
    FDC_EVENT_NONE,
    FDC_EVENT_COMPLETE,
    FDC_EVENT_MOTOR_OFF,
};

struct FdcState {
    FdcEvent eventState = FDC_EVENT_NONE;
    int32_t eventTime = 0;
    bool motorOn = false;
    bool stepIn = false;  // the direction of the last head movement
    int32_t track = 0;    // the register, which is also where the head is
    int32_t sector = 0;
    uint16_t data = 0;
    uint16_t status = 0;
    uint16_t finalStatus = 0;  // what the status becomes when the command completes

    uint32_t dmaAddress = 0;
    uint16_t dmaSectorCount = 0;
    bool dmaWrite = false;  // from memory to the disk
    bool dmaOff = false;
};

// A machine reset leaves this alone, so a command in progress completes after it.
inline FdcState g_FdcState;

// The RAM that a transfer of some sectors to the DMA address reaches. It spares the reset vectors and stops
// where the RAM ends.
std::span<uint8_t> Fdc_GetDmaTarget(uint32_t sectors);

void Fdc_WriteCommand(uint16_t command, int32_t now);

// Does the event that is due. True when that completed a command, which interrupts.
bool Fdc_ServiceEvent(int32_t now);

// Moves the pending event back by one frame.
void Fdc_EndFrame();
