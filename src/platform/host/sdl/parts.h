// What the files of the SDL host need of each other.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/handles.h"

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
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
