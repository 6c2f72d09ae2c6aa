/*
 * Edits a line of text held twice: encoded as the window's text, and decoded in characters_, where
 * each position counts whole characters. The selection runs between anchor_ and caret_, in either
 * order, and is empty when they are equal. Every caret move ends in Select, which also scrolls and
 * repaints. Typing and erasing both go through ReplaceSelection, which keeps the two copies equal.
 */
#include "platform/gui/controls/edit.h"

#include "platform/gui/canvas.h"
#include "platform/gui/caret.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/virtual_keys.h"

// The characters must be replaced before the caret moves, since Select measures them. The caret
// ends up behind the text with nothing selected.
void Edit::SetText(std::string_view text) {
    Control::SetText(text);
    characters_ = Text_Decode(text);
    MoveCaret(characters_.size(), false);
}

void Edit::Paint(const Canvas& canvas) {
    const RECT area = TextArea();
    const Canvas inside = canvas.Clipped(InflateRect(area, 1, 2));
    const int left = TextLeft();
    PaintField(canvas);
    if (HasFocus()) {
        // With an empty selection both ends meet and the fill has no width.
        const auto [from, to] = std::minmax(anchor_, caret_);
        inside.Fill({left + OffsetOf(from), area.top - 1, left + OffsetOf(to), area.bottom + 1},
                    THEME_ACCENT_DARK);
    }
    const COLORREF colour = HasStyle(ES_READONLY) || !IsEnabled() ? LabelColour() : THEME_TEXT_BRIGHT;
    inside.Text({left, area.top}, characters_, FontFace::Sans, colour);
}

bool Edit::OnKeyDown(const MSG& message) {
    const size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const size_t after = std::min(caret_ + 1, characters_.size());
    // Without Shift, Left and Right first collapse a selection to that side. With anchor 2 and
    // caret 5, Left goes to 2 and Right to 5; with Shift the caret goes to 4 or 6 and the anchor
    // stays.
    const bool collapses = anchor_ != caret_ && !message.shift;
    switch (message.key) {
        case VK_LEFT: MoveCaret(collapses ? std::min(anchor_, caret_) : before, message.shift); return true;
        case VK_RIGHT: MoveCaret(collapses ? std::max(anchor_, caret_) : after, message.shift); return true;
        case VK_HOME: MoveCaret(0, message.shift); return true;
        case VK_END: MoveCaret(characters_.size(), message.shift); return true;
        case VK_BACK: Erase(before); return true;
        case VK_DELETE: Erase(after); return true;
        case 'A':
            if (message.control) Select(0, characters_.size());
            return true;
        default: return false;
    }
}

void Edit::OnCharacter(char32_t character) {
    // Only typed characters are capitalised; SetText takes its text as it is.
    ReplaceSelection(std::u32string{HasStyle(ES_UPPERCASE) ? Text_Capital(character) : character});
}

// The caret is created before Select, which positions it. Selecting everything lets the first
// typed character replace the old text.
void Edit::OnFocusChange() {
    if (!HasFocus()) return DestroyCaret(this);
    CreateCaret(this, 1, SANS_LINE_HEIGHT);
    ShowCaret(this);
    Select(0, characters_.size());
}

void Edit::OnMouseDown(POINT point, const MSG& message) {
    if (message.message == WM_LBUTTONDBLCLK) return Select(0, characters_.size());
    MoveCaret(PositionAt(point.x), message.shift);
}

void Edit::OnMouseMove(POINT point) {
    if (IsHeld()) MoveCaret(PositionAt(point.x), true);
}

void Edit::Select(size_t anchor, size_t caret) {
    anchor_ = anchor;
    caret_ = caret;
    const RECT area = TextArea();
    const int offset = OffsetOf(caret_);
    const int overflow = std::max(OffsetOf(characters_.size()) - area.Width(), 0);
    // The clamp brings the caret into view, and the minimum leaves no gap behind the text. In an
    // area of 100 pixels, a caret at 250 of 300 moves scroll_ from 0 to 150. If the text then
    // shrinks to 120 with the caret at its end, the clamp gives 120 and the minimum 20.
    scroll_ = std::min(std::clamp(scroll_, offset - area.Width(), offset), overflow);

    // TextLeft subtracts scroll_, so this has to follow the scrolling.
    const POINT corner = ScreenToClient(this, {TextLeft() + offset, area.top});
    SetCaretPos(this, corner.x, corner.y);
    Invalidate();
}

void Edit::ReplaceSelection(std::u32string_view replacement) {
    if (HasStyle(ES_READONLY)) return;
    const size_t from = std::min(anchor_, caret_);
    characters_.replace(from, std::max(anchor_, caret_) - from, replacement);
    // Calls the base method, because Edit::SetText would send the caret to the end of the text.
    Control::SetText(Text_Encode(characters_));
    MoveCaret(from + replacement.size(), false);
}

void Edit::Erase(size_t neighbour) {
    // At either end of the text the neighbour is the caret itself, so nothing is erased. A
    // read-only field must keep its anchor, or the key would leave a selection behind.
    if (anchor_ == caret_ && !HasStyle(ES_READONLY)) anchor_ = neighbour;
    ReplaceSelection({});
}

RECT Edit::TextArea() const {
    const int top = SquareInRow(Bounds(), SANS_LINE_HEIGHT).top;
    return {Bounds().left + THEME_TEXT_MARGIN, top, Bounds().right - THEME_TEXT_MARGIN,
            top + SANS_LINE_HEIGHT};
}

int Edit::OffsetOf(size_t position) const {
    return Text_Width(std::u32string_view(characters_).substr(0, position));
}

int Edit::TextLeft() const {
    const RECT area = TextArea();
    // Right alignment applies only while the text is narrower than the area; Select keeps scroll_
    // at 0 in that case.
    const int spare = HasStyle(ES_RIGHT) ? std::max(area.Width() - OffsetOf(characters_.size()), 0) : 0;
    return area.left + spare - scroll_;
}

size_t Edit::PositionAt(int x) const {
    int pen = TextLeft();
    for (size_t position = 0; position < characters_.size(); ++position) {
        const int advance = Host_Glyph(FontFace::Sans, characters_[position]).advance;
        // The nearer edge of a character wins. If one 8 pixels wide starts at 10, x = 13 gives the
        // position before it and x = 14 the one after.
        if (x < pen + advance / 2) return position;
        pen += advance;
    }
    return characters_.size();
}
