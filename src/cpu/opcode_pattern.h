// Turns an opcode pattern, written as in the processor manual, into the forms it stands for and their
// handlers. All of it happens at compile time.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "cpu/op_form.h"

// ---- The processor manual's classes of addressing modes ----

using EaModeSet = uint16_t;

constexpr EaModeSet ModeBit(EaMode mode) {
    return 1 << static_cast<int>(mode);
}

constexpr EaModeSet EA_NONE = 0;
constexpr EaModeSet EA_ALL = (1 << EA_MODE_COUNT) - 1;
constexpr EaModeSet EA_DATA = EA_ALL & ~ModeBit(EaMode::AddrReg);
constexpr EaModeSet EA_ALTERABLE = ModeBit(EaMode::PcDisplaced) - 1;
constexpr EaModeSet EA_DATA_ALTERABLE = EA_DATA & EA_ALTERABLE;
constexpr EaModeSet EA_MEMORY_ALTERABLE = EA_DATA_ALTERABLE & ~ModeBit(EaMode::DataReg);
constexpr EaModeSet EA_CONTROL = EA_DATA & ~(ModeBit(EaMode::DataReg) | ModeBit(EaMode::PostIncrement) |
                                             ModeBit(EaMode::PreDecrement) | ModeBit(EaMode::Immediate));
constexpr EaModeSet EA_CONTROL_ALTERABLE = EA_CONTROL & EA_ALTERABLE;

// ---- Forms ----

class OpFormList {
public:
    // Starts from the pattern's 0s and 1s, and multiplies the forms by each field that selects one.
    constexpr OpFormList(const OpcodePattern& pattern, EaModeSet modes) {
        forms_[0].mask = pattern.Field('0') | pattern.Field('1');
        forms_[0].bits = pattern.Field('1');
        ExpandSize(pattern.Field('s'));
        ExpandCondition(pattern.Field('c'));
        ExpandMode(&OpForm::mode, pattern.Field('m'), pattern.Field('r'), modes);
        ExpandMode(&OpForm::destination, pattern.Field('M'), pattern.Field('R'), EA_DATA_ALTERABLE);
    }

    constexpr size_t Count() const { return count_; }
    constexpr OpForm operator[](size_t index) const { return forms_[index]; }

private:
    static constexpr size_t CAPACITY = 128;  // Scc has the most forms.

    static constexpr void Fix(OpForm& form, uint16_t field, size_t value) {
        form.mask |= field;
        form.bits |= value << std::countr_zero(field);
    }

    // Replaces each form by the variants that `vary` accepts of the `choices` it is offered.
    template <typename Vary>
    constexpr void Expand(uint16_t field, size_t choices, Vary vary) {
        if (!field) return;
        const OpFormList before = *this;
        count_ = 0;
        for (size_t index = 0; index < before.count_; ++index) {
            for (size_t choice = 0; choice < choices; ++choice) {
                OpForm form = before[index];
                if (vary(form, choice)) forms_[count_++] = form;
            }
        }
    }

    constexpr void ExpandSize(uint16_t field) {
        const auto smallest = static_cast<size_t>(std::has_single_bit(field) ? OpSize::Word : OpSize::Byte);
        Expand(field, static_cast<size_t>(OpSize::Long) + 1 - smallest, [=](OpForm& form, size_t choice) {
            form.size = static_cast<OpSize>(smallest + choice);
            Fix(form, field, choice);
            return true;
        });
    }

    constexpr void ExpandCondition(uint16_t field) {
        Expand(field, CPU_CONDITION_COUNT, [=](OpForm& form, size_t choice) {
            form.condition = static_cast<CpuCondition>(choice);
            Fix(form, field, choice);
            return true;
        });
    }

    constexpr void ExpandMode(EaMode OpForm::*member, uint16_t modeField, uint16_t regField,
                              EaModeSet modes) {
        Expand(modeField, EA_MODE_COUNT, [=](OpForm& form, size_t choice) {
            constexpr auto MODE_7 = static_cast<size_t>(EaMode::AbsoluteWord);
            const auto mode = static_cast<EaMode>(choice);
            form.*member = mode;
            Fix(form, modeField, std::min(choice, MODE_7));
            if (choice >= MODE_7) Fix(form, regField, choice - MODE_7);
            // Address registers have no byte operations.
            return (modes & ModeBit(mode)) && !(mode == EaMode::AddrReg && form.size == OpSize::Byte);
        });
    }

    std::array<OpForm, CAPACITY> forms_{};
    size_t count_ = 1;
};

// ---- Rows of the decode map ----

// The handler of the opcodes whose bits under `mask` are `bits`.
struct OpEncoding {
    uint16_t mask;
    uint16_t bits;
    OpcodeEntry entry;
};

struct DecodeRow {
    std::string_view family;
    std::span<const OpEncoding> encodings;
};

// `Select` is a function object whose call operator, given a form, yields the handler.
template <OpcodePattern PATTERN, EaModeSet MODES, typename Select>
struct RowEncodings {
    static constexpr OpFormList FORMS{PATTERN, MODES};

    template <size_t... INDEX>
    static constexpr auto Encode(std::index_sequence<INDEX...>) {
        return std::array{OpEncoding{FORMS[INDEX].mask, FORMS[INDEX].bits,
                                     Cpu_Enter<Select{}.template operator()<FORMS[INDEX]>()>}...};
    }

    static constexpr auto ALL = Encode(std::make_index_sequence<FORMS.Count()>());
};

template <OpcodePattern PATTERN, EaModeSet MODES, typename Select>
constexpr DecodeRow MakeDecodeRow(std::string_view family, Select) {
    return {family, RowEncodings<PATTERN, MODES, Select>::ALL};
}
