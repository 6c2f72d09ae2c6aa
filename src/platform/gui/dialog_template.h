// Dialog templates: tables of controls, placed in dialog units of 1.5 x 1.625 pixels.
#pragma once

#include <span>
#include <string_view>

#include "platform/gui/gdi.h"

constexpr int IDC_STATIC = -1;  // A control that needs no id.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Every kind that the user can operate is a tab stop.
enum class ControlKind {
    Text,
    Picture,  // As large as its bitmap. Without one it is an empty area for the dialog to draw on.
    BlackFrame,
    GreyFrame,  // A line when it is one unit high or wide.
    GroupBox,
    PushButton,
    OwnerDrawButton,  // Sends WM_DRAWITEM whenever its dialog is painted, and draws nothing itself.
    RadioButton,
    CheckBox,
    Edit,
    ListBox,
    DropDownList,  // The height is that of the open list.
    UpDown,
    ListView,
    TreeView,
};

enum ControlStyle : uint32_t {
    WS_HIDDEN = 1 << 0,
    WS_DISABLED = 1 << 1,
    WS_GROUP = 1 << 2,   // Radio buttons that follow each other form a group; this starts a new one.
    SS_NOTIFY = 1 << 3,  // The static takes the mouse messages over it.
    SS_RIGHT = 1 << 4,
    SS_CENTERIMAGE = 1 << 5,  // The text is centred vertically.
    BS_DEFPUSHBUTTON = 1 << 6,
    ES_READONLY = 1 << 7,
    ES_RIGHT = 1 << 8,
    ES_UPPERCASE = 1 << 9,
    LBS_DISABLENOSCROLL = 1 << 10,  // The scroll bar stays when it is not needed.
    LVS_SINGLESEL = 1 << 11,
    LVS_SORTASCENDING = 1 << 12,
};

struct DialogUnits {
    int x, y, width, height;
};

struct ControlTemplate {
    ControlKind kind;
    int id;
    DialogUnits place;
    std::string_view text = {};  // On a button, "&" marks the mnemonic.
    uint32_t style = 0;
    Bitmap (*picture)() = nullptr;  // Called once; the result is kept.
};

struct DialogTemplate {
    DialogUnits place;                          // A modal dialog is centred, whatever its x and y.
    std::span<const ControlTemplate> controls;  // In tab order; a later one lies over an earlier one.
    std::string_view caption = {};              // Of a modal dialog.
};

// In pixels. Edges are rounded, not sizes, so that neighbours neither overlap nor part.
constexpr RECT MapDialogRect(const DialogUnits& place) {
    const auto across = [](int units) { return (units * 6 + 2) / 4; };
    const auto down = [](int units) { return (units * 13 + 4) / 8; };
    return {across(place.x), down(place.y), across(place.x + place.width), down(place.y + place.height)};
}
