/*
 * Draws check boxes and radio buttons and keeps their state. CheckButton paints the box and
 * caption, leaving corner radius and mark to its subclasses. On a click a check box flips itself,
 * while a radio button checks itself and clears the others of its group. The command is sent
 * afterwards, so the parent finds the new state.
 */
#include "platform/gui/controls/check_button.h"

#include <utility>

#include "platform/gui/theme.h"

namespace {

constexpr int BOX_SIZE = 12;
constexpr int CAPTION_GAP = 4;
constexpr int DOT_INSET = 3;
constexpr float TICK_STROKE = 1.7f;

}  // namespace

void CheckButton::SetCheck(bool checked) {
    if (std::exchange(checked_, checked) != checked) Invalidate();
}

// The first state that holds decides, so a pressed button looks the same whether checked or not.
COLORREF CheckButton::BoxColour() const {
    if (!IsEnabled()) return THEME_FIELD;
    if (IsPressed()) return THEME_ACCENT_DARK;
    if (checked_) return THEME_ACCENT;
    return IsHot() ? THEME_FACE : THEME_FIELD;
}

// Brighter than other borders, since the box is so small.
COLORREF CheckButton::RimColour() const {
    if (!IsEnabled()) return THEME_BORDER_DISABLED;
    if (HasFocus()) return THEME_TEXT_BRIGHT;
    if (IsHot()) return THEME_ACCENT_LIGHT;
    return checked_ ? THEME_ACCENT : THEME_BORDER_HOT;
}

void CheckButton::Paint(const Canvas& canvas) {
    const RECT box = SquareInRow(Bounds(), BOX_SIZE);
    const bool lit = IsHot() || HasFocus();
    canvas.RoundBox(box, BoxRadius(), BoxColour(), RimColour());
    if (checked_) PaintMark(canvas, box, IsEnabled() ? THEME_TEXT_BRIGHT : THEME_TEXT_DISABLED);

    const RECT caption{box.right + CAPTION_GAP, box.top - 1, Bounds().right, box.bottom};
    PaintCaption(canvas, caption, Align::Left, lit ? THEME_TEXT_BRIGHT : LabelColour());
}

void CheckBox::Click() {
    SetCheck(!IsChecked());
    SendCommand();
}

int CheckBox::BoxRadius() const {
    return THEME_CORNER_RADIUS;
}

void CheckBox::PaintMark(const Canvas& canvas, const RECT& box, COLORREF colour) const {
    canvas.Stroke(RectCentre(box), {{-3, 0.2f}, {-1, 2.4f}, {3, -2.4f}}, TICK_STROKE, colour);
}

void RadioButton::Click() {
    SetCheck(true);
    SendCommand();
}

void RadioButton::SetCheck(bool checked) {
    if (!checked) return CheckButton::SetCheck(false);
    // The qualified call sets the flag alone; a virtual call would come back here for this button
    // without end. Clearing, above, leaves the rest of the group as it is.
    for (RadioButton* button : Group()) button->CheckButton::SetCheck(button == this);
}

bool RadioButton::IsTabStop() const {
    const std::vector<RadioButton*> group = Group();
    return IsChecked() || (group.front() == this && std::ranges::none_of(group, &RadioButton::IsChecked));
}

std::vector<RadioButton*> RadioButton::Group() const {
    std::vector<RadioButton*> group;
    for (const auto& sibling : Parent()->Children()) {
        auto* radio = dynamic_cast<RadioButton*>(sibling.get());
        // Another kind of control, or a radio button with WS_GROUP, ends the run collected so far.
        // If this button is in that run, it is the group; if not, collecting starts over. With A,
        // B, C and D in a row and WS_GROUP on A and C, D gets C and D, while B stops at C with A
        // and B.
        if (!radio || radio->HasStyle(WS_GROUP)) {
            if (std::ranges::find(group, this) != group.end()) break;
            group.clear();
        }
        if (radio) group.push_back(radio);
    }
    return group;
}

int RadioButton::BoxRadius() const {
    // Half the box makes the corners meet in a circle.
    return BOX_SIZE / 2;
}

void RadioButton::PaintMark(const Canvas& canvas, const RECT& box, COLORREF colour) const {
    canvas.Oval(InflateRect(box, -DOT_INSET, -DOT_INSET), colour);
}
