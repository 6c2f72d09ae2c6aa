// What list boxes, list views and tree views share: rows that scroll, and a current row that follows
// the mouse, the cursor keys and typed letters.
#pragma once

#include "platform/gui/controls/control.h"
#include "platform/gui/controls/scroll_bar.h"

class RowView : public Control {
public:
    static constexpr int NO_ROW = -1;
    static constexpr int ROW_HEIGHT = 17;

    using Control::Control;

    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0;
    int CurrentRow() const { return current_; }
    RECT RowBounds(int row);  // On the screen.
    void EnsureVisible(int row);

    void OnMouseLeave() override;

protected:
    // Moves the current row without telling the dialog.
    void SetCurrentRow(int row);
    void OnRowDeleted(int row);
    // The user, or the program in the user's place, goes to a row.
    virtual void ChooseRow(int row, const MSG& cause) = 0;
    virtual void ClickRow(int row, POINT, const MSG& click) { ChooseRow(row, click); }
    virtual bool IsRowSelected(int row) const { return row == current_; }
    virtual int HeaderHeight() const { return 0; }
    virtual void PaintHeader(const Canvas&, const RECT&) {}
    virtual void PaintRow(const Canvas& canvas, int row, const RECT& bounds, COLORREF textColour) = 0;

    int RowAt(POINT point);

    void Paint(const Canvas& canvas) final;
    bool OnKeyDown(const MSG& message) override;
    void OnCharacter(char32_t character) override;
    void OnMouseDown(POINT point, const MSG& message) override;
    void OnMouseMove(POINT point) override;
    void OnMouseUp() override { scrollBar_.Release(); }
    void OnCancel() override { scrollBar_.Release(); }
    void OnMouseRepeat(POINT point) override;
    void OnWheel(int notches) override;

private:
    // Fits the scroll bar to the rows as they are now, and returns the area left for them.
    RECT Arrange();
    int PageRows() const;
    bool ShowsScrollBar() const;
    void PaintRowBackground(const Canvas& canvas, int row, const RECT& bounds) const;

    ScrollBar scrollBar_;
    int current_ = NO_ROW;
    int hotRow_ = NO_ROW;
    std::u32string typed_;
    uint32_t typedAt_ = 0;
};
