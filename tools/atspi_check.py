#!/usr/bin/python3
"""Drives the game through the accessibility bus as a screen reader does (AT-SPI over D-Bus).

Run by tools/atspi_check.sh inside a D-Bus session and an X server. It starts the game on a fresh
save, lists every showing item of each screen it visits, fails on a control without a name or
with markup in its name and on a rectangle outside the window, presses buttons through the bus
and checks that the screen changed, and flips the Sound switch, reading its state back from the
bus and from save.cfg.
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.PAGE_TAB, Atspi.Role.ENTRY, Atspi.Role.TEXT,
}
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def wait_for(what, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def app_of(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(node, out):
    """Every showing item below `node`, depth first."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_state_set().contains(Atspi.StateType.SHOWING):
            out.append(child)
        showing(child, out)
    return out


def window_of(app):
    return app.get_child_at_index(0)


def items(app):
    return showing(window_of(app), [])


def by_name(app, name, roles=None):
    for item in items(app):
        if item.get_name() == name and (roles is None or item.get_role() in roles):
            return item
    return None


def check_screen(app, label):
    window = window_of(app).get_extents(Atspi.CoordType.WINDOW)
    listed = items(app)
    if not listed:
        fail(f"{label}: nothing showing")
    for item in listed:
        name = item.get_name() or ""
        role = item.get_role()
        if role in CONTROL_ROLES and not name.strip():
            fail(f"{label}: a {item.get_role_name()} without a name")
        parent = item.get_parent()
        if parent is not None and parent.get_role() in CONTROL_ROLES - {Atspi.Role.TEXT, Atspi.Role.ENTRY}:
            fail(f"{label}: {name[:40]!r} is read apart from the control {parent.get_name()[:40]!r} it is part of")
        if "<" in name and ">" in name:
            fail(f"{label}: markup in the name {name[:60]!r}")
        box = item.get_extents(Atspi.CoordType.WINDOW)
        if os.environ.get("ZK_ATSPI_VERBOSE"):
            print(f"  {item.get_role_name():14} {box.x:4},{box.y:4} {box.width:4}x{box.height:<4} {name[:70]!r}")
        if box.width > window.width + 1 or box.height > window.height + 1:
            fail(f"{label}: {name[:40]!r} reported {box.width}x{box.height} in a "
                 f"{window.width}x{window.height} window")
    print(f"{label}: {len(listed)} items showing")
    return listed


def do(item, action_name):
    for i in range(item.get_n_actions()):
        if item.get_action_name(i) == action_name:
            return item.do_action(i)
    fail(f"{item.get_name()!r} has no {action_name} action")
    return False


def press_and_expect(app, name, roles, expected_name, label):
    item = wait_for(lambda: by_name(app, name, roles))
    if item is None:
        fail(f"{label}: no {name!r} to press")
        return False
    do(item, "Press")
    if wait_for(lambda: by_name(app, expected_name)) is None:
        fail(f"{label}: pressing {name!r} did not bring up {expected_name!r}")
        return False
    time.sleep(0.3)
    return True


def saved(data_dir, key):
    try:
        with open(os.path.join(data_dir, "save.cfg"), encoding="utf-8") as f:
            for line in f:
                if line.startswith(key + "="):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return None


def main():
    game = sys.argv[1]
    data_dir = tempfile.mkdtemp(prefix="zk-atspi-")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               ALSOFT_DRIVERS="null")
    proc = subprocess.Popen([game, "--data-dir", data_dir], env=env)
    try:
        app = wait_for(lambda: app_of(proc.pid), 20)
        if app is None:
            fail("the game never appeared on the accessibility bus")
            return 1
        wait_for(lambda: by_name(app, "Settings", {Atspi.Role.PUSH_BUTTON}), 20)
        check_screen(app, "home")
        title = by_name(app, "ZORP KIX!")
        if title is None:
            fail("home: the title is not read as 'ZORP KIX!'")

        card = next((i for i in items(app) if (i.get_name() or "").startswith("Fast Tap. ")), None)
        if card is None:
            fail("home: no Fast Tap card")
        else:
            do(card, "Press")
            if wait_for(lambda: next((i for i in items(app)
                                      if (i.get_name() or "").startswith("Classic free play")), None)) is None:
                fail("pressing the Fast Tap card did not open its level map")
            time.sleep(0.3)
            check_screen(app, "levels")
            press_and_expect(app, "Back", {Atspi.Role.PUSH_BUTTON}, "Settings", "levels")
            time.sleep(0.3)

        if press_and_expect(app, "Settings", {Atspi.Role.PUSH_BUTTON}, "Sound", "home"):
            check_screen(app, "settings")
            sound = by_name(app, "Sound", {Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON})
            if sound is None:
                fail("settings: Sound is not a switch")
            else:
                before = sound.get_state_set().contains(Atspi.StateType.CHECKED)
                do(sound, "Toggle")
                after = wait_for(lambda: (sound.get_state_set().contains(Atspi.StateType.CHECKED) != before) or None)
                now_on = sound.get_state_set().contains(Atspi.StateType.CHECKED)
                if not after or now_on == before:
                    fail("settings: toggling Sound did not change its checked state")
                if saved(data_dir, "sound_enabled") != ("true" if now_on else "false"):
                    fail(f"settings: save.cfg holds sound_enabled={saved(data_dir, 'sound_enabled')}, "
                         f"the bus says {'on' if now_on else 'off'}")
            press_and_expect(app, "Privacy Policy", {Atspi.Role.PUSH_BUTTON}, "Contact", "settings")
            check_screen(app, "privacy")
            heading = by_name(app, "Contact", {Atspi.Role.HEADING})
            if heading is None:
                fail("privacy: 'Contact' is not a heading")
    finally:
        proc.terminate()
        proc.wait(10)
    print(f"atspi_check: {len(failures)} failed" if failures else "atspi_check: every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
