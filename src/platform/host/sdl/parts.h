// What the files of the SDL host need of each other.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/handles.h"
#include "platform/host/sdl/x11.h"

// True once exit() has begun, or the display has gone. The libraries are then left as they stand, for their
// teardown could wait for ever on a dead connection. An orderly end has put them away by then.
bool SdlHost_IsAbandoned();

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const {
        if (!SdlHost_IsAbandoned()) Destroy(object);
    }
};

// Owns an object of a C library.
template <typename Type, auto Destroy>
using Owned = std::unique_ptr<Type, Destroyer<Destroy>>;

bool SdlDisplay_Open();
void SdlDisplay_Close();
SDL_Window* SdlDisplay_Window();
POINT SdlDisplay_ToScreen(POINT inWindow);
POINT SdlDisplay_ToWindow(POINT onScreen);

bool SdlFonts_Open();
void SdlFonts_Close();

// The cursor moves on, but nothing is heard.
void SdlAudio_Mute(bool muted);
