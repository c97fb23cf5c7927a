// Starts a program and reports how long it took until the window manager
// mapped its first window, and the program's peak resident memory then.
// Usage: mapwatch PROGRAM  ->  prints "<milliseconds> <peak kB>"
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Returns VmHWM, the peak resident set size in kB, from the process's /proc status; -1 if the file
// or that line cannot be read.
long peakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // A prefix test; strtol then skips the spaces after the six-character label.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Exit 2 means mapwatch itself could not run; 1 means no window was seen mapped.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mapwatch PROGRAM\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    // Watching the root's substructure is set up and flushed before the fork, so a window mapped
    // early is not missed; a map by any client counts.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program runs with no arguments; 127 reports a failed exec.
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }

    bool mapped = false;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    // Ten seconds with no event at all ends the wait as unmapped.
    while (!mapped && poll(&watched, 1, 10000) > 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = true;
            std::free(event);
        }
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    usleep(300 * 1000); // let it settle before reading its peak memory
    const long peak = peakKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped)
        return 1;
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(elapsed).count(), peak);
    return 0;
}
