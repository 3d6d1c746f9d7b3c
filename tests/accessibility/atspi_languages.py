#!/usr/bin/python3
"""The program in each language it speaks, as a screen-reader user meets it
through the desktop's accessibility bus on a real X server: the language
chosen by the system's variables as Qt programs read them (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG) or by --lang. In each: every name, text and description
read in the frame, the calendar and the help window is
translated (none is an English text of the program whose translation
differs, nor an English month or weekday name), no label runs into another
or out of its window, and a date typed as the language writes it goes to its
day, described with the language's full date (babel's CLDR).

    atspi_languages.py PROGRAM TS_FOLDER

Exits 77 (skipped) as atspi_calendar.py does.
"""

import datetime
import os
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_calendar import (SESSION, Failure, check_month, find_app, key, month_shown,  # noqa: E402
                            showing, skip, typed, wait_for, walk)

# Each language, how it is chosen, and a date as it writes it.
LANGUAGES = [
    ("de", {"LANGUAGE": "de"}, [], "14. Juli 1789"),
    ("fr", {"LC_ALL": "fr_FR.UTF-8"}, [], "14 juillet 1789"),
    ("es", {"LC_MESSAGES": "es_ES.UTF-8"}, [], "14 de julio de 1789"),
    ("it", {"LANG": "it_IT.UTF-8"}, [], "14 luglio 1789"),
    ("pt", {}, ["--lang=pt"], "14 de julho de 1789"),
]
ENGLISH_NAMES = {"January", "February", "March", "April", "May", "Jun", "June", "July", "August", "September",
                 "October", "November", "December", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                 "Saturday", "Sunday", "MON", "TUE", "WED", "THR", "FRI", "SAT", "SON", "WK"}


def plain(text):
    return (text or "").replace("&&", "\x01").replace("&", "").replace("\x01", "&").strip()


def catalogue(path):
    """The English texts whose translation differs, and every translation."""
    english, translations = set(), set()
    for message in ET.parse(path).getroot().iter("message"):
        source = plain(message.findtext("source"))
        forms = [plain(f.text) for f in message.iter("numerusform")] or [plain(message.findtext("translation"))]
        translations.update(forms)
        if source not in forms and "%" not in source:
            english.add(source)
    return english, translations


def translate(path, source):
    for message in ET.parse(path).getroot().iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation")
    raise Failure(f"no {source!r} in {path}")


def outer(program, ts_folder):
    import shutil
    if not shutil.which("xdotool"):
        skip("missing xdotool")
    if subprocess.run([sys.executable, "-c", "import pyatspi, babel"], capture_output=True).returncode != 0:
        skip("pyatspi or babel is not installed for " + sys.executable)
    session = subprocess.Popen([SESSION, "--", sys.executable, __file__, "--inner", program, ts_folder])
    try:
        return session.wait(timeout=400)
    except subprocess.TimeoutExpired:
        print("FAIL: the screen-reader session did not finish in time")
        session.terminate()
        session.wait(timeout=30)
        return 1


def inner(program, ts_folder):
    import pyatspi
    failed = 0
    for language, variables, arguments, date in LANGUAGES:
        config = tempfile.mkdtemp(prefix="atspi-config-")
        env = {k: v for k, v in os.environ.items() if k != "LANGUAGE" and not k.startswith("LC_")}
        env.update(LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=config)
        env.update(variables)
        proc = subprocess.Popen([program, "--no-splash", *arguments], env=env)
        try:
            read_in(pyatspi, proc, language, date, os.path.join(ts_folder, f"temporia_{language}.ts"))
            print(f"{language}: everything read is translated, nothing runs into anything, {date!r} goes there")
        except Failure as failure:
            print(f"FAIL ({language}): {failure}")
            failed += 1
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
            import shutil
            shutil.rmtree(config, ignore_errors=True)
    return 1 if failed else 0


def untranslated(nodes, english, translations):
    found = []
    for node in nodes:
        for said in (node.name, node.description):
            text = plain(said)
            if text in translations:
                continue  # the language's own word, even where English has the same ("April" in German)
            if text and (text in english or text in ENGLISH_NAMES):
                found.append(f"{node.getRoleName()} {text!r}")
            # "Monday, row 1", "week 12": English words inside a longer text,
            # but for the language's own ("November" in German).
            words = set(text.replace(",", " ").replace(";", " ").split()) - translations
            if words & (ENGLISH_NAMES | {"row", "week", "day", "days", "today"}):
                found.append(f"{node.getRoleName()} {text!r}")
    return found


def crowded(pyatspi, window):
    """Labels that run into one another or out of their window, by their extents on the screen."""
    def box(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.x + e.width, e.y + e.height

    outer_box = box(window)
    labels = [n for n in walk(window) if n.getRoleName() == "label" and n.name and showing(n, pyatspi)]
    found = []
    for i, label in enumerate(labels):
        x0, y0, x1, y1 = box(label)
        if x0 < outer_box[0] or y0 < outer_box[1] or x1 > outer_box[2] or y1 > outer_box[3]:
            found.append(f"{label.name!r} leaves its window")
        for other in labels[i + 1:]:
            a0, b0, a1, b1 = box(other)
            if min(x1, a1) - max(x0, a0) > 2 and min(y1, b1) - max(y0, b0) > 2:
                found.append(f"{label.name!r} runs into {other.name!r}")
    return found


def read_in(pyatspi, proc, language, date, ts):
    from babel import dates
    english, translations = catalogue(ts)
    # The language's month and weekday names are its own, whatever English calls them.
    for names in (dates.get_month_names("wide", "stand-alone", locale=language),
                  dates.get_day_names("wide", "stand-alone", locale=language)):
        translations.update(name[:1].upper() + name[1:] for name in names.values())
    frame_name = translate(ts, "A 10000 YEAR TEMPORIA")
    app = wait_for("the program on the accessibility bus", lambda: find_app(pyatspi, proc))
    frame = wait_for(f"the frame {frame_name!r}",
                     lambda: next((w for w in app if w is not None and w.name == frame_name and showing(w, pyatspi)),
                                  None), seconds=30)

    def cells():
        found = [n for n in walk(frame) if n.getRoleName() == "text" and n.name and n.name[-1].isdigit()
                 and n.parent.getRoleName() != "combo box"]
        return found if len(found) >= 42 else None

    grid = wait_for("the 42 day cells", cells)
    shown = [n for n in walk(frame) if showing(n, pyatspi)]
    problems = untranslated(shown, english, translations)
    calendar = next(n for n in walk(frame) if n.getRoleName() in ("internal frame", "frame", "panel")
                    and any(c in list(walk(n)) for c in grid[:1]) and n is not frame)
    problems += crowded(pyatspi, calendar)

    def focused():
        nodes = [n for n in walk(frame) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        return nodes[-1] if nodes else None

    def on_cell():
        node = focused()
        return node is not None and node in grid

    def texts():
        return [cell.queryText().getText(0, -1) for cell in grid[:42]]

    # A click on a day cell, as a person gives the window the focus.
    e = grid[10].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1"],
                   check=True, timeout=10)

    # The date as the language writes it.
    for attempt in range(3):
        wait_for("the focus on a cell", on_cell, seconds=5)
        key("ctrl+g")
        try:
            wait_for("the date field to take the focus", lambda: not on_cell(), seconds=5)
            typed(date)
            key("Return")
            wait_for("July 1789 in the grid", lambda: month_shown(texts(), 1789, 7), seconds=10)
            wait_for("the focus on 14 July", lambda: on_cell() and focused().queryText().getText(0, -1) == "14",
                     seconds=5)
            break
        except Failure:
            key("Escape")
            if attempt == 2:
                raise
    full = dates.format_date(datetime.date(1789, 7, 14), "full", locale=language)
    full = full[:1].upper() + full[1:]
    described = wait_for("the chosen day's description", lambda: focused().description, seconds=5)
    if not described.startswith(full) and f"; {full}" not in described:
        problems.append(f"14 July 1789 described as {described!r}, not with {full!r}")
    month = dates.get_month_names("wide", "stand-alone", locale=language)[7]
    selector = next(n for n in walk(frame) if n.getRoleName() == "combo box")
    if selector.name != month[:1].upper() + month[1:]:
        problems.append(f"the month selector reads {selector.name!r}")
    check_month(texts(), 1789, 7)

    # F1: the help window, in the language.
    key("F1")
    help_title = translate(ts, "%1 Help").replace("%1", "TEMPORIA")
    window = wait_for(f"the help window {help_title!r}", lambda: next(
        (w for w in app if w is not None and (w.name or "").startswith(help_title) and showing(w, pyatspi)), None),
        seconds=10)
    problems += untranslated([n for n in walk(window) if showing(n, pyatspi)], english, translations)
    key("Escape")
    if problems:
        raise Failure("; ".join(problems))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1], sys.argv[2]))
