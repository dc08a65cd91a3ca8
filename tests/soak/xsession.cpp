/*
 * Drives an X display from outside through Xlib and the XTEST extension. open checks for the
 * display and the extension before building a session. windows lists the viewable top-level
 * windows with their titles and root positions, and the input methods fake pointer and key events
 * while counting them. Requests wait in Xlib's output buffer until a flushing call (button, tap,
 * requestClose, moveWindow, ping) or a round trip sends them. ping sends a _NET_WM_PING and reads
 * the session's event queue until the matching answer, dropping every other queued event on the
 * way.
 */
#include "xsession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>

namespace {

// Windows come and go while we look at them; a vanished one is not an error of ours.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

std::unique_ptr<XSession> XSession::open(std::string &error)
{
    // With a null name Xlib takes the display from the DISPLAY environment variable.
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        error = "cannot open the display";
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        // No session owns the connection yet, so it is closed here.
        XCloseDisplay(display);
        error = "the display has no XTEST extension";
        return nullptr;
    }
    return std::unique_ptr<XSession>(new XSession(display));
}

XSession::XSession(Display *display) : m_display(display)
{
    // The handler is process-wide, so from here on Xlib's non-fatal errors for this process are
    // ignored, not only those on this display.
    XSetErrorHandler(ignoreErrors);
    m_root = DefaultRootWindow(display);
    m_width = DisplayWidth(display, DefaultScreen(display));
    m_height = DisplayHeight(display, DefaultScreen(display));
    // The program answers pings on the root window, with one of these masks (it varies).
    XSelectInput(display, m_root, StructureNotifyMask | SubstructureNotifyMask);
}

XSession::~XSession()
{
    XCloseDisplay(m_display);
}

Atom XSession::atom(const char *name)
{
    return XInternAtom(m_display, name, False);
}

std::string XSession::titleOf(Window window)
{
    std::string title;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // Reads up to 256 32-bit units, 1024 bytes, of the UTF-8 title; with format 8 `count` is the
    // byte count, so a longer title comes back cut off.
    const int got = XGetWindowProperty(m_display, window, atom("_NET_WM_NAME"), 0, 256, False,
                                       atom("UTF8_STRING"), &type, &format, &count, &after, &data);
    if (got == Success && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
        return title;
    }
    // Falls back to WM_NAME when no _NET_WM_NAME was read; a window with neither gets an empty
    // title.
    char *name = nullptr;
    if (XFetchName(m_display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

bool XSession::isPopup(Window window, const XWindowAttributes &attributes)
{
    // Only override-redirect windows, which the window manager does not manage, can count as
    // popups.
    if (!attributes.override_redirect)
        return false;
    // Tooltips come and go by themselves and take no input.
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    bool tooltip = false;
    if (XGetWindowProperty(m_display, window, atom("_NET_WM_WINDOW_TYPE"), 0, 16, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        const Atom tooltipType = atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        const auto *types = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i)
            tooltip = tooltip || types[i] == tooltipType;
        XFree(data);
    }
    // A window without the type property, or whose type list has no tooltip entry, counts as a
    // popup.
    return !tooltip;
}

std::vector<ScreenWindow> XSession::windows()
{
    std::vector<ScreenWindow> found;
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    // XQueryTree lists the children in stacking order, bottom first, which gives the order the
    // header promises; when the query fails the list is empty.
    if (!XQueryTree(m_display, m_root, &rootReturn, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        ScreenWindow window;
        window.id = children[i];
        window.title = titleOf(children[i]);
        window.width = attributes.width;
        window.height = attributes.height;
        window.popup = isPopup(children[i], attributes);
        Window child = 0;
        // Converts the window's origin to root coordinates; the child it reports is not used.
        XTranslateCoordinates(m_display, children[i], m_root, 0, 0, &window.x, &window.y, &child);
        found.push_back(window);
    }
    if (children)
        XFree(children);
    return found;
}

void XSession::moveTo(int x, int y)
{
    // Screen -1 means the pointer's current screen. The motion is not flushed here; it goes out
    // with the next flushing call or round trip, still ahead of any button event sent after it.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    ++m_events;
    m_pointerX = x;
    m_pointerY = y;
}

void XSession::button(unsigned button, bool down)
{
    XTestFakeButtonEvent(m_display, button, down ? True : False, CurrentTime);
    ++m_events;
    XFlush(m_display); // a press or release must not wait in our buffer for the next request
}

bool XSession::tap(KeySym symbol, bool control)
{
    // A symbol with no key in the current map returns false before any event is faked.
    const KeyCode code = XKeysymToKeycode(m_display, symbol);
    if (code == 0)
        return false;
    // Shift is needed when the key's first level is another symbol and its second level is this
    // one: for 'A' on a US map level 0 is 'a' and level 1 is 'A', so Shift is held; for '1' level
    // 0 already matches, so it is not.
    const bool shift = XkbKeycodeToKeysym(m_display, code, 0, 0) != symbol &&
                       XkbKeycodeToKeysym(m_display, code, 0, 1) == symbol;
    const KeyCode shiftCode = XKeysymToKeycode(m_display, XK_Shift_L);
    const KeyCode controlCode = XKeysymToKeycode(m_display, XK_Control_L);
    auto fake = [this](KeyCode key, bool down) {
        XTestFakeKeyEvent(m_display, key, down ? True : False, CurrentTime);
        ++m_events;
    };
    // Modifiers go down before the key and come up after it in reverse order, so the key press
    // sees them held.
    if (control)
        fake(controlCode, true);
    if (shift)
        fake(shiftCode, true);
    fake(code, true);
    fake(code, false);
    if (shift)
        fake(shiftCode, false);
    if (control)
        fake(controlCode, false);
    XFlush(m_display);
    return true;
}

void XSession::requestClose(Window window)
{
    XEvent event{};
    // The WM_PROTOCOLS message a window manager sends; with an empty event mask the server
    // delivers it to the client that created the window.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

void XSession::moveWindow(Window window, int x, int y)
{
    XMoveWindow(m_display, window, x, y);
    XFlush(m_display);
}

bool XSession::ping(Window window, std::chrono::milliseconds timeout)
{
    const Atom protocols = atom("WM_PROTOCOLS");
    const Atom pingAtom = atom("_NET_WM_PING");
    // A fresh serial for each ping keeps an answer to an earlier, timed-out ping from being taken
    // for this one.
    const long serial = ++m_pingSerial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(pingAtom);
    event.xclient.data.l[1] = serial; // stands in for the time stamp; the answer copies it
    event.xclient.data.l[2] = long(window);
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // XPending also flushes the output buffer. Every event that is not the matching answer is
        // read and dropped.
        while (XPending(m_display)) {
            XEvent answer{};
            XNextEvent(m_display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                Atom(answer.xclient.data.l[0]) == pingAtom && answer.xclient.data.l[1] == serial)
                return true;
        }
        // The remaining time is recomputed each pass: with a 20000 ms timeout and nothing after 30
        // ms, poll waits at most 19970 ms for the connection to become readable, then the queue is
        // read again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
}
