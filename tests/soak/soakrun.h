#pragma once

#include "support/windowlayout.h"
#include "xsession.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>

struct SoakOptions
{
    std::string program;
    std::vector<std::string> environment; // the program's, as NAME=value
    std::uint64_t seed = 0;
    long events = 20000;
    long warmupEvents = 2000;
    std::chrono::seconds timeLimit{150}; // the random phase stops here even if events remain
    std::chrono::milliseconds answerTimeout{20000};
    long growthLimitKb = 1024;
    bool trace = false; // print every action as it happens
};

// Which window has the user's attention, and so what the next random action acts on.
enum class Front {
    Nothing,
    Main,
    Chooser,
    Chart,
    Decoder,
    About,
    Secret,
    Message,
    Compact,
    Map, // the rating map: a framed window beside the others, not modal
    Popup,
};

const char *frontName(Front front);

struct View
{
    Front front = Front::Nothing;
    ScreenWindow window; // the one in front
};

// Starts the program, tours every window, drives it with random user input for a bounded
// number of events, measures its resident memory after a warm-up and at the end, and ends it
// by QUIT. Prints what it did; a failure is printed and makes run() false.
class SoakRun
{
public:
    SoakRun(XSession &x, SoakOptions options);
    ~SoakRun();
    SoakRun(const SoakRun &) = delete;
    SoakRun &operator=(const SoakRun &) = delete;

    bool run();

private:
    struct Kind
    {
        std::string name;
        long actions = 0;
        long events = 0;
    };

    bool fail(const std::string &message);
    bool start();
    bool alive();
    bool catchUp();
    View look();
    bool waitFor(Front front, View &view);
    bool awaitChange(Front from);
    bool settle(int milliseconds);
    long residentKb(const char *field) const;
    bool clickUntil(View &view, WindowLayout::Point at, const char *kind, Front next);
    bool tour();
    bool randomStep();
    bool returnToMain();
    bool quit();
    void report(std::chrono::steady_clock::duration took, long warmKb, long endKb) const;

    // Input; coordinates are inside `w`. A click off the screen, or where it could end the
    // program or start a browser, is not made and returns false.
    bool safe(int screenX, int screenY) const;
    bool click(const ScreenWindow &w, int x, int y);
    bool clickIn(const ScreenWindow &w, const WindowLayout::Rect &r);
    bool dragWindow(const ScreenWindow &w, WindowLayout::Point grip);
    bool onScreen(const ScreenWindow &w) const;
    bool dragBack(const ScreenWindow &w, const std::array<WindowLayout::Point, 6> &grips);
    void typeText(const std::string &text);
    void count(const char *kind, long eventsBefore);
    // The steps every dialog's actions share, each counted.
    void clickSomewhere(const ScreenWindow &w, long before);
    void pressOk(const ScreenWindow &w, long before);
    bool dragByGrip(const ScreenWindow &w, long before);
    void tapOneOf(std::span<const KeySym> keys, long before);

    // One random action on the window in front.
    bool onMain(const ScreenWindow &w);
    bool onChooser(const ScreenWindow &w);
    bool onChart(const ScreenWindow &w);
    bool onDecoder(const ScreenWindow &w);
    bool onAbout(const ScreenWindow &w);
    bool onSecret(const ScreenWindow &w);
    bool onMessage(const ScreenWindow &w);
    bool onCompact(const ScreenWindow &w);
    bool onMap(const ScreenWindow &w);
    bool onPopup();
    bool dialDrag(const ScreenWindow &w);
    bool dialWheel(const ScreenWindow &w);
    bool dialKeys(const ScreenWindow &w);
    bool typeIntoDecoder(const ScreenWindow &w, int box, const std::string &text, bool clear);
    bool typeMarking(const ScreenWindow &w); // three code lines that decode
    bool typeIntoFsb(const ScreenWindow &w);
    bool chooseFromList(const ScreenWindow &w);

    int uniform(int low, int high); // both ends included
    static void pause(int milliseconds);
    bool chance(double p);

    XSession &m_x;
    SoakOptions m_options;
    std::mt19937_64 m_random;
    pid_t m_pid = -1;
    Window m_main = 0;
    std::vector<Kind> m_kinds;
    std::deque<std::string> m_recent; // the last actions, printed when something fails
    std::string m_frontTitle;
    std::array<WindowLayout::Rect, 2> m_mainNoGo{};
    std::vector<WindowLayout::Rect> m_noGo;
    std::array<int, 3> m_decoderLengths{};
    int m_sameMessage = 0;
    int m_samePopup = 0;
    int m_dragsBack = 0;
    long m_unchanged = 0;
    long m_putBack = 0;
    std::string m_lastKind;
    std::chrono::steady_clock::time_point m_nothingSince{};
    bool m_sawNothing = false;
};
