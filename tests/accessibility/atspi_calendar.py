#!/usr/bin/python3
"""The calendar as a screen-reader user meets it, through the desktop's
accessibility bus (AT-SPI) on a real X server.

Runs in a display session of its own (scripts/display-session.sh: Xvfb,
openbox and a D-Bus session), runs the program with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and then, with the keyboard alone:
reads the 42 day cells (each named by weekday and row, its text the day),
types "June" (the list says "Jun") and hears from Alt+T why
nothing is drawn, chooses February 1900 in the five selectors, presses the
button with its access key Alt+T and reads the new month; moves into the
next month with an arrow key and hears what the day the focus lands on is;
goes to 14 July 1789 with Ctrl+G, reading the chosen day's cell; shows the
week numbers from the grid's menu and reads them, and hides them again;
chooses the calendar of the 1582 switch and reads October 1582 with its gap;
turns on the moon's phases and the seasons from the grid's menu and hears the
full moon of 4 December 2025, 23:14 UT, on the 5th in Berlin's time, the 4th
saying nothing of it.

With --first-month it starts the program on October 1582 under the 1582
switch, without the splash, and reads every day cell of that first month with
no key pressed: each says what its day is (the 4th and the 15th, either side
of the gap, among them), however the accessibility bus and the first drawing
were ordered. Then, with Germany's holidays chosen in the preferences, it
goes to 3 October 1990 with Ctrl+G and hears the holiday named before the date;
and with the Hebrew calendar chosen as the second, goes to "15 Nisan 5784" with
Ctrl+G and hears that day's date in both calendars.

With --year it starts the program on 31 December 2026 with the year at a
glance open (--year), reads the names of its twelve tables, moves the focus
day across the year's end and back, and across a month's end, with the keys,
hearing where it lands each time, and shows the day in the calendar with
Enter: the calendar's focused cell then says what that day is.

With --browser it closes the frame instead and reads the site browser that
opens: every object a screen reader meets in it has a name and is shown, up
to the page itself (whose content is the page's), the page is read with its
title, and the program lists no window that is not on the screen.

    atspi_calendar.py [--browser | --first-month | --year] PROGRAM

Exits 77 (skipped) when Xvfb, openbox, dbus-daemon, xdotool or pyatspi are
missing. Every wait has a deadline, so it never hangs.
"""

import calendar
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
FRAME = "A 10000 YEAR TEMPORIA"
HOME = "TEMPORIA - Welcome"
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "Jun", "July", "August",
          "September", "October", "November", "December"]
SELECTORS = ["MONTH", "MILLENIUM", "CENTURY", "DECADE", "YEAR"]


def skip(why):
    print(f"skipped: {why}")
    sys.exit(SKIP)


# --- outside the display session: the session, then this script again inside it

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "display-session.sh")


def outer(program, part):
    missing = [tool for tool in ("xdotool",) if not shutil.which(tool)]
    if missing:
        skip("missing " + ", ".join(missing))
    if subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        skip("pyatspi is not installed for " + sys.executable)

    # The session's X server, window manager and D-Bus session bus; told to
    # end, it ends this script's inner run and then itself.
    session = subprocess.Popen([SESSION, "--", sys.executable, __file__, "--inner", part, program])
    try:
        # Generous: a loaded machine (two tests at a time, under the
        # sanitizers) takes minutes for what an idle one does in one.
        return session.wait(timeout=400)
    except subprocess.TimeoutExpired:
        print("FAIL: the screen-reader session did not finish in time")
        session.terminate()
        try:
            session.wait(timeout=20)
        except subprocess.TimeoutExpired:
            session.kill()
        return 1


# --- inside the D-Bus session: the program, read through AT-SPI

class Failure(Exception):
    pass


def wait_for(what, condition, seconds=20.0):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=30)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node, pyatspi):
    return node.getState().contains(pyatspi.STATE_SHOWING)


OPENED = None


def inner(program, part):
    import pyatspi

    # Week numbers shown and hidden are remembered: in a folder of the run's own.
    config = tempfile.mkdtemp(prefix="atspi-config-")
    # The sky's events on Berlin's days, for the program and for today's date here.
    os.environ["TZ"] = "Europe/Berlin"
    time.tzset()
    # The splash stays until the key the_frame presses (for tests only): on a
    # loaded machine its 5 seconds could run out with that key on its way,
    # which would then land in the frame.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
               TEMPORIA_TEST_HOLD_SPLASH="1")
    global OPENED
    OPENED = datetime.date.today()  # the month it opens on, should midnight pass meanwhile
    arguments = ["--no-splash", "--reform=1582", "10", "1582"] if part == "--first-month" else []
    if part == "--year":
        arguments = ["--no-splash", "--year", "31", "12", "2026"]
    if part == "--first-month":
        # Germany's public holidays and the Hebrew calendar beside the days,
        # as the person chose them before.
        os.makedirs(os.path.join(config, "temporia"))
        with open(os.path.join(config, "temporia", "temporia.conf"), "w", encoding="utf-8") as conf:
            conf.write("[General]\nversion=1\n\n[calendar]\nholidays=DE\nsecond=hebrew\n")
    proc = subprocess.Popen([program, *arguments], env=env)
    try:
        if part == "--browser":
            return read_the_browser(pyatspi, proc)
        if part == "--first-month":
            return read_the_first_month(pyatspi, proc)
        if part == "--year":
            return read_the_year(pyatspi, proc)
        return read_the_calendar(pyatspi, proc)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
        shutil.rmtree(config, ignore_errors=True)


def find_app(pyatspi, proc):
    if proc.poll() is not None:
        raise Failure(f"the program ended with {proc.returncode}")
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == proc.pid:
            return app
    return None


def the_frame(pyatspi, app):
    """The main frame; a splash window, if one comes first, goes at the first key press."""
    last_key = 0.0

    def frame():
        nonlocal last_key
        windows = [w for w in app if w is not None and showing(w, pyatspi)]
        for w in windows:
            if w.name == FRAME:
                return w
        if windows and time.monotonic() - last_key > 1.0:
            key("space")
            last_key = time.monotonic()
        return None

    return wait_for(f'the frame "{FRAME}"', frame, seconds=30)


def labelled(pyatspi, node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def unmet(pyatspi, node, path=""):
    """What a screen reader meets at and below node that has no name or is
    not shown. A combo box goes by the text it holds and by its label; its
    drop-down list, while closed, belongs to it and only needs a name. The
    content of a web page is the page's, and stops the walk."""
    role = node.getRoleName()
    here = f"{path}/{role} {node.name!r}"
    found = []
    if not node.name and not (role == "combo box" and labelled(pyatspi, node)):
        found.append(f"{here}: no name")
    closed_list = role == "list" and node.parent is not None and node.parent.getRoleName() == "combo box"
    if not showing(node, pyatspi) and not closed_list:
        found.append(f"{here}: not shown")
    if role == "document web" or (closed_list and not showing(node, pyatspi)):
        return found
    for child in node:
        if child is not None:
            found += unmet(pyatspi, child, here)
    return found


def read_the_browser(pyatspi, proc):
    app = wait_for("the program on the accessibility bus", lambda: find_app(pyatspi, proc))
    the_frame(pyatspi, app)
    key("alt+F4")

    def browser():
        for w in app:
            if w is not None and showing(w, pyatspi) and w.name == HOME:
                return w
        return None

    window = wait_for(f'the browser at "{HOME}"', browser, seconds=60)

    def page():
        documents = [n for n in walk(window) if n.getRoleName() == "document web"]
        return documents[0] if documents and documents[0].name == HOME else None

    wait_for(f'the page read as "{HOME}"', page, seconds=30)
    found = unmet(pyatspi, window)
    if found:
        raise Failure("in the browser, " + "; ".join(found))
    print(f"read the browser at \"{HOME}\": every object named and shown, the page read with its title")

    windows = [(w.getRoleName(), w.name, showing(w, pyatspi)) for w in app if w is not None]
    strays = [w for w in windows if not w[1] or not w[2]]
    if strays or len(windows) != 1:
        raise Failure(f"the program lists the windows {windows}")
    print("the program lists only the browser's window")
    return 0


def day_cells(main):
    found = [n for n in walk(main) if n.getRoleName() == "text" and re.fullmatch(r"\w+day, row \d", n.name)]
    return found if len(found) == 42 else None


def read_the_first_month(pyatspi, proc):
    app = wait_for("the program on the accessibility bus", lambda: find_app(pyatspi, proc))
    main = the_frame(pyatspi, app)
    grid = wait_for("the 42 day cells", lambda: day_cells(main))
    # October 1582 under the switch: Monday 1 to Thursday 4, then Friday 15 to Sunday 31.
    days = [*range(1, 5), *range(15, 32)]
    expected = {d: WEEKDAYS[i % 7] for i, d in enumerate(days)}

    def unread():
        missing = []
        for cell in grid:
            text = cell.queryText().getText(0, -1)
            if text and not cell.description.startswith(f"{expected[int(text)]}, {text} October 1582, day "):
                missing.append(f"{text}: {cell.description!r}")
        return missing

    try:
        wait_for("every day of October 1582 described", lambda: not unread(), seconds=15)
    except Failure:
        raise Failure("with no key pressed, " + "; ".join(unread())) from None
    fourth = next(c for c in grid if c.queryText().getText(0, -1) == "4")
    fifteenth = next(c for c in grid if c.queryText().getText(0, -1) == "15")
    print(f"with no key pressed, read the 4th as {fourth.description!r} and the 15th as {fifteenth.description!r}")

    # A public holiday: Ctrl+G to 3 October 1990, whose description names it before the date.
    def focused():
        nodes = [n for n in walk(main) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        return nodes[-1] if nodes else None

    def on_cell():
        node = focused()
        return node is not None and node.getRoleName() == "text" and node.parent is not None \
            and node.parent.getRoleName() != "combo box"

    holiday = "public holiday: German Unity Day; Wednesday, 3 October 1990, "
    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed("3 October 1990")
            key("Return")
            wait_for("3 October 1990 described as a holiday",
                     lambda: on_cell() and focused().description.startswith(holiday), seconds=10)
            break
        except Failure:
            key("Escape")
            if attempt == 2:
                node = focused()
                raise Failure(f"3 October 1990 is described as {node.description if node else None!r}") from None
    print(f'pressed Ctrl+G, typed "3 October 1990" and Enter: heard {focused().description!r}')

    # A date of the second calendar, typed with its month's name.
    hebrew = "Tuesday, 23 April 2024, "
    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed("15 Nisan 5784")
            key("Return")
            wait_for("15 Nisan 5784 described in both calendars",
                     lambda: on_cell() and focused().description.startswith(hebrew)
                     and focused().description.endswith("; Hebrew: 15 Nisan 5784"), seconds=10)
            break
        except Failure:
            key("Escape")
            if attempt == 2:
                node = focused()
                raise Failure(f"15 Nisan 5784 is described as {node.description if node else None!r}") from None
    print(f'pressed Ctrl+G, typed "15 Nisan 5784" and Enter: heard {focused().description!r}')
    return 0


def read_the_year(pyatspi, proc):
    app = wait_for("the program on the accessibility bus", lambda: find_app(pyatspi, proc))
    main = the_frame(pyatspi, app)

    def year_window():
        for w in app:
            if w is not None and showing(w, pyatspi) and w.name.endswith(" at a glance"):
                return w
        return None

    window = wait_for("the year window", year_window)

    def tables():
        return [n.name for n in walk(window) if n.getRoleName() == "table"]

    months = [f"{calendar.month_name[m]} 2026" for m in range(1, 13)]
    wait_for("twelve tables named by month and year", lambda: tables() == months)
    print(f"read the year window's tables: {', '.join(tables())}")
    subprocess.run(["xdotool", "search", "--name", "^2026 at a glance$", "windowactivate", "--sync"],
                   check=False, timeout=20)

    def focused_day():
        for n in walk(window):
            if n.getRoleName() == "table cell" and n.getState().contains(pyatspi.STATE_FOCUSED):
                return f"{n.name} {n.parent.name}"
        return None

    def lands(keys, expected):
        for k in keys:
            key(k)
        wait_for(f"the focus on {expected}", lambda: focused_day() == expected, seconds=15)
        print(f"pressed {' '.join(keys)}: heard {expected}")

    wait_for("the focus on 31 December 2026", lambda: focused_day() == "31 December 2026", seconds=15)
    lands(["Right"], "1 January 2027")
    wait_for("the tables of 2027", lambda: tables()[:1] == ["January 2027"])
    lands(["Left"], "31 December 2026")
    lands(["Home", "Down", "Down", "Down", "Down"], "29 January 2026")
    lands(["Right", "Right", "Right"], "1 February 2026")
    cell = next(n for n in walk(window) if n.getRoleName() == "table cell" and n.name == "1"
                and n.parent.name == "February 2026")
    if not cell.description.startswith("Sunday, 1 February 2026, day 32 of 365"):
        raise Failure(f"1 February 2026 is described as {cell.description!r}")

    # Enter: the calendar shows the day, its cell focused and saying what it is.
    key("Return")

    def calendar_day():
        nodes = [n for n in walk(main) if n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_FOCUSED)]
        return nodes[-1].description if nodes else ""

    wait_for("1 February 2026 focused in the calendar",
             lambda: calendar_day().startswith("Sunday, 1 February 2026"), seconds=15)
    print(f"pressed Enter: the calendar's cell says {calendar_day()!r}")
    return 0


def read_the_calendar(pyatspi, proc):
    app = wait_for("the program on the accessibility bus", lambda: find_app(pyatspi, proc))
    main = the_frame(pyatspi, app)
    grid = wait_for("the 42 day cells", lambda: day_cells(main))
    for n, cell in enumerate(grid):
        expected = f"{WEEKDAYS[n % 7]}, row {n // 7 + 1}"
        if cell.name != expected:
            raise Failure(f"cell {n} is named {cell.name!r}, not {expected!r}")

    def texts():
        return [cell.queryText().getText(0, -1) for cell in grid]

    today = datetime.date.today()
    if today.month != OPENED.month and month_shown(texts(), OPENED.year, OPENED.month):
        today = OPENED
    check_month(texts(), today.year, today.month)
    print(f"read {calendar.month_name[today.month]} {today.year} from the 42 cells")

    # The selectors as a screen reader names them: by the title that labels them.
    def labelled_by(node):
        return labelled(pyatspi, node)

    selectors = {labelled_by(n): n for n in walk(main) if n.getRoleName() == "combo box"}
    if sorted(k for k in selectors if k) != sorted(SELECTORS):
        raise Failure(f"selectors labelled {sorted(k for k in selectors if k)}")

    def focused():
        # The innermost focused object: the calendar's own window counts as focused too.
        nodes = [n for n in walk(main) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if not nodes:
            return None
        node, parent = nodes[-1], nodes[-1].parent
        return parent if parent is not None and parent.getRoleName() == "combo box" else node

    def where(node):
        return None if node is None else (node.getRoleName(), node.name, node.getIndexInParent())

    def focused_selector():
        node = focused()
        return labelled_by(node) if node is not None and node.getRoleName() == "combo box" else None

    # Tab to the month selector, then type each choice over the selection.
    for _ in range(60):
        if wait_for("the focus", focused) and focused_selector() == "MONTH":
            break
        before = where(focused())
        key("Tab")
        wait_for("the focus to move", lambda: where(focused()) not in (None, before), seconds=5)
    else:
        raise Failure("Tab never reached the month selector")

    # "June" is no item ("Jun" is): Alt+T draws nothing and says why, beside
    # the selector and, through its description, to the screen reader.
    def told():
        node = focused()
        return node is not None and "Choose a month from the list: January" in node.description \
            and "Jun, July" in node.description

    for attempt in range(3):
        wait_for("the focus on MONTH", lambda: focused_selector() == "MONTH", seconds=5)
        key("ctrl+a")
        typed("June")
        key("alt+t")
        try:
            wait_for("the reason in the month selector's description", told, seconds=5)
            break
        except Failure:
            if attempt == 2:
                raise
    print(f'typed "June", pressed Alt+T and heard: {focused().description}')

    for title, choice in zip(SELECTORS, ["February", "1", "9", "0", "0"]):
        # The frame's slideshow hides and shows the calendar every 20 s; keys
        # typed in that instant are lost, so a choice that did not arrive is
        # typed again, as a person would.
        for attempt in range(3):
            wait_for(f"the focus on {title}", lambda: focused_selector() == title, seconds=5)
            key("ctrl+a")
            typed(choice)
            try:
                wait_for(f'{title} to read "{choice}"', lambda: selectors[title].name == choice, seconds=5)
                break
            except Failure:
                if attempt == 2:
                    raise
        if title != SELECTORS[-1]:
            key("Tab")

    key("alt+t")
    try:
        wait_for("February 1900 in the grid", lambda: month_shown(texts(), 1900, 2), seconds=10)
    except Failure:
        check_month(texts(), 1900, 2)
        raise
    print("chose February 1900 with the keyboard, pressed Alt+T and read it from the 42 cells")

    # Between days with the arrow keys: Tab on to the grid's last row (blank
    # in February 1900), then Right; the focus lands on the month's last
    # day, and Down from there on 7 March, which the grid now shows.
    def on_cell():
        node = focused()
        return node is not None and node.getRoleName() == "text" and node.parent is not None \
            and node.parent.getRoleName() != "combo box"

    for _ in range(10):
        if on_cell():
            break
        before = where(focused())
        key("Tab")
        wait_for("the focus to move", lambda: where(focused()) not in (None, before), seconds=5)
    else:
        raise Failure("Tab never reached the grid")
    start = focused()
    if start.queryText().getText(0, -1) != "":
        raise Failure(f"Tab reached the cell {start.name!r}, which is not blank")
    key("Right")
    wait_for("the focus on 28 February", lambda: on_cell() and focused().queryText().getText(0, -1) == "28",
             seconds=5)
    check_month(texts(), 1900, 2)
    print("pressed Right on the blank cell after February 1900 and landed on its last day, the 28th")
    key("Down")
    wait_for("March 1900 in the grid", lambda: month_shown(texts(), 1900, 3), seconds=10)
    wait_for("the focus on 7 March", lambda: on_cell() and focused().queryText().getText(0, -1) == "7", seconds=5)
    print("pressed Down and landed on 7 March")

    # What the day is, in the description of the cell with the focus: the
    # days since then in the program's locale's digits (today's, or
    # yesterday's should midnight pass meanwhile).
    told = (r"Wednesday, 7 March 1900, day 66 of 365, week 10, ([\d,.\s\u00a0\u202f']+) days ago; "
            r"Julian: 23 February 1900; JDN 2415086")

    def heard():
        match = re.fullmatch(told, focused().description)
        return match and int(re.sub(r"\D", "", match.group(1)))

    try:
        days = wait_for("the day's description on 7 March", heard, seconds=5)
    except Failure:
        raise Failure(f"7 March 1900 is described as {focused().description!r}") from None
    since = (datetime.date.today() - datetime.date(1900, 3, 7)).days
    if days not in (since, since - 1):
        raise Failure(f"7 March 1900 is {days} days ago, not {since}: {focused().description!r}")
    print(f"heard on 7 March: {focused().description}")

    # Ctrl+G asks for a date in a field of its own (no cell has the focus
    # then); the date typed and Enter, the grid shows its month and the
    # focus is on the day, which a screen reader hears as the chosen one.
    def on_chosen_day():
        node = focused()
        return on_cell() and node.queryText().getText(0, -1) == "14" and "chosen day" in node.description

    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed("14 July 1789")
            key("Return")
            wait_for("July 1789 in the grid", lambda: month_shown(texts(), 1789, 7), seconds=10)
            wait_for("the focus on 14 July, chosen", on_chosen_day, seconds=5)
            break
        except Failure:
            key("Escape")  # the field, if still open, closes and gives the focus back
            if attempt == 2:
                raise
    cell = focused()
    print(f'pressed Ctrl+G, typed "14 July 1789" and Enter: the focused cell reads '
          f'{cell.queryText().getText(0, -1)!r}, described as {cell.description!r}')

    # Week numbers on and off from the grid's menu, opened by the Menu key on
    # the focused cell: July 1789 runs through ISO weeks 27 to 31, each read
    # as "week N"; off again, none is left on the screen.
    def weeks_read():
        return sorted(n.name for n in walk(main) if re.fullmatch(r"week \d+", n.name or "")
                      and showing(n, pyatspi))

    july_weeks = [f"week {w}" for w in range(27, 32)]
    for shown, expected in ((True, july_weeks), (False, [])):
        for attempt in range(3):
            wait_for("the focus on a cell", on_cell, seconds=5)
            key("Menu")
            time.sleep(0.5)
            key("w")
            try:
                wait_for(f"the week numbers {'shown' if shown else 'hidden'}",
                         lambda: weeks_read() == sorted(expected), seconds=5)
                break
            except Failure:
                key("Escape")
                if attempt == 2:
                    raise Failure(f"the week column reads {weeks_read()}, not {sorted(expected)}") from None
        print(f"Menu, W: the week column reads {weeks_read() or 'nothing'}")

    # The calendar of the 1582 switch from the grid's menu (Calendar, then
    # its item "... &October 1582"): October 1582 reads 1-4 then 15-31, Right from
    # Thursday 4 lands on Friday 15, whose description gives the Old Style date.
    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("Menu")
        time.sleep(0.5)
        key("l")
        time.sleep(0.5)
        key("o")
        try:
            wait_for("the caption of the 1582 switch",
                     lambda: any("Gregorian from 15 October 1582" in (n.name or "") for n in walk(main)), seconds=5)
            break
        except Failure:
            key("Escape")
            key("Escape")
            if attempt == 2:
                raise
    gap = [str(d) for d in list(range(1, 5)) + list(range(15, 32))]
    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed("4 October 1582")
            key("Return")
            wait_for("October 1582 with its gap", lambda: [t for t in texts() if t] == gap, seconds=10)
            wait_for("the focus on 4 October", lambda: on_cell() and focused().queryText().getText(0, -1) == "4",
                     seconds=5)
            break
        except Failure:
            key("Escape")
            if attempt == 2:
                raise
    key("Right")
    wait_for("the focus on 15 October", lambda: on_cell() and focused().queryText().getText(0, -1) == "15",
             seconds=5)
    wait_for("the Old Style date of 15 October", lambda: "Julian: 5 October 1582" in focused().description,
             seconds=5)
    print(f"the 1582 switch: October reads {' '.join(t for t in texts() if t)}; Right from 4 to 15, "
          f"described as {focused().description!r}")

    # The moon's phases and the seasons from the grid's menu (Calendar, then
    # "&Moon phases and seasons"): 5 December 2025 says its full moon, at
    # 00:14 in Berlin, before the date; the 4th, a day earlier, has none.
    full_moon = "Full moon at 00:14; Friday, 5 December 2025, "

    def on_fifth():
        return on_cell() and focused().queryText().getText(0, -1) == "5" \
            and "5 December 2025" in focused().description

    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed("5 December 2025")
            key("Return")
            wait_for("the focus on 5 December 2025", on_fifth, seconds=10)
            break
        except Failure:
            key("Escape")
            if attempt == 2:
                raise
    for attempt in range(3):
        key("Menu")
        time.sleep(0.5)
        key("l")
        time.sleep(0.5)
        key("m")
        try:
            wait_for("5 December 2025 described with its full moon",
                     lambda: on_fifth() and focused().description.startswith(full_moon), seconds=5)
            break
        except Failure:
            if on_fifth() and "moon" in focused().description:
                raise Failure(f"5 December 2025 is described as {focused().description!r}") from None
            key("Escape")
            key("Escape")
            if attempt == 2:
                node = focused()
                raise Failure(f"5 December 2025 is described as {node.description if node else None!r}") from None
    print(f"Ctrl+G to 5 December 2025, then Menu, L, M: heard {focused().description!r}")
    key("Left")
    wait_for("the focus on 4 December", lambda: on_cell() and focused().queryText().getText(0, -1) == "4",
             seconds=5)
    wait_for("4 December described", lambda: "4 December 2025" in focused().description, seconds=5)
    if "moon" in focused().description:
        raise Failure(f"4 December 2025 is described as {focused().description!r}")
    return 0


def month_shown(texts, year, month):
    try:
        check_month(texts, year, month)
        return True
    except Failure:
        return False


def check_month(texts, year, month):
    """Day 1 stands under its weekday, in the first row or (after a leap
    February, when the month starts on a Monday) the second; the days follow
    in order and every other cell is empty."""
    column = datetime.date(year, month, 1).weekday()
    days = calendar.monthrange(year, month)[1]
    if "1" not in texts:
        raise Failure(f"{year}-{month:02}: no day 1 among {texts}")
    start = texts.index("1")
    expected = [""] * 42
    for day in range(1, days + 1):
        expected[start + day - 1] = str(day)
    if start % 7 != column or start > 7 or texts != expected:
        raise Failure(f"{year}-{month:02}: the cells read {texts}")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[3], sys.argv[2]))
    arguments = sys.argv[1:]
    part = arguments[0] if arguments[:1] in (["--browser"], ["--first-month"], ["--year"]) else "--calendar"
    arguments = arguments[1:] if part != "--calendar" else arguments
    if len(arguments) != 1:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(arguments[0], part))
