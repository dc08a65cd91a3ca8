#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// One mapped top-level window as the user sees it: its title and its place on the screen.
struct ScreenWindow
{
    Window id = 0;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool popup = false; // a list's drop-down or a menu: it holds the input while it is open
};

// The display the program runs on, seen and driven from outside as a user would: windows by
// title, input through XTEST so the server delivers it like a real device's.
class XSession
{
public:
    // Null when there is no display or it lacks XTEST; `error` then says why.
    static std::unique_ptr<XSession> open(std::string &error);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }

    // Mapped top-level windows, bottom of the stack first.
    std::vector<ScreenWindow> windows();

    void moveTo(int x, int y);
    void button(unsigned button, bool down);
    // Presses and releases one key, with Shift when the symbol needs it and Control when asked;
    // false when the keyboard map has no key for it.
    bool tap(KeySym symbol, bool control = false);
    // How many input events this session has faked so far.
    long events() const { return m_events; }
    int pointerX() const { return m_pointerX; }
    int pointerY() const { return m_pointerY; }

    // Asks the window's owner to close it, as a window manager's close box does.
    void requestClose(Window window);
    // Places a top-level window, as a window manager may.
    void moveWindow(Window window, int x, int y);
    // Round trip through the owner of `window`: true once the program's user-interface thread
    // has handled everything sent before, false when it does not answer within `timeout`.
    bool ping(Window window, std::chrono::milliseconds timeout);

private:
    explicit XSession(Display *display);
    Atom atom(const char *name);
    bool isPopup(Window window, const XWindowAttributes &attributes);
    std::string titleOf(Window window);

    Display *m_display = nullptr;
    Window m_root = 0;
    int m_width = 0;
    int m_height = 0;
    long m_events = 0;
    int m_pointerX = 0;
    int m_pointerY = 0;
    long m_pingSerial = 0;
};
