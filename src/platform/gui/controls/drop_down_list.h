// A field that opens a list of strings. Its text is the one chosen; choosing one sends WM_COMMAND.
#pragma once

#include "platform/gui/controls/list_box.h"

class DropDownList : public Control {
public:
    DropDownList(HWND parent, const RECT& bounds, const ControlTemplate& item);

    void SetStrings(std::vector<std::string> strings) { strings_ = std::move(strings); }

private:
    class OpenList;

    void Paint(const Canvas& canvas) override;
    bool OnKeyDown(const MSG& message) override;
    void OnMouseDown(POINT point, const MSG& message) override;
    void OnCancel() override { Close(); }

    void Open();
    void Close();
    void Choose(int index);

    std::vector<std::string> strings_;
    int maxListHeight_;
    OpenList* list_ = nullptr;  // A sibling on top of all others, while it is open.
};
