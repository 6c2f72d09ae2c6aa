/*
 * Fills one fixed array with a frame's events, each timed by its distance from the one before;
 * clearing rewinds the write pointer and the time together.
 */
#include "video/video_events.h"

namespace {

// The last record is kept for the end marker.
std::array<VideoEvent, MAX_VIDEO_EVENTS + 1> g_VideoEvents;
VideoEvent* g_VideoEventPtr = g_VideoEvents.data();
int32_t g_VideoEventTime = 0;

}  // namespace

void Video_RecordEvent(int32_t now, VideoEventCode code, uint32_t value, uint32_t value2) {
    if (g_VideoEventPtr == &g_VideoEvents.back()) return;
    *g_VideoEventPtr++ = {now - g_VideoEventTime, code, value, value2};
    g_VideoEventTime = now;
}

const VideoEvent* Video_EndEvents() {
    // The pointer stays, so an event recorded afterwards overwrites the marker.
    g_VideoEventPtr->deltaCycles = VIDEO_EVENT_END;
    return g_VideoEvents.data();
}

void Video_ClearEvents() {
    g_VideoEventPtr = g_VideoEvents.data();
    g_VideoEventTime = 0;
}
