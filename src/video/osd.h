// On-screen messages: up to eight lines of white text over the top left of the running picture.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int OSD_SLOT_COUNT = 8;
constexpr int32_t OSD_NO_EXPIRY = -1;

void Osd_Clear();

// Takes the first free slot, or slot 0 when all are in use, and returns its number. Any negative duration
// means no expiry. A text is cut after 138 characters.
int Osd_Add(std::string_view text, int32_t durationMs, bool blink);

// These two ignore a slot that is not in use or does not exist.
void Osd_SetText(int slot, std::string_view text);
void Osd_Remove(int slot);

// Draws the messages and frees those whose time is up. The row length is in pixels.
void Osd_Draw(uint16_t* pixels, int rowLength);
