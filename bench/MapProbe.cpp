// Starts a program and waits until it has mapped the given number of top-level windows and
// drawn into each of them, then ends it. Timed from outside (hyperfine), this is the program's
// start-up to its first picture; with --rss it prints the program's resident memory once it
// has been idle for the given time.
//
// usage: map_probe [--rss MILLISECONDS] WINDOWS PROGRAM [ARGUMENTS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window may go away while it is looked at
}

long windowPid(Display* d, Window w, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window is drawn once its picture is no longer one colour (the screen is black behind it).
bool drawn(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < a.height && !varied; y += 3)
        for (int x = 0; x < a.width && !varied; x += 3)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    int arg = 1;
    long rssAfterMs = -1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--rss") == 0) {
        rssAfterMs = std::strtol(argv[arg + 1], nullptr, 10);
        arg += 2;
    }
    if (arg + 1 >= argc) {
        std::fprintf(stderr, "usage: map_probe [--rss MILLISECONDS] WINDOWS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::size_t wanted = std::strtoul(argv[arg], nullptr, 10);
    // A busy server may turn a connection away for a moment.
    Display* d = XOpenDisplay(nullptr);
    for (int tries = 0; !d && tries < 50; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        d = XOpenDisplay(nullptr);
    }
    if (!d) {
        std::fprintf(stderr, "map_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[arg + 1], argv + arg + 1);
        _exit(127);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    std::set<Window> mapped;
    while (mapped.size() < wanted && Clock::now() < deadline) {
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && windowPid(d, e.xmap.window, pidAtom) == child)
            mapped.insert(e.xmap.window);
    }
    std::set<Window> waiting = mapped;
    while (!waiting.empty() && Clock::now() < deadline) {
        for (auto w = waiting.begin(); w != waiting.end();)
            w = drawn(d, *w) ? waiting.erase(w) : std::next(w);
        if (!waiting.empty())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const bool ok = mapped.size() == wanted && waiting.empty();
    if (ok && rssAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(rssAfterMs));
        std::printf("%ld\n", residentKiB(child));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    if (!ok)
        std::fprintf(stderr, "map_probe: %zu of %zu windows mapped and drawn\n",
                     mapped.size() - waiting.size(), wanted);
    return ok ? 0 : 1;
}
