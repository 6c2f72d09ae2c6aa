/*
 * Checks how an SDL key, given as its place on the keyboard and the character it types, becomes a
 * virtual key code, with 0 for none.
 */
#include "platform/host/sdl/key_map.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"

namespace {

TEST(KeyMap, LettersFollowTheLayoutAndOtherKeysTheirPlace) {
    // SDL numbers the digit keys 1 to 9 and then 0, while '0' comes before '1' in the virtual
    // keys, so both ends are tried. Print Screen directly follows F12 and must not count as a
    // further function key.
    const std::pair<SDL_Keysym, uint8_t> cases[] = {
        // French.
        {{SDL_SCANCODE_Q, 'a'}, 'A'},
        {{SDL_SCANCODE_SEMICOLON, 'm'}, 'M'},
        {{SDL_SCANCODE_M, ','}, 0},
        {{SDL_SCANCODE_2, U'é'}, '2'},
        {{SDL_SCANCODE_APOSTROPHE, U'ù'}, 0},
        {{SDL_SCANCODE_RALT, SDLK_MODE}, VK_RMENU},
        // Russian.
        {{SDL_SCANCODE_G, U'п'}, 'G'},
        // The ends of the runs.
        {{SDL_SCANCODE_9, '9'}, '9'},
        {{SDL_SCANCODE_0, '0'}, '0'},
        {{SDL_SCANCODE_KP_9, SDLK_KP_9}, VK_NUMPAD9},
        {{SDL_SCANCODE_KP_0, SDLK_KP_0}, VK_NUMPAD0},
        {{SDL_SCANCODE_F12, SDLK_F12}, VK_F12},
        {{SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN}, 0},
    };
    for (const auto& [key, virtualKey] : cases) EXPECT_EQ(KeyMap_VirtualKey(key), virtualKey) << key.scancode;
}

}  // namespace
