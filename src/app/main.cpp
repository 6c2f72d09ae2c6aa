/*
 * Opens the host layer, runs the program on it and returns its status, or EXIT_FAILURE if the host
 * does not open.
 */
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "platform/host/host.h"

int main() {
    if (const std::optional<std::string> problem = Host_Open()) {
        std::fprintf(stderr, "vexil: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    const int status = WinMain();
    Host_Close();
    return status;
}
