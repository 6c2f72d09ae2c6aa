// A named mutex: a lock on a file beside the settings, which the host drops when the process ends.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host/file.h"

// Holds the name for as long as it lives.
struct NamedMutex {
    bool alreadyExists = false;  // Somebody else holds the name. False too when no lock file can be made.
    std::optional<HostFile> file;
};

[[nodiscard]] NamedMutex CreateMutex(std::string_view name);
