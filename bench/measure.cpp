// Times Korvalo's start-up against the bare Qt program under an X server without a window
// manager (bench/run.sh starts it under xvfb-run). Runs alternate between the two programs so
// that drift in the machine's load hits both alike. For every run: the time from exec to the
// MapNotify of the program's top-level window and to the first drawing into it, the CPU used
// up to the map, the resident and proportional memory once the window has settled, and the
// CPU the program uses while idle. Korvalo is idle with its decoder window created and hidden
// again, so that a timer left running behind a hidden window would show.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options
{
    std::string korvalo;
    std::string bare;
    int runs = 15;   // per program
    int warmups = 1; // per program, not counted
    double settleSeconds = 1.5;
    double idleSeconds = 3.0;
};

// Where Korvalo's decoder button and the decoder's OK picture are, in logical pixels.
constexpr int DecoderButtonX = 332;
constexpr int DecoderButtonY = 204;
constexpr int DecoderOkX = 300;
constexpr int DecoderOkY = 284;
const char *const DecoderTitle = "STEPPING DECODER";

constexpr double MapTimeoutSeconds = 30;
constexpr double WindowTimeoutSeconds = 10;

struct Sample
{
    double mapMs = 0;
    double paintMs = 0;    // to the first drawing into the window: when the user sees it
    double cpuToMapMs = 0; // CPU the program used up to its map: less hit by other load
    double rssMiB = 0;
    double pssMiB = 0;
    double idleCpuPercent = 0;      // utime + stime, in clock ticks
    double idleCpuExactPercent = 0; // the scheduler's nanosecond run times
};

struct Failure
{
    std::string what;
};

template <typename T> struct Result
{
    std::optional<T> value;
    Failure failure;
};

template <typename T> Result<T> failed(std::string what)
{
    return {std::nullopt, Failure{std::move(what)}};
}

std::int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t seconds(double s)
{
    return std::int64_t(s * 1e9);
}

void sleepFor(double s)
{
    timespec ts{time_t(s), long((s - std::floor(s)) * 1e9)};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void usage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s --korvalo PATH --bare PATH [--runs N] [--warmups N]\n"
                 "          [--settle SECONDS] [--idle SECONDS]\n",
                 self);
}

std::optional<Options> parseOptions(int argc, char *argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const char *value = argv[++i];
        if (arg == "--korvalo")
            o.korvalo = value;
        else if (arg == "--bare")
            o.bare = value;
        else if (arg == "--runs")
            o.runs = std::atoi(value);
        else if (arg == "--warmups")
            o.warmups = std::atoi(value);
        else if (arg == "--settle")
            o.settleSeconds = std::atof(value);
        else if (arg == "--idle")
            o.idleSeconds = std::atof(value);
        else
            return std::nullopt;
    }
    const bool complete = !o.korvalo.empty() && !o.bare.empty();
    if (!complete || o.runs < 1 || o.warmups < 0 || o.settleSeconds < 0 || o.idleSeconds <= 0)
        return std::nullopt;
    return o;
}

struct Child
{
    pid_t pid = -1;
    std::int64_t execNs = 0; // just before execve
};

bool readFully(int fd, void *buffer, size_t size, size_t &got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, static_cast<char *>(buffer) + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        got += size_t(n);
    }
    return true;
}

// The child sends the time it calls execve through a pipe that execve closes; a failed
// execve sends its errno after the time.
Result<Child> launch(const std::string &path)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return failed<Child>("pipe: " + std::string(std::strerror(errno)));
    const pid_t pid = fork();
    if (pid < 0)
        return failed<Child>("fork: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const std::int64_t t = nowNs();
        (void)!write(fds[1], &t, sizeof t);
        char *const argv[] = {const_cast<char *>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
        const int error = errno;
        (void)!write(fds[1], &error, sizeof error);
        _exit(127);
    }
    close(fds[1]);
    struct
    {
        std::int64_t time;
        int error;
    } message{};
    size_t got = 0;
    readFully(fds[0], &message.time, sizeof message.time, got);
    size_t gotError = 0;
    if (got == sizeof message.time)
        readFully(fds[0], &message.error, sizeof message.error, gotError);
    close(fds[0]);
    if (got != sizeof message.time || gotError != 0) {
        waitpid(pid, nullptr, 0);
        return failed<Child>("cannot run " + path + ": " + std::strerror(message.error));
    }
    return {Child{pid, message.time}, {}};
}

bool hasEnded(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const std::int64_t deadline = nowNs() + seconds(5);
    while (nowNs() < deadline) {
        if (hasEnded(pid))
            return;
        sleepFor(0.02);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A "Key:   1234 kB" line of a /proc file, in kB.
std::optional<long> procKb(pid_t pid, const char *file, const std::string &key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return std::nullopt;
}

// utime + stime in clock ticks.
std::optional<long long> cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto paren = stat.rfind(')');
    if (paren == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(paren + 1));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // After the command come the state (field 3) and on to utime (14) and stime (15).
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::atoll(field.c_str());
        if (n == 15)
            stime = std::atoll(field.c_str());
    }
    if (!fields)
        return std::nullopt;
    return utime + stime;
}

// Run time in ns of all the program's threads so far, from the scheduler's own figures.
std::optional<std::int64_t> cpuNs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return std::nullopt;
    std::int64_t total = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    closedir(dir);
    return total;
}

// A window can be gone by the time it is asked about; that is no reason to stop.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

class XServer
{
public:
    explicit XServer(Display *display)
        : m_display(display), m_root(DefaultRootWindow(display)),
          m_netWmPid(XInternAtom(display, "_NET_WM_PID", False)),
          m_netWmName(XInternAtom(display, "_NET_WM_NAME", False)),
          m_utf8(XInternAtom(display, "UTF8_STRING", False))
    {
        XSetErrorHandler(ignoreXError);
        // Every top-level window's map and unmap is reported to the root's listeners.
        XSelectInput(display, m_root, SubstructureNotifyMask);
        // Every drawing on the screen, each reported on its own, so none is folded into one
        // seen earlier.
        int error = 0;
        if (XDamageQueryExtension(display, &m_damageEvent, &error))
            XDamageCreate(display, m_root, XDamageReportRawRectangles);
        else
            m_damageEvent = -1;
        XSync(display, False);
    }

    bool canSeeDrawing() const { return m_damageEvent >= 0; }

    // Drops what was reported so far.
    void forget() { XSync(m_display, True); }

    struct Event
    {
        Window window;
        std::int64_t at;
    };

    // The next map (or unmap) of a top-level window that `accept` takes; nothing once the
    // deadline passes or the program ends.
    template <typename Accept>
    std::optional<Event> waitFor(int type, pid_t pid, std::int64_t deadline, Accept accept)
    {
        return pump(pid, deadline, [&](const XEvent &event) -> std::optional<Window> {
            if (event.type != type)
                return std::nullopt;
            const Window window = type == MapNotify ? event.xmap.window : event.xunmap.window;
            const Window parent = type == MapNotify ? event.xmap.event : event.xunmap.event;
            if (parent == m_root && accept(window))
                return window;
            return std::nullopt;
        });
    }

    // The next drawing on the screen that touches `box`.
    std::optional<Event> waitForDrawing(const XRectangle &box, pid_t pid, std::int64_t deadline)
    {
        return pump(pid, deadline, [&](const XEvent &event) -> std::optional<Window> {
            if (event.type != m_damageEvent + XDamageNotify)
                return std::nullopt;
            const XRectangle &a = reinterpret_cast<const XDamageNotifyEvent &>(event).area;
            const bool touches = a.x < box.x + box.width && box.x < a.x + a.width &&
                                 a.y < box.y + box.height && box.y < a.y + a.height;
            return touches ? std::optional<Window>(None) : std::nullopt;
        });
    }

    XRectangle geometry(Window window)
    {
        Window root = None;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth);
        Window child = None;
        XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child);
        return {short(x), short(y), (unsigned short)width, (unsigned short)height};
    }

    bool ownedBy(Window window, pid_t pid)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, m_netWmPid, 0, 1, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data) != Success)
            return false;
        // Without the property, the window is taken as the program's: nothing else runs here.
        const bool owned = !data || count != 1 || format != 32 ||
                           pid_t(*reinterpret_cast<unsigned long *>(data)) == pid;
        if (data)
            XFree(data);
        return owned;
    }

    std::string title(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        std::string text;
        if (XGetWindowProperty(m_display, window, m_netWmName, 0, 256, False, m_utf8, &type,
                               &format, &count, &after, &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<char *>(data), count);
        if (data)
            XFree(data);
        if (text.empty()) {
            char *name = nullptr;
            if (XFetchName(m_display, window, &name) && name) {
                text = name;
                XFree(name);
            }
        }
        return text;
    }

    // A left click at (x, y) in the window's own coordinates, as the user's mouse gives it.
    void click(Window window, int x, int y)
    {
        int rootX = 0;
        int rootY = 0;
        Window child = None;
        XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

private:
    // Hands the events to `match`, waiting for more, until it takes one.
    template <typename Match>
    std::optional<Event> pump(pid_t pid, std::int64_t deadline, Match match)
    {
        for (;;) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                const std::int64_t at = nowNs();
                if (const auto window = match(event))
                    return Event{*window, at};
            }
            const std::int64_t left = deadline - nowNs();
            if (left <= 0 || hasEnded(pid))
                return std::nullopt;
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, int(std::min<std::int64_t>(left / 1000000 + 1, 100)));
        }
    }

    Display *m_display;
    Window m_root;
    Atom m_netWmPid;
    Atom m_netWmName;
    Atom m_utf8;
    int m_damageEvent = -1;
};

// Opens Korvalo's decoder and hides it again; its timer must stop with it.
std::optional<Failure> openAndHideDecoder(XServer &screen, Window main, pid_t pid)
{
    screen.forget();
    screen.click(main, DecoderButtonX, DecoderButtonY);
    const auto decoder = screen.waitFor(MapNotify, pid, nowNs() + seconds(WindowTimeoutSeconds),
                                        [&](Window w) { return screen.title(w) == DecoderTitle; });
    if (!decoder)
        return Failure{"the decoder window did not open"};
    sleepFor(0.3); // let it take input
    screen.click(decoder->window, DecoderOkX, DecoderOkY);
    const auto hidden = screen.waitFor(UnmapNotify, pid, nowNs() + seconds(WindowTimeoutSeconds),
                                       [&](Window w) { return w == decoder->window; });
    if (!hidden)
        return Failure{"the decoder window did not close"};
    return std::nullopt;
}

Result<Sample> measureOnce(XServer &screen, const Options &options, const std::string &program,
                           bool withDecoder)
{
    screen.forget();
    const Result<Child> started = launch(program);
    if (!started.value)
        return failed<Sample>(started.failure.what);
    const Child child = *started.value;
    const auto mapped =
        screen.waitFor(MapNotify, child.pid, child.execNs + seconds(MapTimeoutSeconds),
                       [&](Window w) { return screen.ownedBy(w, child.pid); });
    if (!mapped) {
        stop(child.pid);
        return failed<Sample>(program + ": no window was mapped");
    }
    Sample sample;
    sample.mapMs = double(mapped->at - child.execNs) / 1e6;
    sample.cpuToMapMs = double(cpuNs(child.pid).value_or(0)) / 1e6;
    if (screen.canSeeDrawing()) {
        const XRectangle box = screen.geometry(mapped->window);
        const auto painted =
            screen.waitForDrawing(box, child.pid, child.execNs + seconds(MapTimeoutSeconds));
        if (!painted) {
            stop(child.pid);
            return failed<Sample>(program + ": its window was never drawn");
        }
        sample.paintMs = double(painted->at - child.execNs) / 1e6;
    }

    sleepFor(options.settleSeconds);
    const auto rss = procKb(child.pid, "status", "VmRSS:");
    const auto pss = procKb(child.pid, "smaps_rollup", "Pss:");
    if (!rss || !pss) {
        stop(child.pid);
        return failed<Sample>(program + ": cannot read its memory figures");
    }
    sample.rssMiB = double(*rss) / 1024.0;
    sample.pssMiB = double(*pss) / 1024.0;

    if (withDecoder) {
        if (const auto failure = openAndHideDecoder(screen, mapped->window, child.pid)) {
            stop(child.pid);
            return failed<Sample>(program + ": " + failure->what);
        }
        sleepFor(0.5); // the closing repaint is not idle time
    }

    const auto before = cpuTicks(child.pid);
    const auto beforeNs = cpuNs(child.pid);
    const std::int64_t start = nowNs();
    sleepFor(options.idleSeconds);
    const auto after = cpuTicks(child.pid);
    const auto afterNs = cpuNs(child.pid);
    const double elapsed = double(nowNs() - start) / 1e9;
    stop(child.pid);
    if (!before || !after || !beforeNs || !afterNs)
        return failed<Sample>(program + ": cannot read its CPU time");
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    sample.idleCpuPercent = double(*after - *before) / ticksPerSecond / elapsed * 100.0;
    sample.idleCpuExactPercent = double(*afterNs - *beforeNs) / 1e9 / elapsed * 100.0;
    return {sample, {}};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field> double medianOf(const std::vector<Sample> &samples, Field field)
{
    std::vector<double> values;
    for (const Sample &s : samples)
        values.push_back(s.*field);
    return median(values);
}

void printRun(int run, const char *name, const Sample &s)
{
    std::printf("%5d  %-8s %9.1f %9.1f %9.1f %9.1f %9.1f %9.2f %9.3f\n", run, name, s.mapMs,
                s.paintMs, s.cpuToMapMs, s.rssMiB, s.pssMiB, s.idleCpuPercent,
                s.idleCpuExactPercent);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const auto parsed = parseOptions(argc, argv);
    if (!parsed) {
        usage(argv[0]);
        return 2;
    }
    const Options &options = *parsed;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "measure: no X display (run it under xvfb-run)\n");
        return 2;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "measure: the X server has no XTEST extension\n");
        return 2;
    }
    XServer screen(display);

    struct Program
    {
        const char *name;
        std::string path;
        bool withDecoder;
        std::vector<Sample> samples;
    } programs[] = {{"korvalo", options.korvalo, true, {}}, {"bare", options.bare, false, {}}};

    std::printf("%5s  %-8s %9s %9s %9s %9s %9s %9s %9s\n", "run", "program", "map ms", "paint ms",
                "CPU ms", "RSS MiB", "PSS MiB", "idle CPU%", "exact %");
    const int total = options.warmups + options.runs;
    for (int run = 1; run <= total; ++run) {
        for (Program &p : programs) {
            const Result<Sample> result = measureOnce(screen, options, p.path, p.withDecoder);
            if (!result.value) {
                std::fprintf(stderr, "measure: %s\n", result.failure.what.c_str());
                XCloseDisplay(display);
                return 1;
            }
            if (run <= options.warmups) {
                printRun(0, p.name, *result.value); // warm-up, not counted
                continue;
            }
            p.samples.push_back(*result.value);
            printRun(run - options.warmups, p.name, *result.value);
        }
    }
    XCloseDisplay(display);

    const std::vector<Sample> &k = programs[0].samples;
    const std::vector<Sample> &b = programs[1].samples;
    const double mapK = medianOf(k, &Sample::mapMs);
    const double mapB = medianOf(b, &Sample::mapMs);
    const double cpuMapK = medianOf(k, &Sample::cpuToMapMs);
    const double cpuMapB = medianOf(b, &Sample::cpuToMapMs);
    const double paintK = medianOf(k, &Sample::paintMs);
    const double paintB = medianOf(b, &Sample::paintMs);
    const double rssK = medianOf(k, &Sample::rssMiB);
    const double rssB = medianOf(b, &Sample::rssMiB);
    const double pssK = medianOf(k, &Sample::pssMiB);
    const double pssB = medianOf(b, &Sample::pssMiB);
    const double cpuK = medianOf(k, &Sample::idleCpuPercent);
    const double cpuB = medianOf(b, &Sample::idleCpuPercent);
    const double exactK = medianOf(k, &Sample::idleCpuExactPercent);
    const double exactB = medianOf(b, &Sample::idleCpuExactPercent);
    // One clock tick over the idle window: the finest step the kernel's CPU figures show.
    const double tick = 100.0 / double(sysconf(_SC_CLK_TCK)) / options.idleSeconds;

    const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf("\nmedians of %d runs each (run 0 = warm-up, not counted)\n", options.runs);
    std::printf("%-14s %9s %9s %12s   %s\n", "", "korvalo", "bare", "korvalo-bare", "goal");
    std::printf("%-14s %9.1f %9.1f %11.2fx   <= 1.15x: %s\n", "time to map ms", mapK, mapB,
                mapK / mapB, verdict(mapK <= 1.15 * mapB));
    std::printf("%-14s %9.1f %9.1f %11.2fx\n", "first paint ms", paintK, paintB, paintK / paintB);
    std::printf("%-14s %9.1f %9.1f %11.2fx\n", "CPU ms to map", cpuMapK, cpuMapB,
                cpuMapK / cpuMapB);
    std::printf("%-14s %9.1f %9.1f %+11.1f   <= +8 MiB: %s\n", "RSS MiB", rssK, rssB, rssK - rssB,
                verdict(rssK - rssB <= 8));
    std::printf("%-14s %9.1f %9.1f %+11.1f   <= +8 MiB: %s\n", "PSS MiB", pssK, pssB, pssK - pssB,
                verdict(pssK - pssB <= 8));
    std::printf("%-14s %9.2f %9.2f %+11.2f   within one tick (%.2f%%): %s\n", "idle CPU %", cpuK,
                cpuB, cpuK - cpuB, tick, verdict(std::fabs(cpuK - cpuB) <= tick + 1e-9));
    std::printf("%-14s %9.3f %9.3f %+11.3f\n", "idle exact %", exactK, exactB, exactK - exactB);
    return 0;
}
