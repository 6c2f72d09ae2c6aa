/*
 * Lays out a caption, an upper-case edit field and two buttons as a constant table, which the
 * exported template refers to.
 */
#include "resources/address_dialog.h"

namespace {

using enum ControlKind;

constexpr ControlTemplate CONTROLS[] = {
    {PushButton, IDOK, {90, 40, 50, 14}, "OK", BS_DEFPUSHBUTTON},
    {PushButton, IDCANCEL, {5, 40, 50, 14}, "Cancel"},
    {Text, IDC_STATIC, {10, 10, 30, 13}, "Address ", SS_CENTERIMAGE},
    {Edit, IDC_ADDRESS, {45, 10, 90, 14}, "", ES_UPPERCASE},
};

}  // namespace

const DialogTemplate ADDRESS_DIALOG = {{0, 0, 147, 61}, CONTROLS, "Set Memory Address"};
