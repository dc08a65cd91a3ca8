#!/usr/bin/env python3
"""Reads and drives the running program through AT-SPI, as a screen reader does.

Finds the Korvalo application and its window, reads the rating, turns the multiplier dial
through the Value interface, reads the new rating and the dial's description, checks that the
picture buttons and the corner labels can be pressed, and finally presses QUIT. Every wait is
bounded; any failure prints FAIL and exits 1.
"""

import sys
import time

import pyatspi

APP_NAME = "Korvalo"
MULTIPLIER_DIAL = "Clock multiplier"
FSB_DIAL = "Front side bus clock"
PICTURE_BUTTONS = ["CPU type", "Stock chart", "Stepping decoder", "About"]
CLICK_LABELS = ["MINI", "QUIT", "Partner web site"]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def say(message):
    print(message, flush=True)


def wait_for(what, probe, timeout=20.0):
    """Calls probe() until it returns something other than None; fails after timeout s."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
            if found is not None:
                return found
        except Exception as error:  # the registry and the bridge may not be up yet
            last_error = error
        time.sleep(0.1)
    fail("%s: not within %.0f s%s" % (what, timeout,
                                       " (last error: %s)" % last_error if last_error else ""))


def fresh(accessible):
    # The client library caches names and descriptions; read what the program shows now.
    accessible.clearCache()
    return accessible


def descendants(root, depth=0):
    if depth > 12:
        return
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth + 1)


def find_one(root, role, predicate):
    for accessible in descendants(root):
        if accessible.getRole() == role and predicate(fresh(accessible).name):
            return accessible
    return None


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def find_frame(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == APP_NAME and window.childCount > 0:
            return window
    return None


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return action.doAction(i)
    fail("%r has no press action" % accessible.name)


def main():
    app = wait_for("the application %r on the AT-SPI bus" % APP_NAME, find_application)
    say("found application %r" % app.name)
    frame = wait_for("its window %r" % APP_NAME, lambda: find_frame(app))
    say("found window %r, role %s, %d children"
        % (frame.name, frame.getRoleName(), frame.childCount))

    dial = wait_for("the dial %r" % MULTIPLIER_DIAL,
                    lambda: find_one(frame, pyatspi.ROLE_DIAL, lambda n: n == MULTIPLIER_DIAL))
    fsb_dial = wait_for("the dial %r" % FSB_DIAL,
                        lambda: find_one(frame, pyatspi.ROLE_DIAL, lambda n: n == FSB_DIAL))
    rating = wait_for("the rating label (text ending in '+')",
                      lambda: find_one(frame, pyatspi.ROLE_LABEL, lambda n: n.endswith("+")))

    value = dial.queryValue()
    say("multiplier dial: value %g (%g..%g), description %r"
        % (value.currentValue, value.minimumValue, value.maximumValue, fresh(dial).description))
    say("FSB dial: value %g, description %r"
        % (fsb_dial.queryValue().currentValue, fresh(fsb_dial).description))
    say("rating label: %r" % fresh(rating).name)

    if fresh(rating).name != "2000+":
        fail("the rating reads %r, not '2000+'" % rating.name)
    if fresh(dial).description != "12.5x":
        fail("the multiplier dial's description is %r, not '12.5x'" % dial.description)
    if fresh(fsb_dial).description != "133 MHz":
        fail("the FSB dial's description is %r, not '133 MHz'" % fsb_dial.description)
    # The values are what the dials show: MHz and the multiplier, not the dials' positions.
    fsb_value = fsb_dial.queryValue()
    for name, dial_value, expected in (
            ("multiplier", value, (12.5, 5, 24)),
            ("FSB", fsb_value, (133, 100, 300))):
        seen = (dial_value.currentValue, dial_value.minimumValue, dial_value.maximumValue)
        if seen != expected:
            fail("the %s dial's value is %g (%g..%g), not %g (%g..%g)" % ((name,) + seen + expected))

    say("setting the multiplier dial to 13 through the Value interface")
    value.currentValue = 13
    wait_for("the rating to read '2100+' (it reads %r)" % fresh(rating).name,
             lambda: True if fresh(rating).name == "2100+" else None, timeout=10)
    wait_for("the dial's description to read '13x' (it reads %r)" % fresh(dial).description,
             lambda: True if fresh(dial).description == "13x" else None, timeout=10)
    say("after the turn: dial value %g, description %r; rating %r"
        % (dial.queryValue().currentValue, fresh(dial).description, fresh(rating).name))

    for name in PICTURE_BUTTONS + CLICK_LABELS:
        button = find_one(frame, pyatspi.ROLE_PUSH_BUTTON, lambda n, name=name: n == name)
        if button is None:
            fail("no push button named %r" % name)
        actions = action_names(button)
        focusable = button.getState().contains(pyatspi.STATE_FOCUSABLE)
        say("push button %r: actions %s, focusable %s" % (name, actions, focusable))
        if "press" not in [a.lower() for a in actions]:
            fail("the button %r has no press action" % name)
        if not focusable:
            fail("the button %r cannot take the keyboard focus" % name)

    say("pressing QUIT through its press action")
    quit_label = find_one(frame, pyatspi.ROLE_PUSH_BUTTON, lambda n: n == "QUIT")
    press(quit_label)
    say("PASS")


if __name__ == "__main__":
    main()
