/*
 * Holds the register number and values the CPU writes, and logs data writes for the synthesiser.
 * Psg_WriteSelect chooses the register that later data accesses use, and Psg_TakeLog ends the
 * frame's log.
 */
#include "audio/psg.h"

#include <algorithm>

namespace {

// Only address line 1 is decoded, so the two ports repeat through the whole page.
constexpr int PORT_REPEAT = 4;
constexpr IoOffsets SELECT_PORT(0, IO_PAGE_BYTES - 1, PORT_REPEAT);
constexpr IoOffsets DATA_PORT(2, IO_PAGE_BYTES - 1, PORT_REPEAT);

uint8_t g_PsgSelect = 0;

std::array<YmWrite, YM_LOG_CAPACITY> g_YmWriteLog;
YmWrite* g_YmWritePtr = g_YmWriteLog.data();
int32_t g_YmWriteTime = 0;

// The select byte is kept whole, so it can be 16 or more. Data reads then give open bus and writes
// are dropped.
bool IsRegisterSelected() {
    return g_PsgSelect < PSG_REGISTER_COUNT;
}

void LogWrite(int32_t now, uint8_t reg, uint8_t value) {
    if (g_YmWritePtr == g_YmWriteLog.data() + YM_LOG_CAPACITY) return;

    // The cycle counter can run backwards under STOP. The log's time does not.
    const int32_t time = std::max(now, g_YmWriteTime);
    *g_YmWritePtr++ = {static_cast<uint32_t>(time - g_YmWriteTime), reg, value};
    // Entries hold gaps, not times: writes at 100, 90 and 130 are logged as 100, 0 and 30.
    g_YmWriteTime = time;
}

uint16_t Psg_ReadData(IoAccess access) {
    return IsRegisterSelected() ? access.EvenResult(g_PsgRegs[g_PsgSelect]) : IO_OPEN_BUS;
}

uint16_t Psg_ReadSelect(IoAccess access) {
    return access.EvenResult(g_PsgSelect);
}

void Psg_WriteSelect(IoAccess access) {
    g_PsgSelect = access.EvenByte();
}

void Psg_WriteData(IoAccess access) {
    if (!IsRegisterSelected()) return;
    g_PsgRegs[g_PsgSelect] = access.EvenByte();
    LogWrite(access.now, g_PsgSelect, access.EvenByte());
}

}  // namespace

constinit const IoPage g_PsgPage = IoPage(IoWait::OncePerInstruction)
                                       .ByteOrWord(SELECT_PORT, Psg_ReadData, Psg_WriteSelect)
                                       .ByteOrWord(DATA_PORT, Psg_ReadSelect, Psg_WriteData);

// The span points into the log itself, which the next write overwrites from its start, so render
// it before the CPU runs on.
std::span<const YmWrite> Psg_TakeLog() {
    const std::span<const YmWrite> log(g_YmWriteLog.data(), g_YmWritePtr);
    g_YmWritePtr = g_YmWriteLog.data();
    g_YmWriteTime = 0;
    return log;
}
