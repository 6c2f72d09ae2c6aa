// A script of key and mouse events by frame, played through the in-memory host.
#pragma once

#include <istream>
#include <map>

#include "platform/host/input.h"

extern const char* const INPUT_SCRIPT_HELP;

class InputScript {
public:
    InputScript() = default;

    // Throws std::runtime_error, with the number of the line, for one that is not understood.
    explicit InputScript(std::istream& text);

    // Posts the events of this frame in the order of their lines.
    void Play(int frame) const;

private:
    std::multimap<int, HostEvent> events_;
};
