/*
 * Paints a push button from its enabled, pressed, hover and default states.
 */
#include "platform/gui/controls/push_button.h"

#include "platform/gui/theme.h"

namespace {

constexpr int CAPTION_MARGIN = 2;

}  // namespace

bool PushButton::IsDefault() const {
    // While some push button has the focus, only that one is the default. If the focus is
    // elsewhere, the style decides.
    return dynamic_cast<PushButton*>(GetFocus()) ? HasFocus() : HasStyle(BS_DEFPUSHBUTTON);
}

COLORREF PushButton::FaceColour() const {
    // The order matters: disabled hides all other states, and pressed hides hover and default.
    if (!IsEnabled()) return THEME_FIELD;
    if (IsPressed()) return THEME_PANEL;
    if (IsDefault()) return IsHot() ? THEME_ACCENT : THEME_ACCENT_DARK;
    return IsHot() ? THEME_FACE_HOT : THEME_FACE;
}

void PushButton::Paint(const Canvas& canvas) {
    const bool lit = IsHot() || IsDefault();
    const COLORREF border = IsDefault() && !HasFocus() ? THEME_ACCENT : BorderColour();
    const COLORREF text = !IsEnabled() ? THEME_TEXT_DISABLED : lit ? THEME_TEXT_BRIGHT : THEME_TEXT;
    // The caption drops by a pixel while pressed.
    const int sunk = IsPressed() ? 1 : 0;

    canvas.RoundBox(Bounds(), THEME_CORNER_RADIUS, FaceColour(), border);
    PaintCaption(canvas, OffsetRect(InflateRect(Bounds(), -CAPTION_MARGIN, 0), 0, sunk), Align::Centre, text);
}
