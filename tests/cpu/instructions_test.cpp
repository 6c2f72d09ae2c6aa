// Results that the chip's test vectors leave out, and the places where Vexil differs from the chip.

#include "cpu/cpu_fixture.h"

namespace {

using Instructions = CpuTest;

constexpr uint8_t X = CPU_SR_EXTEND;
constexpr uint8_t N = CPU_SR_NEGATIVE;
constexpr uint8_t Z = CPU_SR_ZERO;
constexpr uint8_t V = CPU_SR_OVERFLOW;
constexpr uint8_t C = CPU_SR_CARRY;

// One instruction, with the registers and flags before it and the D0 and flags expected after it.
// D1 is an input only; its final value is not compared.
struct ResultCase {
    const char* name;
    Words code;
    uint32_t d0;
    uint32_t d1;
    uint8_t ccr;
    uint32_t expectedD0;
    uint8_t expectedCcr;
};

// A division leaves the remainder above the quotient: 0xFFFEFFFF / 0xFFFF is 0xFFFF with remainder
// 0xFFFE, so D0 looks unchanged although the DIVU succeeded. NBCD of 25 with X set gives 100 - 25
// - 1 = 74 and keeps the upper byte 0x12. Shift counts from a register are taken modulo 64, so 64
// shifts nothing, while ROXR.L by 33 turns 32 bits and X through a full circle.
const ResultCase RESULT_CASES[] = {
    {"move.b a0,d0", {0x1008}, 0x11223344, 0, X | V | C, 0x11223300, X | Z},
    {"btst #3,#8", {0x083C, 0xFF03, 0x0008}, 0, 0, N | Z, 0, N},
    {"btst #2,#8", {0x083C, 0x0002, 0xFF08}, 0, 0, N, 0, N | Z},
    {"dbf running out", {0x51C8, 0x0100}, 0x12340000, 0, C, 0x1234FFFF, C},
    {"dbne running out", {0x56C8, 0x0100}, 0, 0, Z, 0xFFFF, Z},
    {"bra.w to the next word", {0x6000, 0x0002}, 0, 0, 0, 0, 0},
    {"divu overflowing", {0x80C1}, 0x80000000, 1, X | N | Z | C, 0x80000000, X | V},
    {"divu just fitting", {0x80C1}, 0xFFFEFFFF, 0xFFFF, 0, 0xFFFEFFFF, N},
    {"divs just fitting", {0x81C1}, 0x8000, 0xFFFF, 0, 0x8000, N},
    {"divs just overflowing", {0x81C1}, 0x8000, 1, 0, 0x8000, V},
    {"divs of the lowest long by -1", {0x81C1}, 0x80000000, 0xFFFF, N, 0x80000000, V},
    {"divs leaving only a remainder", {0x81C1}, 0xFFFFFFFF, 2, 0, 0xFFFF0000, Z},
    {"abcd clears V", {0xC101}, 0x39, 0x49, V | Z, 0x88, N},
    {"abcd to zero keeps Z", {0xC101}, 0x99, 0x00, X | Z, 0x00, X | Z | C},
    {"sbcd to zero does not set Z", {0x8101}, 0x50, 0x49, X, 0x00, 0},
    {"sbcd from above 99", {0x8101}, 0x9A, 0x00, 0, 0x34, X | C},
    {"sbcd of a digit above 9", {0x8101}, 0x10, 0x0B, 0, 0xFF, X | N | C},
    {"sbcd leaving a digit above 9", {0x8101}, 0x1C, 0x01, 0, 0x15, 0},
    {"nbcd", {0x4800}, 0x1225, 0, X, 0x1274, X | C},
    {"asr.b by 40", {0xE220}, 0x80, 40, 0, 0xFF, X | N | C},
    {"asl.l by 63", {0xE3A0}, 0xFFFFFFFF, 63, X, 0, Z | V},
    {"lsr.l by 32", {0xE2A8}, 0x80000000, 32, 0, 0, X | Z | C},
    {"lsl.w by 64, which is 0", {0xE368}, 0x8000, 64, X | C, 0x8000, X | N},
    {"roxr.l by 33", {0xE2B0}, 0x12345678, 33, X, 0x12345678, X | C},
};

TEST_F(Instructions, GiveTheirResultsAndFlags) {
    for (const ResultCase& test : RESULT_CASES) {
        SCOPED_TRACE(test.name);
        Load(test.code);
        g_CpuDataRegs[0] = test.d0;
        g_CpuDataRegs[1] = test.d1;
        g_CpuSr |= test.ccr;
        Step();
        EXPECT_EQ(g_CpuDataRegs[0], test.expectedD0);
        EXPECT_EQ(g_CpuSr, 0x2700 | test.expectedCcr);
        // The code includes the extension words, so its size gives the address of the next
        // instruction. An exception would show up here as a PC in some handler.
        EXPECT_EQ(g_CpuPc, PROGRAM + 2 * test.code.size());
    }
}

TEST_F(Instructions, AMoveTakesTheSourcesWordsBeforeTheDestinations) {
    // The upper word of each long address is 0, so DATA has to fit in 16 bits. The short address
    // is sign-extended, so DATA + 4 must also stay below 0x8000.
    Load({0x23FC, 0x1122, 0x3344, 0, DATA, 0x31F9, 0, DATA + 2, DATA + 4});  // #imm,abs.l and abs.l,abs.w
    EXPECT_EQ(RunSlice(28 + 24), 28 + 24);
    EXPECT_EQ(Long(DATA), 0x11223344u);
    // The second MOVE picks up the low half of the long that the first one stored.
    EXPECT_EQ(Word(DATA + 4), 0x3344);
}

}  // namespace
