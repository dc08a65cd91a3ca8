/*
 * Drives a forked copy of the program through X input to check that it survives long use without
 * crashing, hanging or growing in memory. run() starts the child and waits for its main window,
 * makes a fixed tour of every window with tour(), and then sends random steps until the warm-up
 * event count is reached. It then returns to the main window, settles and reads the resident
 * memory, sends more random steps while sampling memory, reads it again and ends the program with
 * QUIT. look() must run before any click, because it rebuilds the no-go areas that safe() checks.
 * count() records each action into m_kinds and a log of the last twelve actions that fail()
 * prints; awaitChange() then consumes the kind name that count() left behind.
 */
#include "soakrun.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace WindowLayout;
using Clock = std::chrono::steady_clock;

namespace {

// Events between two memory samples in the main loop; if warm-up ends at 10000 events, samples are
// taken on the first steps at or past 12000, 14000 and so on.
constexpr long SampleEvery = 2000;
// Sets the number of moves in a drag: a 300-pixel drag gets at least 300 / 40 + 1 = 8 moves.
constexpr int MaxDragStep = 40; // pixels between two moves of a dragging pointer

} // namespace

// Gives each Front a readable name for failure and trace messages; "?" comes back only for a value
// that matches none of the enumerators.
const char *frontName(Front front)
{
    switch (front) {
    case Front::Nothing:
        return "no window";
    case Front::Main:
        return "the main window";
    case Front::Chooser:
        return "CHANGE CPU TYPE";
    case Front::Chart:
        return "STOCK CHART";
    case Front::Decoder:
        return "STEPPING DECODER";
    case Front::About:
        return "ABOUT";
    case Front::Secret:
        return "FRENCHMAN POWER!";
    case Front::Message:
        return "a message box";
    case Front::Compact:
        return "Korvalo Mini";
    case Front::Map:
        return "the rating map";
    case Front::Popup:
        return "a drop-down list";
    }
    return "?";
}

namespace {

// Turns a waitpid status into a phrase that fits after "the program", telling a normal exit from
// death by a signal.
std::string describeStatus(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "ended with wait status " + std::to_string(status);
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// The random engine is seeded from the options, so the same seed replays the same sequence of
// steps, as run() announces.
SoakRun::SoakRun(XSession &x, SoakOptions options)
    : m_x(x), m_options(std::move(options)), m_random(m_options.seed)
{
}

// A child that is still running is killed and reaped here. alive() and quit() set m_pid to -1 once
// they have reaped it, so a child that has already ended is not signalled again.
SoakRun::~SoakRun()
{
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

// Both bounds are inclusive, and low must not exceed high.
int SoakRun::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

void SoakRun::pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The draw lies in [0, 1), so a p of 0 or less never succeeds and a p of 1 or more always does.
bool SoakRun::chance(double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p;
}

// Always returns false, so callers can write "return fail(...)". It dumps the recent actions and
// the current window stack for diagnosis.
bool SoakRun::fail(const std::string &message)
{
    std::fprintf(stderr, "soak: FAIL: %s\n", message.c_str());
    std::fprintf(stderr, "soak: the last actions, oldest first:\n");
    for (const std::string &action : m_recent)
        std::fprintf(stderr, "soak:   %s\n", action.c_str());
    std::fprintf(stderr, "soak: windows on the screen, bottom first:\n");
    for (const ScreenWindow &w : m_x.windows())
        std::fprintf(stderr, "soak:   \"%s\" %dx%d at %d,%d%s\n", w.title.c_str(), w.width,
                     w.height, w.x, w.y, w.popup ? " (drop-down)" : "");
    std::fflush(stderr);
    return false;
}

// The child gets only the program path as its argument, and m_options.environment as its whole
// environment. The strings stay alive in m_options for as long as execve needs them.
bool SoakRun::start()
{
    std::vector<char *> argv{m_options.program.data(), nullptr};
    std::vector<char *> envp;
    for (std::string &variable : m_options.environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // Flushes every stdio stream so that output buffered in the parent is not left pending in the
    // child's copy of the buffers.
    std::fflush(nullptr);
    m_pid = fork();
    if (m_pid < 0)
        return fail(std::string("cannot fork: ") + std::strerror(errno));
    if (m_pid == 0) {
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve failed. _exit skips the parent's exit handlers and stdio buffers,
        // and status 127 later shows up through alive() as "exited with status 127".
        _exit(127);
    }
    return true;
}

// Checks the child without blocking: waitpid returns 0 while the child runs. Any other result is
// taken as the end of the program, and m_pid is cleared so that the destructor leaves it alone.
bool SoakRun::alive()
{
    if (m_pid <= 0)
        return fail("the program is not running");
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == 0)
        return true;
    m_pid = -1;
    return fail("the program " + describeStatus(status) + " during the soak, after " +
                std::to_string(m_x.events()) + " events");
}

// Requires m_main to be set, because the ping goes to the main window. On a timeout, alive()
// decides whether to report a crash or a hang.
bool SoakRun::catchUp()
{
    // Twice: the first answer comes once the input is read, the second once it is handled.
    for (int i = 0; i < 2; ++i) {
        if (!m_x.ping(m_main, m_options.answerTimeout)) {
            if (!alive())
                return false;
            return fail("the program did not answer within " +
                        std::to_string(m_options.answerTimeout.count()) + " ms");
        }
    }
    return true;
}

// Finds which window takes the input. The first entry of the order table that is present on screen
// wins, and the View gets a copy of that window, so nothing points into the local list once look()
// returns.
View SoakRun::look()
{
    const std::vector<ScreenWindow> windows = m_x.windows();
    auto find = [&](auto &&matches) -> const ScreenWindow * {
        for (const ScreenWindow &w : windows) {
            if (matches(w))
                return &w;
        }
        return nullptr;
    };
    auto titled = [&](const char *title) {
        return find([title](const ScreenWindow &w) { return !w.popup && w.title == title; });
    };
    // The window that holds the input wins: a drop-down, then modal ones over their owners.
    const struct
    {
        Front front;
        const ScreenWindow *window;
    } order[] = {
        {Front::Popup, find([](const ScreenWindow &w) { return w.popup; })},
        {Front::Message, find([](const ScreenWindow &w) {
             // A message box has the same title as the main window. It is told apart only by being
             // narrower than MainMinWidth.
             return !w.popup && w.title == "Korvalo" && w.width < MainMinWidth;
         })},
        {Front::Secret, titled("FRENCHMAN POWER!")},
        {Front::Chooser, titled("CHANGE CPU TYPE")},
        {Front::Chart, titled("STOCK CHART")},
        {Front::Decoder, titled("STEPPING DECODER")},
        {Front::About, titled("ABOUT")},
        {Front::Compact, titled("Korvalo Mini")},
        // Its title names the core: "Rating map: Barton".
        {Front::Map, find([](const ScreenWindow &w) {
             return !w.popup && w.title.rfind("Rating map", 0) == 0;
         })},
        {Front::Main, find([](const ScreenWindow &w) {
             return !w.popup && w.title == "Korvalo" && w.width >= MainMinWidth;
         })},
    };
    // Where a click would end the program or start a browser, in screen coordinates; kept from
    // the last sighting, for a window may come back where it was before a step can see it.
    if (const ScreenWindow *main = order[std::size(order) - 1].window) {
        for (std::size_t i = 0; i < MainNoGo.size(); ++i)
            m_mainNoGo[i] = MainNoGo[i].movedBy(main->x, main->y);
    }
    // m_noGo is rebuilt on every look. It holds the first two main-window areas, taken from the
    // last sighting of the main window even when that window is hidden now. While the secret
    // window is shown, it also holds that window's AuRevouir area, grown by 8 pixels.
    m_noGo = {m_mainNoGo[0], m_mainNoGo[1]};
    if (const ScreenWindow *secret = order[2].window)
        m_noGo.push_back(AuRevouir.grown(8).movedBy(secret->x, secret->y));
    for (const auto &candidate : order) {
        if (candidate.window) {
            // The title is kept for the action log that count() writes.
            m_frontTitle = candidate.window->title;
            return {candidate.front, *candidate.window};
        }
    }
    // No known window is on screen, so an empty View is returned.
    m_frontTitle.clear();
    return {};
}

// Polls about every 20 ms until the wanted window is in front or answerTimeout runs out. The ping
// runs only once m_main is known; before that, as in run()'s first wait, only liveness is checked.
bool SoakRun::waitFor(Front front, View &view)
{
    const auto deadline = Clock::now() + m_options.answerTimeout;
    while (Clock::now() < deadline) {
        if (!alive())
            return false;
        if (m_main != 0 && !catchUp())
            return false;
        view = look();
        if (view.front == front)
            return true;
        pause(20);
    }
    return fail(std::string("waited in vain for ") + frontName(front) + "; " +
                frontName(look().front) + " has the input");
}

// The first catchUp makes the program handle the pending input. The pause lets its timers run, and
// the second catchUp confirms it has handled whatever they caused.
bool SoakRun::settle(int milliseconds)
{
    if (!catchUp())
        return false;
    pause(milliseconds);
    return catchUp();
}

// Reads a line such as "VmRSS:    12345 kB" from /proc/<pid>/status. atol skips the spaces after
// the field name and stops at " kB", giving 12345. It returns -1 when the field is absent or the
// file cannot be read, for example once the child has gone.
long SoakRun::residentKb(const char *field) const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::atol(line.c_str() + length);
    }
    return -1;
}

// Adds the action to its kind's totals, creating the kind on first use so the report keeps the
// order in which kinds first appeared. Events are charged as the growth of m_x.events() since
// eventsBefore.
void SoakRun::count(const char *kind, long eventsBefore)
{
    auto it = std::find_if(m_kinds.begin(), m_kinds.end(),
                           [kind](const Kind &k) { return k.name == kind; });
    if (it == m_kinds.end()) {
        m_kinds.push_back({kind, 0, 0});
        it = m_kinds.end() - 1;
    }
    ++it->actions;
    it->events += m_x.events() - eventsBefore;
    // awaitChange() reads this name to decide whether the action should have opened or closed a
    // window.
    m_lastKind = kind;
    m_recent.push_back(std::to_string(m_x.events()) + ": " + kind + " in \"" + m_frontTitle +
                       "\", " + std::to_string(m_x.events() - eventsBefore) +
                       " events, pointer at " + std::to_string(m_x.pointerX()) + "," +
                       std::to_string(m_x.pointerY()));
    if (m_options.trace)
        std::printf("soak: %s\n", m_recent.back().c_str());
    // Keeps only the twelve most recent entries: the oldest is dropped after each push past
    // twelve.
    if (m_recent.size() > 12)
        m_recent.pop_front();
}

// A point is usable only on the screen and outside every no-go area from the latest look().
bool SoakRun::safe(int sx, int sy) const
{
    if (sx < 0 || sy < 0 || sx >= m_x.screenWidth() || sy >= m_x.screenHeight())
        return false;
    return std::none_of(m_noGo.begin(), m_noGo.end(),
                        [&](const Rect &r) { return r.contains(sx, sy); });
}

// Coordinates are relative to the window. An unsafe point sends no input and returns false, which
// lets callers move the window instead.
bool SoakRun::click(const ScreenWindow &w, int x, int y)
{
    const int sx = w.x + x;
    const int sy = w.y + y;
    if (!safe(sx, sy))
        return false;
    m_x.moveTo(sx, sy);
    m_x.button(1, true);
    m_x.button(1, false);
    return true;
}

// Picks a point at least 2 pixels inside every edge: for x 10 and width 20, x falls in 12..27. The
// rectangle needs a width and height of at least 5, or the low bound passes the high one.
bool SoakRun::clickIn(const ScreenWindow &w, const Rect &r)
{
    return click(w, uniform(r.x + 2, r.x + r.width - 3), uniform(r.y + 2, r.y + r.height - 3));
}

// A grip point that is not safe makes no drag and still returns true, because it is not an error.
// The window's new left edge is drawn from 0 to screenWidth - width, then the grip offset is added
// back.
bool SoakRun::dragWindow(const ScreenWindow &w, Point grip)
{
    const int fromX = w.x + grip.x;
    const int fromY = w.y + grip.y;
    if (!safe(fromX, fromY))
        return true; // not from here, then
    // Somewhere the whole window stays on the screen, so every control remains reachable, in
    // steps of a hand's speed.
    const int toX = uniform(0, std::max(0, m_x.screenWidth() - w.width)) + grip.x;
    const int toY = uniform(0, std::max(0, m_x.screenHeight() - w.height)) + grip.y;
    const int distance = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
    // Uses at least 2 to 10 moves at random, and more when needed so that no move exceeds about
    // MaxDragStep. Integer interpolation lands exactly on the target at the last step.
    const int steps = std::max(uniform(2, 10), distance / MaxDragStep + 1);
    m_x.moveTo(fromX, fromY);
    m_x.button(1, true);
    for (int i = 1; i <= steps; ++i) {
        // The server reports each move relative to where the window is: let the window
        // follow one move before the next comes, as it does under a hand.
        if (!catchUp())
            return false;
        m_x.moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    }
    m_x.button(1, false);
    return true;
}

// True only when the whole window lies within the screen.
bool SoakRun::onScreen(const ScreenWindow &w) const
{
    return w.x >= 0 && w.y >= 0 && w.x + w.width <= m_x.screenWidth() &&
           w.y + w.height <= m_x.screenHeight();
}

// m_dragsBack is reset by randomStep once the front window is fully on screen, and by
// returnToMain. The first three attempts drag by any safe grip. Attempts four to ten move the
// window straight to the centre, and an eleventh attempt fails the run.
bool SoakRun::dragBack(const ScreenWindow &w, const std::array<Point, 6> &grips)
{
    // A drag now and then overshoots and takes the window (partly) off the screen. The user
    // drags it back; where no part of it can be reached, or it keeps getting away, it is put
    // back as a window manager would.
    if (++m_dragsBack > 10)
        return fail("\"" + w.title + "\" stays off the screen, at " + std::to_string(w.x) + "," +
                    std::to_string(w.y));
    if (m_dragsBack <= 3) {
        for (const Point &grip : grips) {
            if (safe(w.x + grip.x, w.y + grip.y)) {
                const long before = m_x.events();
                if (!dragWindow(w, grip))
                    return false;
                count("window drag back", before);
                return true;
            }
        }
    }
    std::printf("soak: note: \"%s\" put back on the screen from %d,%d\n", w.title.c_str(), w.x,
                w.y);
    ++m_putBack;
    // Centres the window: on a 1920-pixel-wide screen, an 800-pixel window goes to x 560. This
    // move is not counted as an action, but run() reports m_putBack.
    m_x.moveWindow(w.id, (m_x.screenWidth() - w.width) / 2, (m_x.screenHeight() - w.height) / 2);
    return true;
}

// Makes one random action in whichever window is in front and then waits for its effect.
bool SoakRun::randomStep()
{
    if (!alive())
        return false;
    const View view = look();
    // The counts of repeated message boxes and drop-downs restart whenever another kind of window
    // is in front.
    if (view.front != Front::Message)
        m_sameMessage = 0;
    if (view.front != Front::Popup)
        m_samePopup = 0;
    // The time with no window showing runs from the first step that saw none. It fails only after
    // answerTimeout has passed without any window appearing.
    if (view.front == Front::Nothing) {
        // Between one window going and the next coming; not for long.
        if (!m_sawNothing) {
            m_sawNothing = true;
            m_nothingSince = Clock::now();
        } else if (Clock::now() - m_nothingSince > m_options.answerTimeout) {
            return fail("none of the program's windows has been visible for a long time");
        }
        pause(20);
        return catchUp();
    }
    m_sawNothing = false;
    if (onScreen(view.window))
        m_dragsBack = 0;

    bool done = false;
    switch (view.front) {
    case Front::Main:
        done = onMain(view.window);
        break;
    case Front::Chooser:
        done = onChooser(view.window);
        break;
    case Front::Chart:
        done = onChart(view.window);
        break;
    case Front::Decoder:
        done = onDecoder(view.window);
        break;
    case Front::About:
        done = onAbout(view.window);
        break;
    case Front::Secret:
        done = onSecret(view.window);
        break;
    case Front::Message:
        done = onMessage(view.window);
        break;
    case Front::Compact:
        done = onCompact(view.window);
        break;
    case Front::Map:
        done = onMap(view.window);
        break;
    case Front::Popup:
        done = onPopup();
        break;
    case Front::Nothing:
        break;
    }
    // The wait for a change happens only when the handler succeeded.
    return done && awaitChange(view.front);
}

// The kind name is cleared here so that a later step, which may not call count(), does not act on
// a stale name.
bool SoakRun::awaitChange(Front from)
{
    // Actions that take a window away or bring one: the next step must see the result.
    static constexpr const char *Changing[] = {"open a window", "OK",           "BACK",
                                               "close request", "contact line", "message box"};
    const bool changing = std::any_of(std::begin(Changing), std::end(Changing),
                                      [this](const char *kind) { return m_lastKind == kind; });
    const std::string kind = m_lastKind;
    m_lastKind.clear();
    if (!changing)
        return catchUp();
    // Polls every 10 ms for up to one second. If nothing changes, the action is only counted in
    // m_unchanged and is not a failure.
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < deadline) {
        if (!catchUp())
            return false;
        if (look().front != from) {
            // A moment to see the new window, as anyone needs: the chooser moves the focus
            // 10 ms after it opens, which would take back a press made on OK before that.
            pause(20);
            return true;
        }
        pause(10);
    }
    ++m_unchanged;
    if (m_options.trace)
        std::printf("soak: %s in %s changed nothing\n", kind.c_str(), frontName(from));
    return true;
}

// Clicks up to three times and watches each click for up to 3 s. On success, view becomes the new
// front window. A front window other than the starting one or the expected one fails the run at
// once.
bool SoakRun::clickUntil(View &view, Point at, const char *kind, Front next)
{
    const Front from = view.front;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const long before = m_x.events();
        click(view.window, at.x, at.y);
        count(kind, before);
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < deadline) {
            if (!alive() || !catchUp())
                return false;
            const View now = look();
            if (now.front == next) {
                if (attempt > 1)
                    std::printf("soak: note: %s in %s took %d clicks\n", kind, frontName(from),
                                attempt);
                view = now;
                pause(20); // as after any window comes or goes, see awaitChange
                return true;
            }
            if (now.front != from)
                return fail(std::string(kind) + " in " + frontName(from) + " brought " +
                            frontName(now.front) + ", not " + frontName(next));
            pause(20);
        }
    }
    const std::string what = std::string(kind) + " in " + frontName(from);
    return fail(what + " did not bring " + frontName(next) + " in three clicks");
}

// Visits every window once in a fixed order. Each clickUntil leaves view on the window it brought,
// so the clicks after it are relative to that window.
bool SoakRun::tour()
{
    View view;
    if (!waitFor(Front::Main, view))
        return false;
    // Positions are relative to the dialog, so the same OK point serves every dialog.
    const Point ok{OkPicture.centreX(), OkPicture.centreY()};

    // The decoder first: from here on it lives hidden, its timer decoding every 100 ms.
    if (!clickUntil(view, DecoderButton, "open a window", Front::Decoder))
        return false;
    long before = m_x.events();
    if (!typeMarking(view.window))
        return false;
    count("code line", before);
    if (!settle(300))
        return false;
    before = m_x.events();
    // Builds the 95 printable ASCII characters, from space to tilde.
    std::string printable;
    for (char c = 0x20; c < 0x7f; ++c)
        printable += c;
    if (!typeIntoDecoder(view.window, 2, printable, false))
        return false;
    count("typing", before);
    if (!settle(300))
        return false;
    before = m_x.events();
    if (!typeMarking(view.window))
        return false;
    count("code line", before);
    if (!clickUntil(view, ok, "OK", Front::Main))
        return false;

    if (!clickUntil(view, CpuTypeButton, "open a window", Front::Chooser))
        return false;
    for (const Rect &option : CoreOptions) {
        before = m_x.events();
        clickIn(view.window, option);
        count("option click", before);
        if (!settle(20))
            return false;
    }
    // After every option has been tried, option 1 is chosen again, so it is the one in effect when
    // OK is pressed.
    before = m_x.events();
    clickIn(view.window, CoreOptions[1]);
    count("option click", before);
    if (!catchUp() || !clickUntil(view, ok, "OK", Front::Main))
        return false;

    if (!clickUntil(view, StockChartButton, "open a window", Front::Chart))
        return false;
    for (const Rect &option : StockOptions) {
        before = m_x.events();
        clickIn(view.window, option);
        count("option click", before);
        if (!settle(110)) // a tick of the comparison timer for each
            return false;
    }
    if (!clickUntil(view, ok, "OK", Front::Main))
        return false;

    if (!clickUntil(view, AboutButton, "open a window", Front::About) ||
        !clickUntil(view, {ContactLine.centreX(), ContactLine.centreY()}, "contact line",
                    Front::Message))
        return false;
    // The contact line may bring up more than one message box in turn. Each is handled until none
    // is left in front, and then the secret window is expected.
    while (view.front == Front::Message) {
        if (!onMessage(view.window) || !settle(20))
            return false;
        view = look();
    }
    if (!waitFor(Front::Secret, view))
        return false;
    before = m_x.events();
    click(view.window, view.window.width / 2, 40);
    count("secret window click", before);
    before = m_x.events();
    // Closing the secret window must lead back to ABOUT, which is closed with OK.
    m_x.requestClose(view.window.id);
    count("close request", before);
    if (!waitFor(Front::About, view) || !clickUntil(view, ok, "OK", Front::Main))
        return false;

    if (!clickUntil(view, MiniLabel, "open a window", Front::Compact))
        return false;
    // Alternates typing into the FSB field (even i) with a list choice (odd i), three of each. A
    // drop-down left open is handled before Compact is awaited again.
    for (int i = 0; i < 6; ++i) {
        before = m_x.events();
        if (i % 2 == 0) {
            if (!typeIntoFsb(view.window))
                return false;
            count("FSB typing", before);
        } else {
            if (!chooseFromList(view.window))
                return false;
            count("list choice", before);
        }
        if (!catchUp())
            return false;
        if (look().front == Front::Popup && !onPopup())
            return false;
        if (!waitFor(Front::Compact, view))
            return false;
    }
    before = m_x.events();
    m_x.requestClose(view.window.id);
    count("close request", before);
    if (!waitFor(Front::Main, view))
        return false;

    // The rating map is kept once made, and its picture's memory comes back from the allocator
    // only from a second showing on: both belong before the warm-up's figure.
    for (int showing = 0; showing < 2; ++showing) {
        if (!clickUntil(view, MapButton, "open a window", Front::Map))
            return false;
        before = m_x.events();
        click(view.window, view.window.width / 2, view.window.height / 3);
        count("map click", before);
        static constexpr KeySym Keys[] = {XK_Left, XK_Up, XK_Right, XK_Down};
        for (int i = 0; i < 4; ++i)
            tapOneOf(Keys, m_x.events());
        if (!catchUp())
            return false;
        before = m_x.events();
        m_x.requestClose(view.window.id);
        count("close request", before);
        if (!waitFor(Front::Main, view))
            return false;
    }

    before = m_x.events();
    dialDrag(view.window);
    count("dial drag", before);
    before = m_x.events();
    dialWheel(view.window);
    count("dial wheel", before);
    before = m_x.events();
    if (!dialKeys(view.window))
        return false;
    count("dial keys", before);
    return catchUp();
}

// Handles whatever window is in front, for at most 100 steps, until the main window is in front
// and fully on screen. Windows without an OK are closed by a close request.
bool SoakRun::returnToMain()
{
    m_dragsBack = 0;
    for (int step = 0; step < 100; ++step) {
        if (!alive())
            return false;
        const View view = look();
        const long before = m_x.events();
        switch (view.front) {
        case Front::Main:
            if (onScreen(view.window))
                return true;
            if (!dragBack(view.window, MainEdgeGrips))
                return false;
            break;
        case Front::Message:
            if (!onMessage(view.window))
                return false;
            break;
        case Front::Popup:
            if (!onPopup())
                return false;
            break;
        case Front::Secret:
        case Front::Compact:
        case Front::Map:
            m_x.requestClose(view.window.id);
            count("close request", before);
            break;
        case Front::Chooser:
        case Front::Chart:
        case Front::Decoder:
        case Front::About:
            if (!onScreen(view.window)) {
                if (!dragBack(view.window, DialogEdgeGrips))
                    return false;
                break;
            }
            // Over the main window's QUIT or partner logo the click is not made: move first.
            if (clickIn(view.window, OkPicture)) {
                count("OK", before);
            } else {
                if (!dragWindow(view.window, DialogGrip))
                    return false;
                count("window drag", before);
            }
            break;
        case Front::Nothing:
            pause(20);
            break;
        }
        if (!awaitChange(view.front))
            return false;
    }
    return fail("could not get back to the main window");
}

bool SoakRun::quit()
{
    if (!returnToMain())
        return false;
    const View view = look();
    if (view.front != Front::Main)
        return fail("the main window is not in front at the end");
    const long before = m_x.events();
    // Bypasses click() on purpose: QUIT is inside the no-go areas, which click() would refuse.
    m_x.moveTo(view.window.x + QuitLabel.x, view.window.y + QuitLabel.y);
    m_x.button(1, true);
    m_x.button(1, false);
    count("QUIT", before);
    // Generous: a sanitized program checks for leaks on its way out.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            m_pid = -1;
            // Only an exit with status 0 counts as a good end. A non-zero status or a signal fails
            // the run.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            return fail("after QUIT the program " + describeStatus(status));
        }
        pause(50);
    }
    return fail("the program did not end within 60 s of QUIT");
}

// Prints one row per action kind, in the order of first use, followed by the totals and the memory
// change from warm-up to the end.
void SoakRun::report(Clock::duration took, long warmKb, long endKb) const
{
    std::printf("soak: %-22s %8s %8s\n", "what", "actions", "events");
    for (const Kind &kind : m_kinds)
        std::printf("soak: %-22s %8ld %8ld\n", kind.name.c_str(), kind.actions, kind.events);
    const long seconds = long(std::lround(std::chrono::duration<double>(took).count()));
    std::printf("soak: %ld events in %ld s; RSS %ld kB after warm-up, %ld kB at end (%+ld kB)\n",
                m_x.events(), seconds, warmKb, endKb, endKb - warmKb);
    std::fflush(stdout);
}

// Memory growth is measured between two settled readings taken in the main window, one after
// warm-up and one after the random input. A leak fails the run only if the program has also quit
// cleanly.
bool SoakRun::run()
{
    const auto seed = static_cast<unsigned long long>(m_options.seed);
    std::printf("soak: seed %llu (SOAK_SEED=%llu replays this run)\n", seed, seed);
    std::printf("soak: %ld events, warm-up %ld, at most %lld s of random input, growth limit "
                "%ld kB\n",
                m_options.events, m_options.warmupEvents,
                static_cast<long long>(m_options.timeLimit.count()), m_options.growthLimitKb);
    std::fflush(stdout);
    if (!start())
        return false;
    View view;
    if (!waitFor(Front::Main, view))
        return false;
    // From here on catchUp can ping the main window.
    m_main = view.window.id;
    const auto started = Clock::now();

    if (!tour())
        return false;
    std::printf("soak: toured every window in %.1f s, %ld events\n", secondsSince(started),
                m_x.events());
    while (m_x.events() < m_options.warmupEvents) {
        if (!randomStep())
            return false;
    }
    if (!returnToMain() || !settle(1000))
        return false;
    // Read only after returnToMain and a one-second settle, so open dialogs and pending work do
    // not inflate the baseline.
    const long warmKb = residentKb("VmRSS:");
    std::printf("soak: warm-up done after %ld events, %.1f s; RSS %ld kB\n", m_x.events(),
                secondsSince(started), warmKb);
    std::fflush(stdout);

    bool outOfTime = false;
    // Samples on the way, unsettled: a steady climb tells a leak from allocator noise.
    std::string samples;
    long nextSample = m_x.events() + SampleEvery;
    while (m_x.events() < m_options.events) {
        // The time limit counts from the main window's first appearance, so the tour and the
        // warm-up count against it too.
        if (Clock::now() - started > m_options.timeLimit) {
            outOfTime = true;
            break;
        }
        if (!randomStep())
            return false;
        if (m_x.events() >= nextSample) {
            samples += " " + std::to_string(residentKb("VmRSS:"));
            nextSample += SampleEvery;
        }
    }
    std::printf("soak: RSS every %ld events (kB):%s\n", SampleEvery, samples.c_str());
    if (outOfTime)
        std::printf("soak: time limit of %lld s reached; stopping early\n",
                    static_cast<long long>(m_options.timeLimit.count()));
    if (!returnToMain() || !settle(1000))
        return false;
    const long endKb = residentKb("VmRSS:");
    // VmHWM is the peak resident size over the program's whole life, and is only reported.
    const long peakKb = residentKb("VmHWM:");
    const auto took = Clock::now() - started;
    if (!quit())
        return false;
    report(took, warmKb, endKb);
    if (m_putBack > 0)
        std::printf("soak: note: %ld times a window was put back on the screen\n", m_putBack);
    if (m_unchanged > 0)
        std::printf("soak: note: %ld actions meant to open or close a window changed nothing "
                    "within 1 s\n",
                    m_unchanged);
    std::printf("soak: peak RSS %ld kB; the program ended by QUIT with status 0\n", peakKb);

    const long growth = endKb - warmKb;
    // A reading of -1 from residentKb, or a zero, makes the growth meaningless, so it fails
    // instead of passing.
    if (warmKb <= 0 || endKb <= 0)
        return fail("could not read the program's resident memory");
    if (growth >= m_options.growthLimitKb)
        return fail("resident memory grew by " + std::to_string(growth) + " kB, limit " +
                    std::to_string(m_options.growthLimitKb) + " kB");
    return true;
}
