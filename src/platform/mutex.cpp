/*
 * Claims a name by trying the lock on a file called after it.
 */
#include "platform/mutex.h"

#include <string>

#include "platform/host/host.h"

NamedMutex CreateMutex(std::string_view name) {
    const std::filesystem::path directory = Host_SettingsDirectory();
    std::error_code error;
    // The error is not looked at; a missing directory shows up as a failed open.
    std::filesystem::create_directories(directory, error);

    auto file = HostFile::Open(directory / (std::string(name) + ".lock"), HostFile::Mode::OpenOrCreate);
    const bool alreadyExists = file && !file->TryLock();
    return {alreadyExists, std::move(file)};
}
