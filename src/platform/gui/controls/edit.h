// One line of text with a caret and a selection. It scrolls sideways, and tells its dialog nothing.
#pragma once

#include "platform/gui/controls/control.h"

class Edit : public Control {
public:
    using Control::Control;

    void SetText(std::string_view text) override;

private:
    void Paint(const Canvas& canvas) override;
    bool OnKeyDown(const MSG& message) override;
    void OnCharacter(char32_t character) override;
    void OnFocusChange() override;
    void OnMouseDown(POINT point, const MSG& message) override;
    void OnMouseMove(POINT point) override;

    void Select(size_t anchor, size_t caret);
    void MoveCaret(size_t position, bool extend) { Select(extend ? anchor_ : position, position); }
    void ReplaceSelection(std::u32string_view replacement);
    // The selection, or when there is none the text from the caret to `neighbour`.
    void Erase(size_t neighbour);

    RECT TextArea() const;
    int OffsetOf(size_t position) const;  // Pixels from the start of the text.
    int TextLeft() const;
    size_t PositionAt(int x) const;

    std::u32string characters_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    int scroll_ = 0;
};
