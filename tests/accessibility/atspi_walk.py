#!/usr/bin/python3
# Walks the running program as a screen reader does, over the AT-SPI bus:
# keys go in through the X server, and only what the bus reports is judged
# (focus events, names, states, the table and action interfaces). Prints
# one line per check and exits 1 when any fails.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
COLUMN_HEADERS = (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER)
ROW_HEADERS = (pyatspi.ROLE_ROW_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER)
focus_log = []
shown_log = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def on_event(event):
    if not event.detail1:
        return
    if event.type.endswith("focused"):
        focus_log.append(event.source)
    elif event.type.endswith("showing"):
        shown_log.append(event.source)


def pump(seconds=0.25):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


MOVES = {"Tab", "shift+Tab", "Left", "Right", "Up", "Down"}


def key(*keys):
    for k in keys:
        seen = len(focus_log)
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        if k in MOVES:
            # Done when the bus has told of the new focus.
            end = time.time() + 2
            while len(focus_log) == seen and time.time() < end:
                pump(0.02)
            pump(0.05)
        else:
            pump(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.3)


def program():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "Pellatra":
                return a
        pump(0.2)
    return None


def find(root, pred, depth=0):
    if root is None or depth > 14:
        return None
    try:
        if pred(root):
            return root
        for i in range(root.childCount):
            hit = find(root.getChildAtIndex(i), pred, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def role(o):
    return o.getRole()


def states(o):
    return o.getState()


def focused():
    return focus_log[-1] if focus_log else None


def goto(letter):
    key("alt+c", letter)


def tab_round(limit=80):
    # Tab until the focus comes back to where it started; the names and
    # roles of every stop, in order.
    start = focused()
    stops = []
    for _ in range(limit):
        key("Tab")
        f = focused()
        if f is None:
            break
        stops.append(f)
        if start is not None and f == start:
            break
    return stops


def cell_place(cell):
    table = cell.parent.queryTable()
    index = cell.getIndexInParent()
    return table, table.getRowAtIndex(index), table.getColumnAtIndex(index)


def main():
    app = program()
    check(app is not None, "the program is on the bus as \"Pellatra\"")
    if app is None:
        return
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:state-changed:showing")
    pump(4)  # the splash screen closes
    subprocess.run(["xdotool", "search", "--name", "^Pellatra", "windowactivate", "--sync"],
                   check=False)
    pump(0.5)

    # The menu page's logo is a button a screen reader can press.
    logo = find(app, lambda o: o.name == "About Pellatra" and role(o) == pyatspi.ROLE_PUSH_BUTTON)
    check(logo is not None and logo.queryAction().nActions > 0,
          "the menu page's logo is a button with an action")

    # Every page: named stops, once each, results among them.
    pages = {"q": "Quick Calculators", "m": "Mortgage Qualifier", "s": "Loan Spread",
             "a": "Loan Amortizations", "e": "Estimated Closing Costs", "r": "Refinancing",
             "v": "Rent vs Buy", "b": "Biweekly Payments", "p": "Prepayment",
             "h": "Home Seller's Proceeds"}
    for letter, title in pages.items():
        goto(letter)
        stops = tab_round()
        names = []
        unnamed = 0
        results = 0
        for s in stops:
            r = role(s)
            if r in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PAGE_TAB):
                continue
            if not s.name.strip():
                unnamed += 1
            names.append(s.name)
            if r == pyatspi.ROLE_TEXT and states(s).contains(pyatspi.STATE_READ_ONLY):
                results += 1
        check(len(stops) > 3, f"{title}: Tab goes round the page ({len(stops)} stops)")
        check(unnamed == 0, f"{title}: every Tab stop has a name")
        dups = sorted({n for n in names if names.count(n) > 1})
        check(not dups, f"{title}: every name once {dups if dups else ''}")
        if title != "Quick Calculators":
            check(results > 0, f"{title}: results are Tab stops ({results})")

    # Refinancing names which loan a field belongs to.
    goto("r")
    stops = [s.name for s in tab_round()]
    check("Current Loan: Interest Rate" in stops and "New Loan: Interest Rate" in stops,
          "Refinancing: the two rates are named after their loans")

    # A calculation is heard where the user is, after the samples are put
    # back through the reset submenu.
    goto("b")
    key("alt+c", "t", "s")
    pump(0.5)
    f = focused()
    check(f is not None and f.name == "Loan Amount", "Biweekly: the loan amount has the focus")
    shown_log.clear()
    key("ctrl+a")
    type_text("150000")
    key("Tab")
    pump(0.5)
    spoken = [s.name for s in shown_log if role(s) == pyatspi.ROLE_NOTIFICATION]
    check(any(n.startswith("Standard Payments: Monthly Payment $1,180.05") for n in spoken),
          f"Biweekly: the new payment is announced {spoken}")
    f = focused()
    check(f is not None and f.name == "Interest Rate" and
          "per cent" in (f.description or ""), "Biweekly: a rate is read with its unit")

    # The loan spread grid is walked cell by cell, with its headers.
    goto("s")
    cell = None
    for _ in range(20):
        key("Tab")
        if focused() is not None and role(focused()) == pyatspi.ROLE_TABLE_CELL:
            cell = focused()
            break
    check(cell is not None, "Loan Spread: Tab reaches the grid's current cell")
    if cell is not None:
        table, row, col = cell_place(cell)
        check(table.nRows == 11 and table.nColumns == 7,
              f"Loan Spread: the table has 11 x 7 body cells ({table.nRows} x {table.nColumns})")
        for k, dr, dc in (("Right", 0, 1), ("Right", 0, 1), ("Down", 1, 0)):
            key(k)
            moved = focused()
            _, r2, c2 = cell_place(moved)
            check((r2, c2) == (row + dr, col + dc),
                  f"Loan Spread: {k} moves one cell ({row},{col}) -> ({r2},{c2})")
            row, col = r2, c2
        header = table.getColumnHeader(col)
        side = table.getRowHeader(row)
        check(header is not None and role(header) in COLUMN_HEADERS and header.name,
              f"Loan Spread: the column header is a header ({header.name if header else None})")
        check(side is not None and role(side) in ROW_HEADERS and side.name,
              f"Loan Spread: the row header is a header ({side.name if side else None})")
        check(side.name in focused().description and header.name in focused().description,
              f"Loan Spread: the cell is said with its headers ({focused().description})")
        key("Tab")
        check(role(focused()) != pyatspi.ROLE_TABLE_CELL, "Loan Spread: one Tab leaves the grid")

    # The amortization schedule moves too.
    goto("a")
    key("alt+c", "t", "s")
    key("Tab", "Tab", "Tab", "space")  # rate, term, Calculate, pressed
    cell = None
    for _ in range(10):
        key("Tab")
        if focused() is not None and role(focused()) == pyatspi.ROLE_TABLE_CELL:
            cell = focused()
            break
    check(cell is not None, "Amortization: Tab reaches the schedule")
    if cell is not None:
        _, row, col = cell_place(cell)
        key("Down")
        _, r2, c2 = cell_place(focused())
        check((r2, c2) == (row + 1, col), f"Amortization: Down moves one row ({row}->{r2})")

    # Every bar command has a menu item, and these have access letters.
    def letter(menu_key, name):
        key(menu_key)
        item = find(app, lambda o: role(o) in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM) and
                    o.name == name)
        keys = ""
        if item is not None:
            action = item.queryAction()
            keys = ",".join(action.getKeyBinding(i) for i in range(action.nActions))
        check(item is not None and keys != "", f"the menu item {name} has a letter ({keys})")
        key("Escape", "Escape")

    for menu_key, name in (("alt+c", "Reset Values"), ("alt+c", "Popup Calculator..."),
                           ("alt+c", "Main Menu"), ("alt+f", "Print Setup...")):
        letter(menu_key, name)

    # An impossible solve gives an alert with the reason.
    goto("q")
    # Entering the page puts the focus in the loan amount; the variable
    # buttons come before the fields.
    key("shift+Tab", "shift+Tab", "shift+Tab", "space")  # Calculate Interest Rate
    key("ctrl+a")
    type_text("100000")
    key("Tab")  # the rate, being solved, is passed by
    key("ctrl+a")
    type_text("1")
    key("Tab")
    key("ctrl+a")
    type_text("12")
    key("Tab", "space")
    pump(1)
    alert = None
    for i in range(app.childCount):
        if role(app.getChildAtIndex(i)) == pyatspi.ROLE_ALERT:
            alert = app.getChildAtIndex(i)
    text = ""
    icon = None
    if alert is not None:
        label = find(alert, lambda o: "payments of" in (o.name or ""))
        text = label.name if label is not None else ""
        icon = find(alert, lambda o: o.name == "Information")
    check("12 payments of $1.00" in text,
          f"Quick Calculators: the impossible rate is explained ({text}; focus on "
          f"{focused().name if focused() else None})")
    check(icon is not None, "the message box's icon is named")
    key("Return")


main()
print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
sys.exit(1 if failures else 0)
