/*
 * Serves the register page through one mirror of stored bytes. Acia_Receive puts a keyboard byte
 * there, marks it as received and asserts the MFP line; reading the data register clears the marks
 * and releases the line. In the other direction a data write goes straight to Ikbd_WriteByte and
 * leaves the mirror untouched.
 */
#include "machine/acia.h"

#include "machine/bus/mfp_registers.h"
#include "machine/ikbd.h"

namespace {

constexpr int KEYBOARD_STATUS = 0x00;
constexpr int KEYBOARD_DATA = 0x02;
constexpr int MIDI_STATUS = 0x04;
constexpr int MIDI_DATA = 0x06;

constexpr uint8_t STATUS_RECEIVED = 0x01;
constexpr uint8_t STATUS_READY_TO_SEND = 0x02;
constexpr uint8_t STATUS_INTERRUPT = 0x80;

// A status register shares its byte with the control register that is written at the same address.
IoMirror g_AciaRegs{};

uint16_t Acia_ReadRegister(IoAccess access) {
    return g_AciaRegs[access.offset];
}

void Acia_WriteRegister(IoAccess access) {
    Io_StoreInMirror(g_AciaRegs, access);
}

// Ready to send is added on each read, since a sent byte is handed over within the write itself.
// After a receive the stored 0x81 thus reads 0x83.
uint16_t Acia_ReadStatus(IoAccess) {
    return g_AciaRegs[KEYBOARD_STATUS] | STATUS_READY_TO_SEND;
}

// The byte itself stays, so a second read returns it again.
uint16_t Acia_ReadData(IoAccess) {
    g_AciaRegs[KEYBOARD_STATUS] = 0;
    Mfp_ReleaseLine(MfpLine::Acia);
    return g_AciaRegs[KEYBOARD_DATA];
}

void Acia_WriteData(IoAccess access) {
    Ikbd_WriteByte(access.EvenByte());
}

uint16_t Acia_ReadMidiStatus(IoAccess) {
    return STATUS_READY_TO_SEND;
}

}  // namespace

constinit const IoPage g_AciaPage = IoPage()
                                        .Byte(KEYBOARD_STATUS, Acia_ReadStatus, Acia_WriteRegister)
                                        .Byte(KEYBOARD_DATA, Acia_ReadData, Acia_WriteData)
                                        .Byte(MIDI_STATUS, Acia_ReadMidiStatus, Io_IgnoreWrite)
                                        .Byte(MIDI_DATA, Acia_ReadRegister, Acia_WriteRegister);

void Acia_Init() {
    g_AciaRegs.fill(0);
}

void Acia_Receive(uint8_t byte) {
    g_AciaRegs[KEYBOARD_STATUS] |= STATUS_INTERRUPT | STATUS_RECEIVED;
    g_AciaRegs[KEYBOARD_DATA] = byte;
    Mfp_AssertLine(MfpLine::Acia);
}
