#!/usr/bin/python3
"""--text in the languages of LC_TIME: the month and weekday names against
babel's copy of CLDR, the columns aligned as a terminal shows the letters,
and a month typed in the language.

    textlanguages.py PROGRAM

For each locale: a whole year, three months with week numbers from Sunday,
and a month typed by its name. Names: each title is the month's stand-alone
name (with its year over a single month), each weekday over its column the
first two columns of its stand-alone abbreviation, dots left out. Alignment:
every day number ends in the last column of a weekday's name, every title
lies over its own month's columns, and all months of a row start in the
same columns on every line.
"""
import os
import subprocess
import sys
import unicodedata

from babel.dates import get_day_names, get_month_names

# The five languages of the program; Greek for long names in two-byte letters,
# Japanese for letters two columns wide.
LOCALES = ["de_DE", "fr_FR", "es_ES", "it_IT", "pt_PT", "el_GR", "ja_JP"]


def width(text):
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in "WF" else 1
               for c in text)


def cut(text, columns):
    out = ""
    for c in text:
        if width(out + c) > columns:
            break
        out += c
    return out


def tokens(line):
    """(first column, last column + 1, text) of each run of non-blanks."""
    found, column, current, start = [], 0, "", 0
    for c in line + " ":
        if c == " ":
            if current:
                found.append((start, column, current))
            current = ""
        else:
            if not current:
                start = column
            current += c
        column += width(c)
    return found


def run(program, locale, *arguments):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env["LC_TIME"] = locale + ".UTF-8"
    result = subprocess.run([program, *arguments], env=env, capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        raise AssertionError("%s %s: exit %d, %r" % (locale, " ".join(arguments), result.returncode, result.stderr))
    return result.stdout


def months_of(text, per_month, count):
    """Checks `count` months side by side in `text` (title line, header line,
    weeks), whose header must read `per_month` once a month; returns the
    problems and the titles read over each month."""
    lines = text.rstrip("\n").split("\n")
    head = tokens(lines[1])
    if [t[2] for t in head] != per_month * count:
        return ["header %r, not %r" % ([t[2] for t in head], per_month * count)], []
    size = len(per_month)
    spans = [(head[i * size][0], head[i * size + size - 1][1]) for i in range(count)]
    ends = {t[1] for t in head}
    problems = []
    for line in lines[2:]:
        for start, end, token in tokens(line):
            if not token.isdigit() or end not in ends:
                problems.append("%r ends in column %d, under no header: %r" % (token, end, line))
    return problems, [title for _, _, title in _title_runs(lines[0], spans)]


def _title_runs(line, spans):
    """The titles over each span: the text within it, which must not spill over."""
    runs = []
    column, chars = 0, []
    for c in line:
        chars.append((column, c))
        column += width(c)
    for start, end in spans:
        inside = "".join(c for col, c in chars if start <= col < end).strip()
        runs.append((start, end, inside))
    outside = "".join(c for col, c in chars if not any(s <= col < e for s, e in spans)).strip()
    if outside:
        runs.append((0, 0, "<outside: %s>" % outside))
    return runs


def main():
    program = sys.argv[1]
    failures = []
    for locale in LOCALES:
        months = get_month_names("wide", context="stand-alone", locale=locale)
        short = get_day_names("abbreviated", context="stand-alone", locale=locale)
        weekdays = [cut(short[d].replace(".", ""), 2) for d in range(7)]  # Monday first
        sunday_first = weekdays[6:] + weekdays[:6]
        # A whole year: four rows of three months.
        text = run(program, locale, "-t", "1900")
        rows = text.split("\n\n")[1:]
        read = []
        for row in rows:
            problems, titles = months_of(row, weekdays, 3)
            failures += ["%s -t 1900: %s" % (locale, p) for p in problems]
            read += titles
        if read != [months[m] for m in range(1, 13)]:
            failures.append("%s -t 1900: months %r, not %r" % (locale, read, [months[m] for m in range(1, 13)]))
        # Three months from Sunday with week numbers; the titles carry the year.
        text = run(program, locale, "-t", "-3", "-w", "-s", "2", "1900")
        problems, titles = months_of(text, ["Wk"] + sunday_first, 3)
        failures += ["%s -t -3 -w -s 2 1900: %s" % (locale, p) for p in problems]
        expected = ["%s 1900" % months[m] for m in (1, 2, 3)]
        if titles != expected:
            failures.append("%s -t -3 -w -s: titles %r, not %r" % (locale, titles, expected))
        # February typed in the language, in capitals, as it stands in a date.
        typed = get_month_names("wide", context="format", locale=locale)[2].upper()
        first = run(program, locale, "-t", typed, "1900").split("\n")[0].strip()
        if first != "%s 1900" % months[2]:
            failures.append("%s -t %s 1900: title %r" % (locale, typed, first))
    for failure in failures:
        print("FAIL:", failure)
    print("%d locales, %d failures" % (len(LOCALES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
