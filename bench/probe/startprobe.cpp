// Starts one program under the X server named by DISPLAY and reports, as key=value lines, how
// long its window took to be mapped and to show its first pixels, its peak memory, the CPU it
// burnt while it had nothing to do, and the shared libraries it had mapped by then.
//
// It is event-driven rather than polling: the map is seen as a MapNotify on the root window and
// each change of the window's contents as a DAMAGE event, so the figures carry no polling
// granularity and the probe takes no CPU away from the program while it starts.
//
// Usage: startprobe TITLE PRESS_MS IDLE_FROM_MS IDLE_MS -- PROGRAM [ARGUMENT...]
//   TITLE         title of the window whose map and first pixels are timed
//   PRESS_MS      time after exec at which Enter is typed into that window
//   IDLE_FROM_MS  time after exec at which the idle CPU window opens
//   IDLE_MS       length of the idle CPU window; the program is ended when it closes

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = double; // milliseconds on CLOCK_MONOTONIC

Clock now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startprobe: %s\n", message.c_str());
    std::exit(2);
}

// The window may vanish between an event and our request about it; that must not end the probe.
int lastXError = 0;
int rememberXError(Display*, XErrorEvent* error)
{
    lastXError = error->error_code;
    return 0;
}

std::string windowTitle(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 256, False, utf8, &type, &format, &count, &rest, &data)
            == Success
        && data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Under a server started with a uniform root (Xvfb -br), a window whose background is None shows
// the root's colour until its owner draws into it, so any other pixel value is the owner's work.
bool hasOwnPixels(Display* display, Window window, unsigned long emptyPixel)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    lastXError = 0;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    XSync(display, False);
    if (image == nullptr || lastXError != 0)
        return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x)
            found = XGetPixel(image, x, y) != emptyPixel;
    XDestroyImage(image);
    return found;
}

unsigned long rootPixel(Display* display)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        fail("cannot read the root window");
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// utime + stime of every thread the process ever had, in clock ticks.
long long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        fail("cannot read /proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(line.substr(close + 2));
    std::vector<std::string> field;
    for (std::string item; fields >> item;)
        field.push_back(item);
    // Counted from the state, which is field 3 of proc(5): utime is field 14, stime field 15.
    return std::stoll(field.at(11)) + std::stoll(field.at(12));
}

std::optional<long long> statusValue(const std::filesystem::path& status, const std::string& key)
{
    std::ifstream file(status);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key + ":"))
            return std::stoll(line.substr(key.size() + 1));
    return std::nullopt;
}

struct Threads {
    std::string names;
    long long contextSwitches = 0;
};

// Thread names show which subsystems are alive (SDL's audio thread, for one); context switches
// tell how often the program woke up, which the coarse tick count can hide.
Threads threads(pid_t pid)
{
    Threads result;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        result.names += (result.names.empty() ? "" : ",") + name;
        for (const char* key : {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"})
            result.contextSwitches += statusValue(task.path() / "status", key).value_or(0);
    }
    return result;
}

// The shared libraries mapped into the process, by file name: each costs start-up time and memory.
std::set<std::string> libraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> names;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash == std::string::npos)
            continue;
        const std::string name = line.substr(slash + 1);
        if (name.find(".so") != std::string::npos)
            names.insert(name);
    }
    return names;
}

void typeEnter(Display* display, Window window)
{
    // Without a window manager nobody hands the focus over, so the probe does, as a click would.
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    XTestFakeKeyEvent(display, enter, True, CurrentTime);
    XTestFakeKeyEvent(display, enter, False, CurrentTime);
    XFlush(display);
}

void endProgram(pid_t pid, int pidFd)
{
    kill(pid, SIGTERM);
    pollfd exited {pidFd, POLLIN, 0};
    if (poll(&exited, 1, 3000) == 0)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double parseMs(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || value < 0)
        fail(std::string("not a duration in ms: ") + text);
    return value;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 7 || std::strcmp(argv[5], "--") != 0)
        fail("usage: startprobe TITLE PRESS_MS IDLE_FROM_MS IDLE_MS -- PROGRAM [ARGUMENT...]");
    const std::string title = argv[1];
    const double pressAt = parseMs(argv[2]);
    const double idleFrom = parseMs(argv[3]);
    const double idleUntil = idleFrom + parseMs(argv[4]);
    if (!(pressAt < idleFrom))
        fail("Enter must be typed before the idle window opens");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        fail("cannot open the display");
    XSetErrorHandler(rememberXError);
    int damageEvent = 0;
    int damageError = 0;
    int xtest[4] {};
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        fail("the X server lacks the DAMAGE extension");
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3]))
        fail("the X server lacks the XTEST extension");
    const unsigned long emptyPixel = rootPixel(display);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const pid_t probe = getpid();
    const Clock start = now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(ConnectionNumber(display));
        // A probe that is killed must not leave the program behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != probe)
            _exit(127);
        execvp(argv[6], argv + 6);
        std::fprintf(stderr, "startprobe: cannot run %s: %s\n", argv[6], std::strerror(errno));
        _exit(127);
    }
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0)
        fail("pidfd_open failed");

    Window target = None;
    Damage damage = None;
    std::optional<Clock> mapped;
    std::optional<Clock> painted;
    std::string threadsAtPaint;
    std::optional<long long> rssAtPaint;
    std::optional<long long> peakWhileFirstWindow;
    bool pressed = false;
    bool targetUnmapped = false;
    std::vector<std::string> laterWindows;
    long long ticksBefore = 0;
    Threads threadsBefore;
    bool idleOpen = false;

    const auto markPaintedIfSo = [&] {
        if (painted || !hasOwnPixels(display, target, emptyPixel))
            return;
        painted = now() - start;
        threadsAtPaint = threads(pid).names;
        rssAtPaint = statusValue("/proc/" + std::to_string(pid) + "/status", "VmRSS");
        XDamageDestroy(display, damage);
        damage = None;
    };

    while (true) {
        const Clock elapsed = now() - start;
        if (!pressed && elapsed >= pressAt) {
            if (!painted)
                fail("no window titled \"" + title + "\" showed any pixels within " + std::to_string(pressAt) + " ms");
            // The start-up's own peak: everything until the player first closes the window.
            peakWhileFirstWindow = statusValue("/proc/" + std::to_string(pid) + "/status", "VmHWM");
            typeEnter(display, target);
            pressed = true;
            continue;
        }
        if (!idleOpen && elapsed >= idleFrom) {
            ticksBefore = cpuTicks(pid);
            threadsBefore = threads(pid);
            idleOpen = true;
            continue;
        }
        if (elapsed >= idleUntil)
            break;

        if (XPending(display) == 0) {
            const double nextDeadline = !pressed ? pressAt : !idleOpen ? idleFrom : idleUntil;
            pollfd watched[2] {{ConnectionNumber(display), POLLIN, 0}, {pidFd, POLLIN, 0}};
            poll(watched, 2, static_cast<int>(nextDeadline - elapsed) + 1);
            if (watched[1].revents & POLLIN) {
                int status = 0;
                waitpid(pid, &status, 0);
                fail("the program ended early (wait status " + std::to_string(status) + ")");
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            const Window window = event.xmap.window;
            const std::string name = windowTitle(display, window);
            if (target == None && name == title) {
                mapped = now() - start;
                target = window;
                damage = XDamageCreate(display, target, XDamageReportNonEmpty);
                // Pixels drawn before the damage object existed raise no event, so look once now.
                markPaintedIfSo();
            } else if (mapped) {
                laterWindows.push_back(name);
            }
        } else if (event.type == UnmapNotify && event.xunmap.window == target) {
            targetUnmapped = true;
        } else if (event.type == damageEvent + XDamageNotify && damage != None) {
            XDamageSubtract(display, damage, None, None);
            markPaintedIfSo();
        }
    }

    const long long ticksAfter = cpuTicks(pid);
    const Threads threadsAfter = threads(pid);
    const auto peakKiB = statusValue("/proc/" + std::to_string(pid) + "/status", "VmHWM");
    const std::set<std::string> libraryFiles = libraries(pid);
    endProgram(pid, pidFd);

    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("map_ms=%.1f\n", *mapped);
    std::printf("paint_ms=%.1f\n", *painted);
    std::printf("peak_rss_kib=%lld\n", peakKiB.value_or(-1));
    std::printf("rss_at_paint_kib=%lld\n", rssAtPaint.value_or(-1));
    std::printf("peak_rss_first_window_kib=%lld\n", peakWhileFirstWindow.value_or(-1));
    std::printf("idle_cpu_ms=%.0f\n", static_cast<double>(ticksAfter - ticksBefore) * msPerTick);
    std::printf("idle_context_switches=%lld\n", threadsAfter.contextSwitches - threadsBefore.contextSwitches);
    std::printf("threads_at_paint=%s\n", threadsAtPaint.c_str());
    std::printf("threads_idle=%s\n", threadsAfter.names.c_str());
    std::printf("enter_closed_window=%s\n", targetUnmapped ? "yes" : "no");
    std::string libraryNames;
    for (const auto& name : libraryFiles)
        libraryNames += (libraryNames.empty() ? "" : ",") + name;
    std::printf("libraries=%zu\n", libraryFiles.size());
    std::printf("library_names=%s\n", libraryNames.c_str());
    std::string later;
    for (const auto& name : laterWindows)
        later += (later.empty() ? "" : ",") + (name.empty() ? std::string("(untitled)") : name);
    std::printf("windows_mapped_later=%s\n", later.c_str());
    return 0;
}
