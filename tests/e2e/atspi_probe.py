"""Reads a running program through AT-SPI as a screen reader does.

Started by accessibility_e2e.sh inside a private D-Bus session with the AT-SPI registry. Starts
the program given, finds its title menu's items by name, opens the work window with Enter, reads
the problem in words from the window's tree, answers it wrongly and waits for the window to say
the right answer (the status item's accessible-name change). Prints what it read and exits 0,
or says what was missing and exits 1.

usage: atspi_probe.py PROGRAM FOLDER LANGUAGE   (LANGUAGE: en or de)
"""

import os
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

# What each language calls things: the menu items, the problem and the news of a wrong answer.
WORDS = {
    "en": {
        "menu": ["Tutorial", "Paperwork Print", "Paperwork Correct", "Help", "Options", "Quit"],
        "problem": r"^(\d+) (minus|plus) (\d+)$",
        "wrong": r"^Wrong\. The right answer is (\d+)\.",
    },
    "de": {
        "menu": ["Lernen", "Arbeitsblatt drucken", "Arbeitsblatt korrigieren", "Hilfe",
                 "Optionen", "Beenden"],
        "problem": r"^(\d+) (minus|plus) (\d+)$",
        "wrong": r"^Falsch\. Richtig ist (\d+)\.",
    },
}
LOCALES = {"en": "C.UTF-8", "de": "de_DE.UTF-8"}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run_loop(seconds, done):
    """Runs the event loop until done() or the time is up; answers done()."""
    loop = GLib.MainLoop()
    limit = {"left": int(seconds * 10)}

    def look():
        limit["left"] -= 1
        if done() or limit["left"] <= 0:
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, look)
    loop.run()
    return done()


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def find(root, predicate):
    try:
        found = pyatspi.findAllDescendants(root, predicate)
    except Exception:  # a window going away mid-search
        return None
    return found[0] if found else None


def names_of(root, role):
    found = pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)
    return [a.name for a in found]


def main():
    program, folder, language = sys.argv[1], sys.argv[2], sys.argv[3]
    words = WORDS[language]
    name = os.path.basename(program)
    heard = []

    def on_name(event):
        heard.append(event.source.name if event.source is not None else "")

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=LOCALES[language],
               LANGUAGE="", LC_ALL="", LC_MESSAGES="")
    process = subprocess.Popen([program], cwd=folder, env=env)
    try:
        state = {}

        def title_ready():
            app = application(name)
            if app is None:
                return False
            items = names_of(app, pyatspi.ROLE_MENU_ITEM)
            if all(item in items for item in words["menu"]):
                state["app"] = app
                state["menu"] = items
                return True
            return False

        if not run_loop(20, title_ready):
            app = application(name)
            fail(f"{name} ({language}): title menu items not all found: "
                 f"{names_of(app, pyatspi.ROLE_MENU_ITEM) if app else 'no application'}")
        print(f"{name} ({language}) menu: {state['menu']}")

        # The title window takes the keyboard first, as a child's click would give it.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^ZOTAL",
                        "windowactivate", "--sync"], check=True, timeout=20)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        pattern = re.compile(words["problem"])

        def problem_shown():
            # Asked afresh each time: a cached application may not know its new window yet.
            app = application(name)
            item = app and find(app, lambda a: a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)
                                and pattern.match(a.name or ""))
            if item is not None:
                state["problem"] = item.name
                return True
            return False

        if not run_loop(20, problem_shown):
            app = application(name)
            fail(f"{name} ({language}): no problem in words after Enter; the texts read: "
                 f"{names_of(app, pyatspi.ROLE_LABEL) if app else 'no application'}")
        top, operation, bottom = pattern.match(state["problem"]).groups()
        right = int(top) - int(bottom) if operation == "minus" else int(top) + int(bottom)
        print(f"{name} ({language}) problem: {state['problem']}")

        wrong = str((right + 1) % 10)
        subprocess.run(["xdotool", "key", wrong, "Return"], check=True)
        news = re.compile(words["wrong"])

        def wrong_said():
            return any(news.match(text or "") for text in heard)

        if not run_loop(20, wrong_said):
            fail(f"{name} ({language}): no news of the wrong answer; heard {heard}")
        said = next(text for text in heard if news.match(text or ""))
        if int(news.match(said).group(1)) != right:
            fail(f"{name} ({language}): said '{said}' for {state['problem']}")
        print(f"{name} ({language}) after {wrong}: {said}")
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
