// Watches a program from outside, through the X server: a damage object on every top-level
// window made before it maps, so that what reaches the screen is seen as the server sees it.
//
//   screen_probe start WINDOWS PROGRAM [ARGUMENTS...]
//     prints the milliseconds from exec to the first drawing that shows something (a pixel
//     that is not the black screen beneath) in each of the first WINDOWS windows of the program
//     that map, the last of them first: "ms LAST FIRST..."
//   screen_probe watch WINDOWS SETTLE_MS SECONDS PROGRAM [ARGUMENTS...]
//     once the windows are drawn and SETTLE_MS have passed, counts for SECONDS the drawings that
//     reach the largest window, those of them that change what it shows (a frame that moves) and
//     the CPU time the program uses, then reads its memory and the largest window's size:
//     "cpu_s C frames F moving M seconds S pss_kib P rss_kib R width W height H"
//   screen_probe memory WINDOWS SETTLE_MS PROGRAM [ARGUMENTS...]
//     "pss_kib P rss_kib R width W height H" once the windows are drawn and SETTLE_MS have passed.
//   screen_probe key WINDOWS SETTLE_MS KEY PROGRAM [ARGUMENTS...]
//     once the windows are drawn and SETTLE_MS have passed, presses KEY (zoom: Ctrl and +,
//     fullscreen: F11) on the largest window and prints the milliseconds until the last drawing
//     of any of the program's windows before 500 ms without one, and the largest window's size
//     then: "ms M width W height H"
// The program is ended afterwards. Under a window manager, which takes the program's windows into
// frames of its own, each window's own map and size are followed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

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

// CPU seconds of a process's threads, from the scheduler's own nanosecond count (the tick count
// of /proc/PID/stat is too coarse for a few seconds of a light load).
double cpuSeconds(pid_t pid) {
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        if (stat >> ns)
            total += ns / 1e9;
    }
    return total;
}

long smapsKiB(pid_t pid, const char* key) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

struct Watched {
    Window window = 0;
    Damage damage = 0;
    bool mapped = false;
    int width = 0, height = 0;
    Clock::time_point firstDrawn{};
    long drawings = 0;
    long moving = 0; // drawings that changed what the window shows, counted while looking
    std::map<std::tuple<int, int, int, int>, std::size_t> lastContent; // per damaged rectangle
};

// A hash of what a rectangle of the window shows.
std::size_t contentHash(Display* d, Window w, const XRectangle& r) {
    XImage* image = XGetImage(d, w, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    std::size_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    const long size = static_cast<long>(image->bytes_per_line) * image->height;
    for (long i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    XDestroyImage(image);
    return hash;
}

class Probe {
public:
    explicit Probe(Display* d) : d_(d), pidAtom_(XInternAtom(d, "_NET_WM_PID", False)) {
        int error = 0;
        if (!XDamageQueryExtension(d_, &damageEvent_, &error)) {
            std::fprintf(stderr, "screen_probe: the X server has no damage extension\n");
            std::exit(2);
        }
        XSelectInput(d_, DefaultRootWindow(d_), SubstructureNotifyMask);
        XSync(d_, False);
        region_ = XFixesCreateRegion(d_, nullptr, 0);
    }

    // From now on, drawings are also told apart by whether they change what the window shows.
    void lookAtContent() { looking_ = true; }

    pid_t start(char** argv) {
        started_ = Clock::now();
        child_ = fork();
        if (child_ == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        return child_;
    }

    // Handles the events that have come, waiting up to the time for one.
    void pump(std::chrono::milliseconds wait) {
        if (!XPending(d_)) {
            pollfd p{ConnectionNumber(d_), POLLIN, 0};
            poll(&p, 1, static_cast<int>(wait.count()));
        }
        while (XPending(d_)) {
            XEvent e;
            XNextEvent(d_, &e);
            handle(e);
        }
    }

    // The program's mapped windows that have drawn, in the order they first drew.
    std::vector<const Watched*> drawn() const {
        std::vector<const Watched*> all;
        for (const auto& [w, watched] : windows_)
            if (watched.mapped && watched.drawings > 0)
                all.push_back(&watched);
        std::sort(all.begin(), all.end(),
                  [](const Watched* a, const Watched* b) { return a->firstDrawn < b->firstDrawn; });
        return all;
    }
    Watched* largest() {
        Watched* best = nullptr;
        for (auto& [w, watched] : windows_)
            if (watched.mapped && (!best || watched.width * watched.height > best->width * best->height))
                best = &watched;
        return best;
    }
    Clock::time_point started() const { return started_; }
    Clock::time_point lastDrawn() const { return lastDrawn_; }
    pid_t child() const { return child_; }

private:
    void handle(const XEvent& e) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(d_)) {
            Watched& w = windows_[e.xcreatewindow.window];
            w.window = e.xcreatewindow.window;
            w.damage = XDamageCreate(d_, e.xcreatewindow.window, XDamageReportNonEmpty);
            w.width = e.xcreatewindow.width;
            w.height = e.xcreatewindow.height;
            // A window manager reparents the window: its own events then come only this way.
            XSelectInput(d_, w.window, StructureNotifyMask);
        } else if (e.type == MapNotify) {
            auto found = windows_.find(e.xmap.window);
            if (found != windows_.end() && windowPid(d_, e.xmap.window, pidAtom_) == child_)
                found->second.mapped = true;
        } else if (e.type == ConfigureNotify) {
            auto found = windows_.find(e.xconfigure.window);
            if (found != windows_.end()) {
                found->second.width = e.xconfigure.width;
                found->second.height = e.xconfigure.height;
            }
        } else if (e.type == damageEvent_ + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(e);
            auto found = windows_.find(notify.drawable);
            if (found == windows_.end())
                return;
            const Clock::time_point now = Clock::now(); // before the look below
            XDamageSubtract(d_, notify.damage, None, region_);
            Watched& w = found->second;
            if (looking_ && w.mapped)
                countIfMoved(w);
            // Before its first frame a window can be damaged by the server alone, which copies
            // what lay beneath when the window is moved: that shows nothing of the program.
            if (w.drawings == 0 && !showsAnything(w))
                return;
            lastDrawn_ = now;
            if (w.drawings++ == 0)
                w.firstDrawn = lastDrawn_;
        }
    }

    // Whether the window's middle row, as the screen shows it, has a pixel that is not the black
    // of the screen beneath (every window measured has a frame or face there). Read from the
    // screen, so that a window partly off it can be looked at, and one row only, to be quick.
    bool showsAnything(const Watched& w) const {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d_, w.window, &a) || a.map_state != IsViewable)
            return false;
        const Window root = DefaultRootWindow(d_);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d_, w.window, root, 0, 0, &x, &y, &child);
        const int screen = DefaultScreen(d_);
        const int left = std::max(x, 0), right = std::min(x + a.width, DisplayWidth(d_, screen));
        const int row = y + a.height / 2;
        if (right <= left || row < 0 || row >= DisplayHeight(d_, screen))
            return false;
        XImage* image =
            XGetImage(d_, root, left, row, static_cast<unsigned>(right - left), 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        bool any = false;
        for (int i = 0; i < image->width && !any; ++i)
            any = (XGetPixel(image, i, 0) & 0xFFFFFF) != 0;
        XDestroyImage(image);
        return any;
    }

    void countIfMoved(Watched& w) {
        int count = 0;
        XRectangle bounds{};
        XRectangle* parts = XFixesFetchRegionAndBounds(d_, region_, &count, &bounds);
        if (parts)
            XFree(parts);
        if (count == 0 || bounds.width == 0 || bounds.height == 0)
            return;
        const auto key = std::make_tuple(int(bounds.x), int(bounds.y), int(bounds.width), int(bounds.height));
        const std::size_t hash = contentHash(d_, w.window, bounds);
        const auto last = w.lastContent.find(key);
        if (last == w.lastContent.end() || last->second != hash)
            ++w.moving;
        w.lastContent[key] = hash;
    }

    Display* d_;
    Atom pidAtom_;
    XserverRegion region_ = 0;
    bool looking_ = false;
    int damageEvent_ = 0;
    pid_t child_ = -1;
    Clock::time_point started_{};
    Clock::time_point lastDrawn_{};
    std::map<Window, Watched> windows_;
};

Display* openDisplay() {
    Display* d = XOpenDisplay(nullptr);
    for (int tries = 0; !d && tries < 50; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        d = XOpenDisplay(nullptr);
    }
    if (!d) {
        std::fprintf(stderr, "screen_probe: no X display\n");
        std::exit(2);
    }
    XSetErrorHandler(ignoreErrors);
    return d;
}

// Presses the key (with Ctrl for the zoom) on the window through the X server's test extension.
void pressKey(Display* d, Window w, const std::string& key) {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    std::vector<KeyCode> codes;
    if (key == "zoom") {
        codes = {XKeysymToKeycode(d, XK_Control_L), XKeysymToKeycode(d, XK_KP_Add)};
    } else {
        codes = {XKeysymToKeycode(d, XK_F11)};
    }
    for (KeyCode c : codes)
        XTestFakeKeyEvent(d, c, True, CurrentTime);
    for (auto c = codes.rbegin(); c != codes.rend(); ++c)
        XTestFakeKeyEvent(d, *c, False, CurrentTime);
    XFlush(d);
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

int usage() {
    std::fprintf(stderr, "usage: screen_probe start WINDOWS PROGRAM [ARGS...]\n"
                         "       screen_probe watch WINDOWS SETTLE_MS SECONDS PROGRAM [ARGS...]\n"
                         "       screen_probe memory WINDOWS SETTLE_MS PROGRAM [ARGS...]\n"
                         "       screen_probe key WINDOWS SETTLE_MS zoom|fullscreen PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return usage();
    const std::string mode = argv[1];
    const std::size_t wanted = std::strtoul(argv[2], nullptr, 10);
    int programArg = 3;
    long settleMs = 0;
    long seconds = 0;
    std::string key;
    if (mode == "watch" || mode == "memory" || mode == "key") {
        if (argc < 5)
            return usage();
        settleMs = std::strtol(argv[3], nullptr, 10);
        programArg = 4;
        if (mode == "key") {
            if (argc < 6)
                return usage();
            key = argv[4];
            programArg = 5;
        }
        if (mode == "watch") {
            if (argc < 6)
                return usage();
            seconds = std::strtol(argv[4], nullptr, 10);
            programArg = 5;
        }
    } else if (mode != "start") {
        return usage();
    }
    Display* d = openDisplay();
    Probe probe(d);
    const pid_t child = probe.start(argv + programArg);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (probe.drawn().size() < wanted && Clock::now() < deadline)
        probe.pump(std::chrono::milliseconds(50));
    int status = 0;
    const auto drawn = probe.drawn();
    bool ok = drawn.size() >= wanted;
    if (ok && mode == "start") {
        std::printf("ms %.2f", ms(drawn[wanted - 1]->firstDrawn - probe.started()));
        for (std::size_t i = 0; i < wanted; ++i)
            std::printf(" %.2f", ms(drawn[i]->firstDrawn - probe.started()));
        std::printf("\n");
    } else if (ok) {
        const auto settled = Clock::now() + std::chrono::milliseconds(settleMs);
        while (Clock::now() < settled)
            probe.pump(std::chrono::milliseconds(20));
        if (mode == "key") {
            const auto pressed = Clock::now();
            pressKey(d, probe.largest()->window, key);
            const auto limit = pressed + std::chrono::seconds(10);
            while (Clock::now() < limit &&
                   (probe.lastDrawn() < pressed ||
                    Clock::now() - probe.lastDrawn() < std::chrono::milliseconds(500)))
                probe.pump(std::chrono::milliseconds(20));
            std::printf("ms %.2f ", probe.lastDrawn() < pressed ? -1.0 : ms(probe.lastDrawn() - pressed));
        } else if (mode == "watch") {
            Watched* panel = probe.largest();
            probe.lookAtContent();
            const long before = panel->drawings;
            const double cpu = cpuSeconds(child);
            const auto end = Clock::now() + std::chrono::seconds(seconds);
            while (Clock::now() < end)
                probe.pump(std::chrono::milliseconds(20));
            std::printf("cpu_s %.3f frames %ld moving %ld seconds %ld ", cpuSeconds(child) - cpu,
                        panel->drawings - before, panel->moving, seconds);
        }
        if (mode != "key")
            std::printf("pss_kib %ld rss_kib %ld ", smapsKiB(child, "Pss:"), smapsKiB(child, "Rss:"));
        const Watched* largest = probe.largest();
        std::printf("width %d height %d\n", largest->width, largest->height);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    XCloseDisplay(d);
    if (!ok)
        std::fprintf(stderr, "screen_probe: %zu of %zu windows drawn\n", drawn.size(), wanted);
    return ok ? 0 : 1;
}
