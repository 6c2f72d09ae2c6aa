/*
 * Builds the toolbar's control table at compile time, while the button pictures are made only when
 * their functions are called. Each button is described once, by a word and a place, from which
 * ButtonPicture makes both a normal and a lit entry.
 */
#include "resources/toolbar_dialog.h"

#include "resources/artwork.h"

namespace {

using enum ControlKind;

struct Button {
    std::string_view word;
    DialogUnits place;
};

constexpr Button DEBUG = {"Debug", {125, 10, 45, 17}};
constexpr Button DISK_MENU = {"Disk Menu", {185, 10, 89, 15}};
constexpr Button OPTIONS = {"Options", {287, 10, 65, 17}};
constexpr Button RECORD = {"Record", {367, 10, 61, 15}};
constexpr Button RUN = {"Run", {441, 10, 33, 15}};
constexpr Button QUIT = {"Quit", {489, 10, 34, 17}};

// The button is a template argument so that the lambda needs no capture: each pair of button and
// lighting gets a plain function of its own, which can stand in a constant table as Artwork_Logo
// does.
template <const Button& BUTTON, Lighting LIGHTING>
constexpr ControlTemplate ButtonPicture(int id) {
    return {.kind = Picture, .id = id, .place = BUTTON.place, .picture = [] {
                // Places are in dialog units, but the artwork is sized in pixels.
                const RECT size = MapDialogRect(BUTTON.place);
                return Artwork_Button(BUTTON.word, size.Width(), size.Height(), LIGHTING);
            }};
}

constexpr ControlTemplate CONTROLS[] = {
    {Picture, IDC_STATIC, {0, 0, 80, 40}, "", SS_NOTIFY, Artwork_Logo},
    ButtonPicture<DEBUG, Lighting::Normal>(IDC_TOOLBAR_DEBUG),
    ButtonPicture<DEBUG, Lighting::Lit>(IDC_TOOLBAR_DEBUG_LIT),
    ButtonPicture<DISK_MENU, Lighting::Normal>(IDC_TOOLBAR_DISK_MENU),
    ButtonPicture<DISK_MENU, Lighting::Lit>(IDC_TOOLBAR_DISK_MENU_LIT),
    ButtonPicture<OPTIONS, Lighting::Normal>(IDC_TOOLBAR_OPTIONS),
    ButtonPicture<OPTIONS, Lighting::Lit>(IDC_TOOLBAR_OPTIONS_LIT),
    ButtonPicture<RECORD, Lighting::Normal>(IDC_TOOLBAR_RECORD),
    ButtonPicture<RECORD, Lighting::Lit>(IDC_TOOLBAR_RECORD_LIT),
    ButtonPicture<RUN, Lighting::Normal>(IDC_TOOLBAR_RUN),
    ButtonPicture<RUN, Lighting::Lit>(IDC_TOOLBAR_RUN_LIT),
    ButtonPicture<QUIT, Lighting::Normal>(IDC_TOOLBAR_QUIT),
    ButtonPicture<QUIT, Lighting::Lit>(IDC_TOOLBAR_QUIT_LIT),
};

}  // namespace

// Ends at 39, five units above the pages, which start at 44.
const DialogTemplate TOOLBAR_DIALOG = {{0, 0, 533, 39}, CONTROLS};
