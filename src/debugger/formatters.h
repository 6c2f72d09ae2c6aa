// The disassembler's formatters, one for each layout of operands. Each is given a mnemonic without its size,
// fetches what follows g_DisOpcode and returns the whole line.
#pragma once

#include <string>
#include <string_view>

using DisFormatter = std::string(std::string_view name);

// A word that is no instruction, and an instruction that is only its name.
DisFormatter Dis_OpUnknown, Dis_OpNoOperand;

// Lines 0 to 3.
DisFormatter Dis_OpImmediate, Dis_OpBitDynamic, Dis_OpBitStatic, Dis_OpMove;

// Line 4.
DisFormatter Dis_OpUnary, Dis_OpMoveSr, Dis_OpLea, Dis_OpPeaSwap, Dis_OpTas, Dis_OpJmp;
DisFormatter Dis_OpMovemToMem, Dis_OpMovemToRegs;
DisFormatter Dis_OpTrap, Dis_OpLink, Dis_OpUnlk, Dis_OpMoveUsp, Dis_OpStop, Dis_OpRtd, Dis_OpMovec;

// Lines 5 to 7.
DisFormatter Dis_OpQuick, Dis_OpSccDbcc, Dis_OpBranch, Dis_OpMoveq;

// Lines 8 to D.
DisFormatter Dis_OpEaToDataReg, Dis_OpEaToAddrReg, Dis_OpMulDiv;
DisFormatter Dis_OpAddSubToEa, Dis_OpEorCmpm, Dis_OpOrToEa, Dis_OpAndToEa;

// Line E.
DisFormatter Dis_OpShiftReg, Dis_OpShiftMem;

// These are laid out like another instruction.
inline constexpr DisFormatter* Dis_OpChk = Dis_OpMulDiv;
inline constexpr DisFormatter* Dis_OpJsr = Dis_OpJmp;
inline constexpr DisFormatter* Dis_OpNbcd = Dis_OpUnary;
