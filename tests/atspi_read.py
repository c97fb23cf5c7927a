#!/usr/bin/python3
"""Reads the main window over AT-SPI as a screen reader does: the lists, the
option buttons and the result box are found by name, and choosing a numeral
from its list by keyboard changes the box's text as a screen reader hears it."""
import subprocess
import sys
import time

import pyatspi


def find(node, role, name, depth=0):
    if node is None or depth > 30:
        return None
    try:
        if node.getRole() == role and node.name == name:
            return node
        for child in node:
            found = find(child, role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def application(name, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def wait_for(check, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if check():
            return True
        time.sleep(0.1)
    return False


def main():
    app = application("zelvorim")
    if app is None:
        sys.exit("FAIL: the program is not on the accessibility bus")
    box = find(app, pyatspi.ROLE_TEXT, "Significado")
    if box is None:
        sys.exit("FAIL: no text box named Significado")
    if text_of(box) != "Lua (xavante)":
        sys.exit("FAIL: the box reads %r" % text_of(box))
    for name in ("Vocabulário A-K", "Vocabulário L-Z", "Numerais"):
        if find(app, pyatspi.ROLE_RADIO_BUTTON, name) is None:
            sys.exit("FAIL: no option button named %s" % name)
    if find(app, pyatspi.ROLE_COMBO_BOX, "Vocabulário A-K") is None:
        sys.exit("FAIL: no list named Vocabulário A-K")

    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+n"], check=True)
    numerals = None
    if not wait_for(lambda: find(app, pyatspi.ROLE_COMBO_BOX, "Numerais") is not None):
        sys.exit("FAIL: no list named Numerais")
    numerals = find(app, pyatspi.ROLE_COMBO_BOX, "Numerais")
    if not wait_for(lambda: text_of(box) == "ojepé iepé (ele sozinho)"):
        sys.exit("FAIL: after Alt+N the box reads %r" % text_of(box))
    numerals.queryComponent().grabFocus()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Down"], check=True)
    if not wait_for(lambda: text_of(box) == "mocõi mocoin (fazer um par)"):
        sys.exit("FAIL: after Down the box reads %r" % text_of(box))
    print("PASS: read over AT-SPI")


main()
