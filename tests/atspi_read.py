#!/usr/bin/python3
"""Reads the program over AT-SPI as a screen reader does, against what the
program's own windows say they show (the JSON file given as the argument):

- the main window's lists, option buttons and result box are found by name;
- every list offers its entries, in order, as the items of a list; a choice
  by keyboard selects the item chosen, which tells its place in the list;
  the list's edit field reads the choice, and the box the choice writes into
  is heard changing to the new meaning;
- the grammar window's heading is heard as shown at each of the eight parts;
- every label of every window, the home-page notice's too, is heard as the
  text it shows."""
import json
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

expected = json.load(open(sys.argv[1], encoding="utf-8"))
text_changes = []


def fail(message):
    sys.exit("FAIL: " + message)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(check, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        pump()
        try:
            if check():
                return True
        except Exception:
            pass
        time.sleep(0.1)
    return False


def walk(node, depth=0):
    """Every node under node, node first, in the order of the children."""
    if node is None or depth > 30:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def find(node, role, name=None, description=None):
    try:
        for found in walk(node):
            if found.getRole() != role:
                continue
            if name is not None and found.name != name:
                continue
            if description is not None and found.description != description:
                continue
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


def windows_titled(app, title):
    return [window for window in app if window is not None and window.name == title]


def window_titled(app, title):
    found = []
    wait_for(lambda: found.extend(windows_titled(app, title)) or found)
    if not found:
        fail("no window titled %r" % title)
    return found[0]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


# The X window of each title, found while it was the only one of its title.
window_ids = {}


def activate(title):
    """Makes the window with this title the active one, as a click on it would."""
    if title not in window_ids:
        pattern = "^%s$" % re.escape(title)
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                             capture_output=True, text=True).stdout.split()
        if len(ids) != 1:
            fail("%d visible windows titled %r" % (len(ids), title))
        window_ids[title] = ids[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window_ids[title]], check=False,
                   stderr=subprocess.DEVNULL)
    time.sleep(0.2)


def on_text_changed(event):
    text_changes.append(event)


def selected(item):
    return item.getState().contains(pyatspi.STATE_SELECTED)


def selected_items(items):
    return [item for item in items if selected(item)]


def check_list(window, row):
    """The list's entries as a screen reader reads them, then a choice of the
    second entry by keyboard, heard in the list and in its result box."""
    where = "list %r of %r" % (row["list"], row["window"])
    if not wait_for(lambda: find(window, pyatspi.ROLE_COMBO_BOX, row["list"]) is not None):
        fail("no %s" % where)
    combo = find(window, pyatspi.ROLE_COMBO_BOX, row["list"])
    items = find(combo, pyatspi.ROLE_LIST)
    if items is None:
        fail("%s offers no list of entries" % where)
    entries = [item.name for item in items]
    if entries != row["entries"]:
        fail("%s reads %r, not %r" % (where, entries[:12], row["entries"][:12]))
    if items.childCount != len(row["entries"]):
        fail("%s says it has %d entries" % (where, items.childCount))
    if [item.name for item in selected_items(items)] != [row["entries"][0]]:
        fail("the %s has %r selected before any choice" % (where, [item.name for item in selected_items(items)]))
    field = find(combo, pyatspi.ROLE_TEXT)
    if field is None:
        fail("%s has no edit field" % where)
    actions = combo.queryAction()
    if actions.nActions < 1:
        fail("%s has no action to open it" % where)
    box = find(window, pyatspi.ROLE_TEXT, description=row["box"])
    if box is None:
        fail("no box described %r beside the %s" % (row["box"], where))

    activate(row["window"])
    # The toolkit's combo box offers no focus action of its own; its edit
    # field does, and passes the focus on to the list.
    field.queryComponent().grabFocus()
    if not wait_for(lambda: combo.getState().contains(pyatspi.STATE_FOCUSED)
                    or field.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("%s does not take the focus" % where)
    del text_changes[:]
    key("Down")
    chosen, meaning = row["chosen"], row["meaning"]
    if not wait_for(lambda: selected(items.getChildAtIndex(1))):
        fail("after Down the %s has %r selected, not %r"
             % (where, [item.name for item in selected_items(items)], chosen))
    chosen_items = selected_items(items)
    if [item.name for item in chosen_items] != [chosen]:
        fail("after Down the %s has %r selected" % (where, [item.name for item in chosen_items]))
    item = chosen_items[0]
    if item.getIndexInParent() != 1 or item.parent.childCount != len(row["entries"]):
        fail("%r is item %d of %d in the %s" % (chosen, item.getIndexInParent() + 1,
                                                item.parent.childCount, where))
    if not wait_for(lambda: text_of(field) == chosen):
        fail("after Down the edit field of the %s reads %r" % (where, text_of(field)))
    if not wait_for(lambda: text_of(box) == meaning):
        fail("after choosing %r the box reads %r, not %r" % (chosen, text_of(box), meaning))
    if not wait_for(lambda: any(event.source == box and event.type.startswith("object:text-changed:insert")
                                and event.any_data == meaning for event in text_changes)):
        fail("the new meaning %r was not heard from the box %r" % (meaning, row["box"]))


def labels_of(window):
    return [node.name for node in walk(window) if node.getRole() == pyatspi.ROLE_LABEL]


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def check_window(window, expected_window):
    """A window open on screen is heard as a window of its kind with its
    title, every label of it showing, and no line of it heard at all but as
    a separator."""
    title = expected_window["title"]
    if window.getRoleName() != expected_window["role"]:
        fail("the window titled %r is heard as a %r, not a %r" % (title, window.getRoleName(),
                                                                   expected_window["role"]))
    if not wait_for(lambda: showing(window)):
        fail("the window titled %r is not showing" % title)
    # A label with a text, or one on screen, is both visible and showing.
    hidden = [node.name for node in walk(window) if node.getRole() == pyatspi.ROLE_LABEL and not showing(node)
              and (node.name or node.getState().contains(pyatspi.STATE_VISIBLE))]
    if hidden:
        fail("labels of the window titled %r are not showing: %r" % (title, hidden))
    lines = [node for node in walk(window) if node.getRole() == pyatspi.ROLE_SEPARATOR]
    if len(lines) != expected_window["lines"]:
        fail("the window titled %r has %d separators, not %d" % (title, len(lines), expected_window["lines"]))


def expected_window(title, window=None):
    """What the program says of its window of this title; of several with
    the same title, the one with the labels the window has."""
    rows = [row for row in expected["windows"] if row["title"] == title]
    if window is not None:
        rows = [row for row in rows if folded(row["labels"]) == folded(labels_of(window))] or rows
    return rows[0]


def folded(texts):
    return [re.sub(" +", " ", text) for text in texts]


def main():
    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    app = application("zelvorim")
    if app is None:
        fail("the program is not on the accessibility bus")
    main_title = expected["lists"][0]["window"]
    main_window = window_titled(app, main_title)
    box = find(main_window, pyatspi.ROLE_TEXT, description="Significado")
    if box is None:
        fail("no text box described as Significado")
    if text_of(box) != "Lua (xavante)":
        fail("the box reads %r" % text_of(box))
    for name in ("Vocabulário A-K", "Vocabulário L-Z", "Numerais"):
        if find(main_window, pyatspi.ROLE_RADIO_BUTTON, name) is None:
            fail("no option button named %s" % name)
    if find(main_window, pyatspi.ROLE_COMBO_BOX, "Vocabulário A-K") is None:
        fail("no list named Vocabulário A-K")

    lists = {(row["window"], row["list"]): row for row in expected["lists"]}
    # The main window's lists, each shown by its option's mnemonic.
    check_list(main_window, lists[(main_title, "Vocabulário A-K")])
    activate(main_title)
    key("alt+l")
    check_list(main_window, lists[(main_title, "Vocabulário L-Z")])
    activate(main_title)
    key("alt+n")
    if not wait_for(lambda: text_of(box) == "ojepé iepé (ele sozinho)"):
        fail("after Alt+N the box reads %r" % text_of(box))
    check_list(main_window, lists[(main_title, "Numerais")])
    if text_of(box) != "mocõi mocoin (fazer um par)":
        fail("after Down the box reads %r" % text_of(box))

    # The other windows of the menu: alphabet, about, suggestions, others.
    for shortcut, title in (("alt+f", "Alfabeto"), ("ctrl+s", "Zelvorim 3.0.2"),
                            ("ctrl+u", main_title), ("ctrl+o", main_title)):
        count = len(windows_titled(app, title))
        activate(main_title)
        key(shortcut)
        if not wait_for(lambda: len(windows_titled(app, title)) > count or title != main_title
                        and windows_titled(app, title)):
            fail("%s opened no window titled %r" % (shortcut, title))

    # The grammar course, part by part, with the lists of parts 7 and 8.
    activate(main_title)
    key("alt+g")
    grammar = window_titled(app, "Gramática")
    for part, heading in enumerate(expected["headings"], start=1):
        if not wait_for(lambda: labels_of(grammar)[:1] == [heading]):
            fail("at part %d the heading is heard as %r, not %r" % (part, labels_of(grammar)[:1], heading))
        if part in (3, 5):
            companion = "Exemplos" if part == 3 else "Exemplo"
            check_window(window_titled(app, companion), expected_window(companion))
        if part == 7:
            particles = window_titled(app, "Preposições, Conjunções e Advérbios")
            for row in expected["lists"]:
                if row["window"] == "Preposições, Conjunções e Advérbios":
                    check_list(particles, row)
            check_window(particles, expected_window("Preposições, Conjunções e Advérbios"))
        if part == 8:
            affixes = window_titled(app, "Prefixos e Sufixos")
            check_list(affixes, lists[("Prefixos e Sufixos", "Prefixos")])
            suffixes = find(affixes, pyatspi.ROLE_RADIO_BUTTON, "Sufixos")
            activate("Prefixos e Sufixos")
            suffixes.queryComponent().grabFocus()
            key("space")
            check_list(affixes, lists[("Prefixos e Sufixos", "Sufixos")])
            break
        activate("Gramática")
        key("alt+p")

    # The home-page notice, open while the labels are read.
    activate(main_title)
    key("ctrl+h")
    notice_title = expected["windows"][-1]["title"]
    if not wait_for(lambda: windows_titled(app, notice_title)):
        fail("Ctrl+H opened no notice titled %r" % notice_title)

    # Every window open now, the notice's too, as a window with its title.
    for title in {row["title"] for row in expected["windows"]}:
        for window in windows_titled(app, title):
            if window.getState().contains(pyatspi.STATE_SHOWING):
                check_window(window, expected_window(title, window))
    open_titles = {window.name for window in app if window is not None
                   and window.getState().contains(pyatspi.STATE_SHOWING)}
    for title in ("Zelvorim  3.0.2", "Zelvorim 3.0.2", "Alfabeto", "Gramática", "Prefixos e Sufixos",
                  notice_title):
        if title not in open_titles:
            fail("no window titled %r is open while the labels are read (open: %r)" % (title, open_titles))

    # Every label of every window, as it shows now.
    titles = {window["title"] for window in expected["windows"]}
    for title in sorted(titles):
        shown = sorted(folded(window["labels"]) for window in expected["windows"] if window["title"] == title)
        heard = sorted(folded(labels_of(window)) for window in windows_titled(app, title))
        if heard != shown:
            fail("the labels of the windows titled %r are heard as %r, shown as %r" % (title, heard, shown))
    key("Return")
    if not wait_for(lambda: not windows_titled(app, notice_title)
                    or not windows_titled(app, notice_title)[0].getState().contains(pyatspi.STATE_SHOWING)):
        fail("Enter did not close the notice")
    print("PASS: read over AT-SPI")


main()
