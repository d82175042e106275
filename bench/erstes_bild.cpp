// SPDX-License-Identifier: GPL-3.0-or-later
// erstes_bild PROGRAM [ARG...]
//
// Starts PROGRAM on $DISPLAY and measures the time until its first window is
// on the screen with content drawn in it (more than one colour), then its
// peak memory half a second later. Prints "ms=<time> kb=<peak RSS>" and ends
// the program. Meant for an otherwise empty X server such as Xvfb.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

template <typename T> using Antwort = std::unique_ptr<T, decltype(&std::free)>;

// A viewable top-level window of at least 100 x 50 pixels whose content is
// not a single colour.
bool gemaltesFenster(xcb_connection_t* x, xcb_window_t wurzel)
{
    Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, wurzel), nullptr),
                                         &std::free);
    if (!baum)
        return false;
    const xcb_window_t* kinder = xcb_query_tree_children(baum.get());
    for (int i = 0; i < xcb_query_tree_children_length(baum.get()); ++i) {
        Antwort<xcb_get_window_attributes_reply_t> attr(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, kinder[i]), nullptr), &std::free);
        if (!attr || attr->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        Antwort<xcb_get_geometry_reply_t> geo(
            xcb_get_geometry_reply(x, xcb_get_geometry(x, kinder[i]), nullptr), &std::free);
        if (!geo || geo->width < 100 || geo->height < 50)
            continue;
        Antwort<xcb_get_image_reply_t> bild(
            xcb_get_image_reply(
                x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, kinder[i], 0, 0, geo->width, geo->height, ~0u),
                nullptr),
            &std::free);
        if (!bild)
            continue;
        const auto* p = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(bild.get()));
        const int n = xcb_get_image_data_length(bild.get()) / 4;
        for (int k = 1; k < n; ++k)
            if ((p[k] & 0xffffff) != (p[0] & 0xffffff))
                return true;
    }
    return false;
}

long spitzenspeicherKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: erstes_bild PROGRAMM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "erstes_bild: keine Verbindung zum X-Server\n");
        return 1;
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("erstes_bild: posix_spawn");
        return 1;
    }
    bool gesehen = false;
    while (!gesehen && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        gesehen = gemaltesFenster(x, wurzel);
        if (!gesehen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long kb = spitzenspeicherKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (!gesehen) {
        std::fprintf(stderr, "erstes_bild: kein Fenster nach 30 s\n");
        return 1;
    }
    std::printf("ms=%.1f kb=%ld\n", ms, kb);
    return 0;
}
