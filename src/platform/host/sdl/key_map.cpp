#include "platform/host/sdl/key_map.h"

#include "platform/virtual_keys.h"

namespace {

// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode first;
    uint8_t key;
    int count = 1;
};

// By their place on the keyboard, so that the top row gives digits where a layout needs Shift for them.
constexpr KeyRun KEY_RUNS[] = {
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_F1, VK_F1, 12},
    {SDL_SCANCODE_KP_1, VK_NUMPAD1, 9},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT},
    {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL},
    {SDL_SCANCODE_RCTRL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_LMENU},
    {SDL_SCANCODE_RALT, VK_RMENU},
    {SDL_SCANCODE_MODE, VK_RMENU},  // AltGr.
};

// Letters go by what the layout prints on them. One that is not Latin stands for the US letter in its place.
uint8_t Letter(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<uint8_t>('A' + key.sym - SDLK_a);
    const bool isAscii = key.sym > SDLK_UNKNOWN && key.sym <= SDLK_DELETE;
    if (isAscii || key.scancode < SDL_SCANCODE_A || key.scancode > SDL_SCANCODE_Z) return 0;
    return static_cast<uint8_t>('A' + key.scancode - SDL_SCANCODE_A);
}

}  // namespace

uint8_t KeyMap_VirtualKey(const SDL_Keysym& key) {
    for (const KeyRun& run : KEY_RUNS) {
        const int index = key.scancode - run.first;
        if (index >= 0 && index < run.count) return static_cast<uint8_t>(run.key + index);
    }
    return Letter(key);
}
