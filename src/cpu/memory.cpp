#include "cpu/memory.h"

#include "cpu/fetch.h"

namespace {

void Cpu_CheckBusErrorRequest() {
    if (!g_CpuBusErrorRequest) return;
    g_CpuBusErrorRequest = false;
    throw CpuFault{VEC_BUS_ERROR, g_CpuAccessAddress};
}

// Leaves the interpreter for `call`, which gets the cycle time and acts on the slice through the context.
template <typename Call>
void CallOut(Call call) {
    g_CpuSavedCycles = g_CpuCyclesLeft - 1;
    g_CpuSavedFetchOffset = g_CpuFetchOffset;
    g_CpuSavedInstrPtr = g_CpuNextWord;
    call(g_CpuCycleCounter + Cpu_CyclesUsed(g_CpuCore));
    g_CpuCyclesLeft = g_CpuSavedCycles + 1;
    Cpu_CheckBusErrorRequest();
}

// Returns the address as the bus carries it.
template <typename T>
uint32_t BeginAccess(uint32_t address) {
    if constexpr (sizeof(T) > 1) Cpu_CheckAlignment(address);
    g_CpuAccessAddress = address;
    return address & CPU_ADDRESS_MASK;
}

void EndAccess() {
    g_CpuLastAccessPc = g_CpuNextWord;
}

bool HoldsLong(const MemRegion& region, uint32_t address) {
    return address + CPU_WORD_BYTES <= region.high;
}

// Out of line, so that a read of the ROM does not pay for the registers that a call must save.
template <typename T>
[[gnu::noinline]] T ReadHandler(const MemRegion& region, uint32_t address) {
    const MemReadHandler read = region.handler.read;
    T value = 0;
    CallOut([&](int32_t time) {
        value = static_cast<T>(read(address, region, time));
        if constexpr (IS_LONG<T>) value = JoinWords(value, read(address + CPU_WORD_BYTES, region, time));
    });
    return value;
}

template <typename T>
T ReadRegion(const MemRegion& region, uint32_t address) {
    if (!region.handler.read) [[likely]] {
        return Cpu_LoadPlain<T>(region.host, address - region.low);
    }
    return ReadHandler<T>(region, address);
}

template <typename T>
T ReadList(const MemRegion* list, uint32_t fullAddress) {
    const uint32_t address = BeginAccess<T>(fullAddress);
    T value = CPU_OPEN_BUS<T>;
    if (const MemRegion* region = Cpu_FindRegion(list, address)) {
        if (!IS_LONG<T> || HoldsLong(*region, address)) {
            value = ReadRegion<T>(*region, address);
        } else {
            const uint16_t high = ReadRegion<uint16_t>(*region, address);
            value = static_cast<T>(JoinWords(high, Cpu_ReadWord(fullAddress + CPU_WORD_BYTES)));
        }
    }
    EndAccess();
    return value;
}

template <typename T>
void WriteRegion(const MemRegion& region, uint32_t address, T value) {
    g_CpuWriteMatch = &region;
    const MemWriteHandler write = region.handler.write;
    if (!write) return Cpu_StorePlain(region.host, address - region.low, value);
    CallOut([&](int32_t time) {
        if constexpr (IS_LONG<T>) {
            write(address, value >> CPU_WORD_BITS, region, time);
            write(address + CPU_WORD_BYTES, static_cast<uint16_t>(value), region, time + CPU_BUS_GRID);
        } else {
            write(address, value, region, time);
        }
    });
}

// Writes a byte or a word to every entry that holds the address.
template <typename T>
void WriteMatches(const MemRegion* list, uint32_t address, T value) {
    for (; (list = Cpu_FindRegion(list, address)); ++list) WriteRegion(*list, address, value);
    if (!g_CpuWriteMatch) throw CpuFault{VEC_BUS_ERROR, g_CpuAccessAddress};
}

// Returns whether the low word is written too. It is not when the long crosses an entry's end or starts in
// no entry.
bool WriteLongMatches(const MemRegion* list, uint32_t address, uint32_t value) {
    for (; (list = Cpu_FindRegion(list, address)); ++list) {
        if (!HoldsLong(*list, address)) {
            WriteRegion<uint16_t>(*list, address, value >> CPU_WORD_BITS);
            return false;
        }
        WriteRegion(*list, address, value);
    }
    return g_CpuWriteMatch != nullptr;
}

template <typename T>
T WriteList(const MemRegion* list, uint32_t fullAddress, T value) {
    const uint32_t address = BeginAccess<T>(fullAddress);
    g_CpuWriteMatch = nullptr;
    if constexpr (!IS_LONG<T>) {
        WriteMatches(list, address, value);
    } else if (!WriteLongMatches(list, address, value)) {
        WriteMatches<uint16_t>(list, (address + CPU_WORD_BYTES) & CPU_ADDRESS_MASK, value);
    }
    EndAccess();
    return value;
}

template <typename Unit>
RamWindow WindowOn(const MemRegion& region) {
    if (region.high <= region.low) return {};
    return {region.host, region.low, (region.high - region.low) / uint32_t{sizeof(Unit)}};
}

// Nothing can hide the first entry from a read.
template <typename Unit>
RamWindow ReadWindow(const MemRegion* list) {
    return list->handler.read ? RamWindow{} : WindowOn<Unit>(*list);
}

// A write goes to every entry that holds its address. So the first plain entry serves only if the entries
// before it rise towards it and those behind it lie above it.
template <typename Unit>
RamWindow WriteWindow(const MemRegion* list) {
    for (; list->handler.write; ++list) {
        if (list->high >= list[1].low || list->high < list->low) return {};
    }
    const MemRegion& plain = *list;
    while (list->low != CPU_REGION_END) {
        if ((++list)->low <= plain.high) return {};
    }
    return WindowOn<Unit>(plain);
}

}  // namespace

uint8_t Cpu_ReadByte(uint32_t address) {
    return ReadList<uint8_t>(g_CpuCurrentLists.readByte, address);
}

uint16_t Cpu_ReadWord(uint32_t address) {
    return ReadList<uint16_t>(g_CpuCurrentLists.readWord, address);
}

uint32_t Cpu_ReadLong(uint32_t address) {
    return ReadList<uint32_t>(g_CpuCurrentLists.readWord, address);
}

uint8_t Cpu_WriteByte(uint32_t address, uint8_t value) {
    return WriteList(g_CpuCurrentLists.writeByte, address, value);
}

uint16_t Cpu_WriteWord(uint32_t address, uint16_t value) {
    return WriteList(g_CpuCurrentLists.writeWord, address, value);
}

uint32_t Cpu_WriteLong(uint32_t address, uint32_t value) {
    return WriteList(g_CpuCurrentLists.writeWord, address, value);
}

void Cpu_CallResetCallback() {
    CallOut([](int32_t) { g_CpuResetCallback(); });
}

void Cpu_OpenRamWindows() {
    g_CpuReadWindows.byte = ReadWindow<uint8_t>(g_CpuCurrentLists.readByte);
    g_CpuReadWindows.word = ReadWindow<uint16_t>(g_CpuCurrentLists.readWord);
    g_CpuWriteWindows.byte = WriteWindow<uint8_t>(g_CpuCurrentLists.writeByte);
    g_CpuWriteWindows.word = WriteWindow<uint16_t>(g_CpuCurrentLists.writeWord);
}
