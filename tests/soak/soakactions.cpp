// The random user: one action per step on whichever window is in front.
#include "soakrun.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace WindowLayout;

namespace {

// Code lines that decode, so the decoder shows real fields and resets, not only its gate.
constexpr const char *ModelLines[] = {"AXDA2400DKV3C", "AXDA3000DKV4D", "AX2100DMT3C",
                                      "DHD1300AMT1B", "A1800DMT3C"};
// Like ModelLines, these are lines meant to decode, one list per decoder box.
constexpr const char *BatchLines[] = {"7654321260789X", "0123456789", "0000000000"};
constexpr const char *SteppingLines[] = {"AIUHB0310MPMW", "AIUHB0310MP", "AIUHB0310M"};
constexpr int DecoderBoxLimit = 60; // longer boxes are emptied, so the text cannot grow forever

} // namespace

// Only codes from 0 to 255 are meant here; the decoder typing below stays within printable ASCII.
void SoakRun::typeText(const std::string &text)
{
    for (char c : text)
        m_x.tap(KeySym(static_cast<unsigned char>(c))); // Latin-1 key symbols are the codes
}

// Drags one of the two dials round an arc: the radius is 35 to 90 percent of half the dial's
// smaller side, the start angle is random, and the sweep is up to 300 degrees either way in 4 to
// 24 moves. Angles run clockwise from the top: at 90 degrees with radius 50 the point is 50 px
// right of centre at centre height.
bool SoakRun::dialDrag(const ScreenWindow &w)
{
    const Rect &dial = Dials[uniform(0, 1)];
    const double radius = std::min(dial.width, dial.height) / 2.0 * uniform(35, 90) / 100.0;
    const double from = uniform(0, 359) * std::numbers::pi / 180;
    const double to = from + uniform(-300, 300) * std::numbers::pi / 180;
    const int steps = uniform(4, 24);
    auto x = [&](double angle) {
        return w.x + dial.centreX() + int(std::lround(radius * std::sin(angle)));
    };
    auto y = [&](double angle) {
        return w.y + dial.centreY() - int(std::lround(radius * std::cos(angle)));
    };
    // A start point that is not safe is skipped, yet the step still counts as done.
    if (!safe(x(from), y(from)))
        return true;
    auto point = [&](double angle) { m_x.moveTo(x(angle), y(angle)); };
    point(from);
    m_x.button(1, true);
    // Intermediate points are spaced evenly along the sweep, so step i of n lies at from plus i/n
    // of the turn.
    for (int i = 1; i <= steps; ++i)
        point(from + (to - from) * i / steps);
    m_x.button(1, false);
    return true;
}

// X11 buttons 4 and 5 are the wheel's two directions; 1 to 6 notches are sent within 40 px of a
// dial's centre.
bool SoakRun::dialWheel(const ScreenWindow &w)
{
    const Rect &dial = Dials[uniform(0, 1)];
    const int x = w.x + dial.centreX() + uniform(-40, 40);
    const int y = w.y + dial.centreY() + uniform(-40, 40);
    if (!safe(x, y))
        return true;
    m_x.moveTo(x, y);
    const unsigned wheel = chance(0.5) ? 4 : 5;
    for (int i = uniform(1, 6); i > 0; --i) {
        m_x.button(wheel, true);
        m_x.button(wheel, false);
    }
    return true;
}

// Fails only when catchUp fails; should the click bring another window to the front, the keys are
// skipped.
bool SoakRun::dialKeys(const ScreenWindow &w)
{
    static constexpr KeySym Keys[] = {XK_Left,  XK_Right, XK_Up,   XK_Down,
                                      XK_Prior, XK_Next,  XK_Home, XK_End};
    // The click gives the dial the focus; only keys that turn it follow.
    clickIn(w, Dials[uniform(0, 1)].grown(-30));
    if (!catchUp())
        return false;
    if (look().front != Front::Main)
        return true;
    for (int i = uniform(1, 8); i > 0; --i)
        m_x.tap(Keys[uniform(0, 7)]);
    return true;
}

// A window dragged off screen is first pulled back. Otherwise the roll splits as 28 percent dial
// drags, 12 wheel, 12 dial keys, 8 window drags, 8 plain clicks, 4 idle and 28 opening another
// window.
bool SoakRun::onMain(const ScreenWindow &w)
{
    if (!onScreen(w))
        return dragBack(w, MainEdgeGrips);
    // The event count before the action lets count attribute the events the action sent.
    const long before = m_x.events();
    const int roll = uniform(0, 99);
    if (roll < 28) {
        dialDrag(w);
        count("dial drag", before);
    } else if (roll < 40) {
        dialWheel(w);
        count("dial wheel", before);
    } else if (roll < 52) {
        if (!dialKeys(w))
            return false;
        count("dial keys", before);
    } else if (roll < 60) {
        if (!dragWindow(w, MainGrips[uniform(0, int(MainGrips.size()) - 1)]))
            return false;
        count("window drag", before);
    } else if (roll < 68) {
        // Tries up to 50 points outside MainNoGo; if every one falls inside, nothing is clicked,
        // though the step is still counted.
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int x = uniform(0, w.width - 1);
            const int y = uniform(0, w.height - 1);
            const bool forbidden = std::any_of(MainNoGo.begin(), MainNoGo.end(),
                                               [&](const Rect &r) { return r.contains(x, y); });
            if (!forbidden) {
                click(w, x, y);
                break;
            }
        }
        count("main window click", before);
    } else if (roll < 72) {
        pause(uniform(50, 250));
        count("idle", before);
    } else {
        // Each of the five openers is equally likely, one fifth of the 28 percent.
        static constexpr Point Openers[] = {CpuTypeButton, StockChartButton, DecoderButton,
                                            AboutButton, MiniLabel};
        const Point target = Openers[uniform(0, 4)];
        click(w, target.x, target.y);
        count("open a window", before);
    }
    return true;
}

void SoakRun::clickSomewhere(const ScreenWindow &w, long before)
{
    click(w, uniform(0, w.width - 1), uniform(0, w.height - 1));
    count("dialog click", before);
}

void SoakRun::pressOk(const ScreenWindow &w, long before)
{
    clickIn(w, OkPicture);
    count("OK", before);
}

bool SoakRun::dragByGrip(const ScreenWindow &w, long before)
{
    if (!dragWindow(w, DialogGrip))
        return false;
    count("window drag", before);
    return true;
}

// The list must not be empty; uniform includes both of its bounds, so every key can be picked.
void SoakRun::tapOneOf(std::span<const KeySym> keys, long before)
{
    m_x.tap(keys[size_t(uniform(0, int(keys.size()) - 1))]);
    count("dialog key", before);
}

// Roll split: 40 percent clicks on one of four core options, 15 keys, 15 clicks anywhere, 10
// window drags, 20 OK.
bool SoakRun::onChooser(const ScreenWindow &w)
{
    if (!onScreen(w))
        return dragBack(w, DialogEdgeGrips);
    static constexpr KeySym Keys[] = {XK_Up, XK_Down, XK_Tab, XK_space};
    const long before = m_x.events();
    const int roll = uniform(0, 99);
    if (roll < 40) {
        clickIn(w, CoreOptions[uniform(0, 3)]);
        count("option click", before);
    } else if (roll < 55) {
        tapOneOf(Keys, before);
    } else if (roll < 70) {
        clickSomewhere(w, before);
    } else if (roll < 80) {
        if (!dragByGrip(w, before))
            return false;
    } else {
        pressOk(w, before);
    }
    return true;
}

// Roll split: 40 percent option clicks, 8 keys, 10 clicks anywhere, 8 drags, 16 idle long enough
// for timer ticks, 18 OK.
bool SoakRun::onChart(const ScreenWindow &w)
{
    if (!onScreen(w))
        return dragBack(w, DialogEdgeGrips);
    static constexpr KeySym Keys[] = {XK_Up, XK_Down, XK_Left, XK_Right, XK_Tab};
    const long before = m_x.events();
    const int roll = uniform(0, 99);
    if (roll < 40) {
        clickIn(w, StockOptions[uniform(0, int(StockOptions.size()) - 1)]);
        count("option click", before);
    } else if (roll < 48) {
        m_x.tap(Keys[uniform(0, 4)]);
        count("dialog key", before);
    } else if (roll < 58) {
        clickSomewhere(w, before);
    } else if (roll < 66) {
        if (!dragByGrip(w, before))
            return false;
    } else if (roll < 82) {
        pause(uniform(120, 350)); // the comparison timer ticks every 100 ms
        count("idle", before);
    } else {
        pressOk(w, before);
    }
    return true;
}

// Returns false only when catchUp fails. Clearing taps a with tap's second argument set, then
// BackSpace, and resets the box's tracked length; that length counts every typed character,
// accepted or not.
bool SoakRun::typeIntoDecoder(const ScreenWindow &w, int box, const std::string &text, bool clear)
{
    clickIn(w, DecoderBoxes[box]);
    if (!catchUp())
        return false;
    if (look().front != Front::Decoder)
        return true; // the keys would go elsewhere
    if (clear) {
        m_x.tap(XK_a, true);
        m_x.tap(XK_BackSpace);
        m_decoderLengths[box] = 0;
    }
    typeText(text);
    m_decoderLengths[box] += int(text.size());
    return true;
}

// Fills the three boxes with the first line of each list; && stops at the first box whose typing
// fails.
bool SoakRun::typeMarking(const ScreenWindow &w)
{
    return typeIntoDecoder(w, 0, ModelLines[0], true) &&
           typeIntoDecoder(w, 1, BatchLines[0], true) &&
           typeIntoDecoder(w, 2, SteppingLines[0], true);
}

// Before any random action, a box whose tracked length passed 60 is emptied, one box per step:
// e.g. 55 characters plus 10 typed gives 65, and the next step empties that box.
bool SoakRun::onDecoder(const ScreenWindow &w)
{
    if (!onScreen(w))
        return dragBack(w, DialogEdgeGrips);
    const long before = m_x.events();
    for (int box = 0; box < 3; ++box) {
        if (m_decoderLengths[box] > DecoderBoxLimit) {
            if (!typeIntoDecoder(w, box, "", true))
                return false;
            count("empty a box", before);
            return true;
        }
    }
    static constexpr KeySym Keys[] = {XK_Tab, XK_Left, XK_Right, XK_Home, XK_End, XK_BackSpace};
    const int roll = uniform(0, 99);
    if (roll < 45) {
        std::string text;
        // One to ten printable ASCII characters; one time in ten the box is cleared first.
        for (int i = uniform(1, 10); i > 0; --i)
            text += char(uniform(0x20, 0x7e));
        if (!typeIntoDecoder(w, uniform(0, 2), text, chance(0.1)))
            return false;
        count("typing", before);
    } else if (roll < 55) {
        const int box = uniform(0, 2);
        // Each box gets a line from its own list, so it receives text it can decode.
        const char *line = box == 0   ? ModelLines[uniform(0, 4)]
                           : box == 1 ? BatchLines[uniform(0, 2)]
                                      : SteppingLines[uniform(0, 2)];
        if (!typeIntoDecoder(w, box, line, true))
            return false;
        count("code line", before);
    } else if (roll < 62) {
        m_x.tap(Keys[uniform(0, 5)]);
        count("dialog key", before);
    } else if (roll < 70) {
        clickSomewhere(w, before);
    } else if (roll < 78) {
        if (!dragByGrip(w, before))
            return false;
    } else if (roll < 85) {
        pause(uniform(120, 250));
        count("idle", before);
    } else {
        pressOk(w, before);
    }
    return true;
}

// Roll split: 30 percent clicks anywhere, 10 contact line, 10 single keys, 15 drags, 35 OK.
bool SoakRun::onAbout(const ScreenWindow &w)
{
    if (!onScreen(w))
        return dragBack(w, DialogEdgeGrips);
    static constexpr KeySym Keys[] = {XK_Tab, XK_space, XK_Up, XK_Down};
    const long before = m_x.events();
    const int roll = uniform(0, 99);
    if (roll < 30) {
        clickSomewhere(w, before);
    } else if (roll < 40) {
        clickIn(w, ContactLine);
        count("contact line", before);
    } else if (roll < 50) {
        // One key per step: a key that reveals the secret must not be followed blindly.
        tapOneOf(Keys, before);
    } else if (roll < 65) {
        if (!dragByGrip(w, before))
            return false;
    } else {
        pressOk(w, before);
    }
    return true;
}

bool SoakRun::onSecret(const ScreenWindow &w)
{
    // No keys here: Return or Space would press "Au Revouir", which ends the program.
    const long before = m_x.events();
    if (chance(0.6)) {
        // Stays 2 px inside the edges and above SecretSafeBottom; otherwise, 40 percent of the
        // time, it asks for the window to close.
        click(w, uniform(2, w.width - 3), uniform(2, std::min(SecretSafeBottom, w.height - 3)));
        count("secret window click", before);
    } else {
        m_x.requestClose(w.id);
        count("close request", before);
    }
    return true;
}

bool SoakRun::onMessage(const ScreenWindow &w)
{
    const long before = m_x.events();
    // The 21st visit counted here fails the run.
    if (++m_sameMessage > 20)
        return fail("a message box does not go away");
    // Return normally, with the pointer over the box in case the keyboard follows it; should
    // the key not reach it, close it as a window manager would.
    if (m_sameMessage <= 3) {
        m_x.moveTo(w.x + w.width / 2, w.y + w.height / 2);
        m_x.tap(XK_Return);
    } else {
        m_x.requestClose(w.id);
    }
    count("message box", before);
    // What comes next (the secret window) must be seen before anything is clicked again.
    return settle(30);
}

bool SoakRun::onPopup()
{
    const long before = m_x.events();
    // The 21st visit counted here fails the run; each one sends Escape.
    if (++m_samePopup > 20)
        return fail("a drop-down list does not close");
    m_x.tap(XK_Escape);
    count("close a drop-down", before);
    return true;
}

// Types one to four keys: 60 percent digits, 15 letters of either case, 13 BackSpace, and 12
// Delete, Left or Right, with Delete taking half of that share.
bool SoakRun::typeIntoFsb(const ScreenWindow &w)
{
    clickIn(w, FsbBox);
    if (!catchUp())
        return false;
    if (look().front != Front::Compact)
        return true;
    for (int i = uniform(1, 4); i > 0; --i) {
        const int roll = uniform(0, 99);
        if (roll < 60)
            m_x.tap(KeySym('0' + uniform(0, 9)));
        else if (roll < 75)
            m_x.tap(KeySym(chance(0.5) ? 'a' + uniform(0, 25) : 'A' + uniform(0, 25)));
        else if (roll < 88)
            m_x.tap(XK_BackSpace);
        else
            m_x.tap(chance(0.5) ? XK_Delete : (chance(0.5) ? XK_Left : XK_Right));
    }
    return true;
}

bool SoakRun::chooseFromList(const ScreenWindow &w)
{
    clickIn(w, chance(0.5) ? CoreList : MultiplierList);
    if (!catchUp())
        return false;
    const View view = look();
    // Half the time an open list is clicked somewhere inside its own window, which picks an entry
    // or closes it.
    if (view.front == Front::Popup && chance(0.5)) {
        clickIn(view.window, {0, 0, view.window.width, view.window.height});
        return true;
    }
    // Keys only where they were meant to go: the open list, or the closed one, which the
    // arrows step through.
    if (view.front != Front::Popup && view.front != Front::Compact)
        return true;
    // From zero to five arrows, 60 percent of them Down; an open list is then confirmed with
    // Return.
    for (int i = uniform(0, 5); i > 0; --i)
        m_x.tap(chance(0.6) ? XK_Down : XK_Up);
    if (view.front == Front::Popup)
        m_x.tap(XK_Return);
    return true;
}

// Roll split: 35 percent clicks, 25 arrow keys, 40 close requests.
bool SoakRun::onMap(const ScreenWindow &w)
{
    // It may cover the main window (no window manager places it): it is used for a while, then
    // closed, so the main window comes back to the front.
    static constexpr KeySym Keys[] = {XK_Left, XK_Right, XK_Up, XK_Down};
    const long before = m_x.events();
    const int roll = uniform(0, 99);
    if (roll < 35) {
        click(w, uniform(0, w.width - 1), uniform(0, w.height - 1));
        count("map click", before);
    } else if (roll < 60) {
        tapOneOf(Keys, before);
    } else {
        m_x.requestClose(w.id);
        count("close request", before);
    }
    return true;
}

bool SoakRun::onCompact(const ScreenWindow &w)
{
    const long before = m_x.events();
    // Off screen it is closed instead of dragged back.
    if (!onScreen(w)) {
        m_x.requestClose(w.id); // its frame is a window manager's, and none runs here
        count("close request", before);
        return true;
    }
    // Roll split: 35 percent FSB typing, 30 list choices, 10 clicks, 7 BACK, 8 close requests, 10
    // idle.
    const int roll = uniform(0, 99);
    if (roll < 35) {
        if (!typeIntoFsb(w))
            return false;
        count("FSB typing", before);
    } else if (roll < 65) {
        if (!chooseFromList(w))
            return false;
        count("list choice", before);
    } else if (roll < 75) {
        click(w, uniform(0, w.width - 1), uniform(0, w.height - 1));
        count("compact window click", before);
    } else if (roll < 82) {
        clickIn(w, BackButton);
        count("BACK", before);
    } else if (roll < 90) {
        m_x.requestClose(w.id);
        count("close request", before);
    } else {
        pause(uniform(50, 200));
        count("idle", before);
    }
    return true;
}
