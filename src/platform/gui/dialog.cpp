/*
 * Builds dialogs from templates, either as children of a window or as modal ones with a message
 * loop of their own. Receive passes messages to the dialog procedure, while ReceiveByDefault deals
 * with presses and keys: it moves the focus and tries the dialog keys. DialogBox adds its dialog
 * to the desktop, runs it until End has stored a result, then destroys it and wakes the window
 * that was active before. The functions at the end find controls by id.
 */
#include "platform/gui/dialog.h"

#include <optional>

#include "platform/cursor.h"
#include "platform/events.h"
#include "platform/gui/canvas.h"
#include "platform/gui/controls/check_button.h"
#include "platform/gui/controls/drop_down_list.h"
#include "platform/gui/controls/edit.h"
#include "platform/gui/controls/list_view.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/static.h"
#include "platform/gui/controls/tree_view.h"
#include "platform/gui/controls/up_down.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialog_keys.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"

namespace {

constexpr int CAPTION_HEIGHT = 24;
constexpr int CAPTION_MARGIN = 10;
constexpr int FRAME_WIDTH = 3;
constexpr int FRAME_RADIUS = 6;
constexpr int MODAL_WAIT_MS = 20;  // Short enough for the caret and for a held scroll arrow.

// Shared by all dialogs and read at each painting, so a new brush also shows in open ones once
// they are painted again.
Brush g_ClassBackground{THEME_BLACK};

void AddControl(Window& dialog, const ControlTemplate& item) {
    // Places in a template count from the dialog's corner, bounds from the screen's: 20 pixels in
    // a dialog at 100 become 120.
    const RECT bounds = OffsetRect(MapDialogRect(item.place), dialog.Bounds().left, dialog.Bounds().top);
    switch (item.kind) {
        case ControlKind::Text: dialog.AddChild<StaticText>(bounds, item); break;
        case ControlKind::Picture: dialog.AddChild<StaticPicture>(bounds, item); break;
        case ControlKind::BlackFrame: dialog.AddChild<Static>(bounds, item); break;
        case ControlKind::GreyFrame:
        case ControlKind::GroupBox: dialog.AddChild<StaticFrame>(bounds, item); break;
        case ControlKind::PushButton: dialog.AddChild<PushButton>(bounds, item); break;
        case ControlKind::OwnerDrawButton: dialog.AddChild<OwnerDrawButton>(bounds, item); break;
        case ControlKind::RadioButton: dialog.AddChild<RadioButton>(bounds, item); break;
        case ControlKind::CheckBox: dialog.AddChild<CheckBox>(bounds, item); break;
        case ControlKind::Edit: dialog.AddChild<Edit>(bounds, item); break;
        case ControlKind::ListBox: dialog.AddChild<ListBox>(bounds, item); break;
        case ControlKind::DropDownList: dialog.AddChild<DropDownList>(bounds, item); break;
        case ControlKind::UpDown: dialog.AddChild<UpDown>(bounds, item); break;
        case ControlKind::ListView: dialog.AddChild<ListView>(bounds, item); break;
        case ControlKind::TreeView: dialog.AddChild<TreeView>(bounds, item); break;
    }
}

bool IsPress(const MSG& message) {
    return message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
}

bool IsKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

class Dialog : public Window {
public:
    Dialog(HWND parent, const RECT& bounds, const DialogTemplate& layout, DLGPROC procedure)
        : Window(parent, bounds, layout.caption), procedure_(std::move(procedure)) {
        // The controls exist before WM_INITDIALOG is sent, so the procedure can already find them
        // by id.
        for (const ControlTemplate& item : layout.controls) AddControl(*this, item);
    }

    void Receive(const MSG& message) override {
        // The default comes first, so that a focus set by the procedure on a press is not taken
        // away again.
        if (IsPress(message)) ReceiveByDefault(message);
        procedure_(this, message);
    }

    // Also gets the keys and presses that the controls have no use for.
    void ReceiveByDefault(const MSG& message) override {
        if (IsPress(message)) {
            // Tells the control with the focus to break off what it has under way, before the
            // press takes effect.
            SendMessage(GetFocus(), {.message = WM_CANCELMODE});
            // A press on a modeless dialog gives the keyboard back to the top-level window. A
            // modal one keeps its focus.
            if (!IsModal()) SetFocus(TopLevel());
        } else if (IsKeyDown(message) && !DialogKeys_Handle(this, message)) {
            // A key that neither the control nor the dialog used goes on to the top-level window.
            // One sent to the dialog itself stops here, as do all keys of a modal dialog.
            if (message.hwnd != this && !IsModal()) SendMessage(TopLevel(), message);
        }
    }

protected:
    void Paint(const Canvas& canvas) override { canvas.Fill(Bounds(), g_ClassBackground.colour); }
    // The procedure gets WM_PAINT from here, while Paint lays only the background.
    void PaintOverChildren() override { SendMessage(this, {.message = WM_PAINT}); }

private:
    DLGPROC procedure_;
};

RECT CentredBounds(const DialogUnits& place) {
    const RECT size = MapDialogRect({0, 0, place.width, place.height});
    // The size starts at 0, so right and bottom are width and height. Half the caption's height is
    // added because it lies above the client area: on a screen 600 high, a client area of 376
    // starts at 124, which leaves 97 pixels free above and below the frame.
    return OffsetRect(size, (SCREEN_WIDTH - size.right) / 2,
                      (SCREEN_HEIGHT - size.bottom + CAPTION_HEIGHT) / 2);
}

// Its bounds are its client area; the frame and the caption lie around them.
class ModalDialog : public Dialog {
public:
    ModalDialog(const DialogTemplate& layout, DLGPROC procedure)
        : Dialog(nullptr, CentredBounds(layout.place), layout, std::move(procedure)) {}

    bool IsModal() const override { return true; }
    // Only stores the result, so the procedure that calls it can finish before Run returns. If it
    // is called during WM_INITDIALOG, the loop does not start at all.
    void End(int result) { result_ = result; }

    void Receive(const MSG& message) override {
        if (message.message == WM_CLOSE) {
            // Closing takes the same way as the cancel button, so the procedure has one case to
            // handle.
            SendMessage(this, {.message = WM_COMMAND, .controlId = IDCANCEL});
        } else if (IsKeyDown(message)) {
            // Keys go past the procedure, straight to the dialog keys.
            ReceiveByDefault(message);
        } else {
            Dialog::Receive(message);
        }
    }

    int Run() {
        for (MSG message; !result_;) {
            if (!PeekMessage(message)) {
                WaitMessage(MODAL_WAIT_MS);
            } else if (message.message == WM_QUIT) {
                // Put back for the loop outside this one. With nested dialogs each loop ends in
                // turn and hands the message on.
                PostMessage(message.hwnd, message);
                End(0);
            } else {
                DispatchMessage(message);
            }
        }
        return *result_;
    }

private:
    void Paint(const Canvas& canvas) override {
        // The frame and the caption lie outside the dialog's bounds, so they need a canvas of
        // their own.
        const Canvas screen;
        RECT frame = InflateRect(Bounds(), FRAME_WIDTH, FRAME_WIDTH);
        frame.top -= CAPTION_HEIGHT;
        const RECT caption{frame.left, frame.top, frame.right, frame.top + CAPTION_HEIGHT};

        // Before the frame, or the dialog would be darkened too. A dialog over another one darkens
        // that one with the rest.
        screen.Darken();
        screen.RoundBox(frame, FRAME_RADIUS, g_ClassBackground.colour, THEME_ACCENT);
        // The same box again, clipped to the caption, so the colour follows the round upper
        // corners and ends in a straight edge below.
        screen.Clipped(caption).RoundBox(frame, FRAME_RADIUS, THEME_ACCENT_DARK, THEME_ACCENT);
        screen.Label(InflateRect(caption, -CAPTION_MARGIN, 0), Text_Decode(Text()),
                     {.colour = THEME_TEXT_BRIGHT, .face = FontFace::SansBold});
        Dialog::Paint(canvas);
    }

    // Empty while the dialog runs, so 0 and negative numbers are results like others.
    std::optional<int> result_;
};

}  // namespace

HWND CreateDialog(const DialogTemplate& layout, HWND parent, DLGPROC procedure) {
    const RECT bounds = OffsetRect(MapDialogRect(layout.place), parent->Bounds().left, parent->Bounds().top);
    HWND dialog = &parent->AddChild<Dialog>(bounds, layout, std::move(procedure));
    SendMessage(dialog, {.message = WM_INITDIALOG});
    return dialog;
}

// All windows share one host window, so the main window owns the dialog whoever asks for it.
int DialogBox(const DialogTemplate& layout, HWND, DLGPROC procedure) {
    // Asked before Desktop_Add, which makes the new dialog the active window. It is null if there
    // was no window.
    HWND previous = GetActiveWindow();
    auto created = std::make_unique<ModalDialog>(layout, std::move(procedure));
    // The desktop takes over the ownership below, and the object stays at its address, so the
    // reference holds.
    ModalDialog& dialog = *created;
    Desktop_Add(std::move(created));
    SendMessage(previous, {.message = WM_ACTIVATE, .activation = WA_INACTIVE, .other = &dialog});

    dialog.SetVisible(true);
    SendMessage(&dialog, {.message = WM_INITDIALOG});
    // Desktop_Add gave the focus to the dialog itself. If the procedure has not moved it, it goes
    // to a control as if Tab had been pressed.
    if (GetFocus() == &dialog) DialogKeys_Tab(&dialog, 1);
    SetCursor(Cursor::Arrow);
    const int result = dialog.Run();

    DestroyWindow(&dialog);
    // A modal dialog under this one went off the screen with it.
    if (previous && previous->IsModal()) UpdateWindow(previous);
    // The user may have gone to another program meanwhile, and then the window stays inactive.
    SendMessage(previous,
                {.message = WM_ACTIVATE, .activation = Events_HasFocus() ? WA_ACTIVE : WA_INACTIVE});
    return result;
}

void EndDialog(HWND dialog, int result) {
    // Only for dialogs from DialogBox: with one from CreateDialog the cast throws std::bad_cast.
    dynamic_cast<ModalDialog&>(*dialog).End(result);
}

bool IsDialogMessage(HWND dialog, const MSG& message) {
    // Either window may have been destroyed since the message was queued.
    if (!IsWindow(dialog) || !IsWindow(message.hwnd)) return false;
    if (!dialog->Contains(message.hwnd)) {
        // An Alt key sent to the parent is tried on the dialog too, so its shortcuts work without
        // the focus. Other messages from outside are left to the caller.
        return message.message == WM_SYSKEYDOWN && message.hwnd == dialog->Parent() &&
               DialogKeys_Handle(dialog, message);
    }
    // The message is dispatched here, so after true the caller must not dispatch it again.
    DispatchMessage(message);
    return true;
}

void SetDialogClassBackground(Brush brush) {
    g_ClassBackground = brush;
}

HWND GetDlgItem(HWND dialog, int id) {
    // Looks at direct children only, and the first with the id wins. Child dialogs are no controls
    // and are passed over.
    for (const auto& child : dialog->Children()) {
        const auto* control = dynamic_cast<Control*>(child.get());
        if (control && control->Id() == id) return child.get();
    }
    return nullptr;
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) {
    // The id must belong to a control of this dialog.
    GetDlgItem(dialog, id)->SetText(text);
}

std::string GetDlgItemText(HWND dialog, int id) {
    return GetDlgItem(dialog, id)->Text();
}

void CheckDlgButton(HWND dialog, int id, bool checked) {
    // An unknown id or another kind of control gives null here, and nothing happens.
    if (auto* button = dynamic_cast<CheckButton*>(GetDlgItem(dialog, id))) button->SetCheck(checked);
}

bool IsDlgButtonChecked(HWND dialog, int id) {
    const auto* button = dynamic_cast<CheckButton*>(GetDlgItem(dialog, id));
    // False as well when there is no such button.
    return button && button->IsChecked();
}
