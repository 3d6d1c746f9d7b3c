#!/usr/bin/python3
"""--text in the languages of LC_TIME and of --lang: the month and weekday
names against babel's copy of CLDR, the columns aligned as a terminal shows
the letters, a month typed in the language, the months inside the messages,
and every layout within a terminal's 80 columns.

    textlanguages.py PROGRAM

For each locale: a whole year, three months with week numbers from Sunday,
and a month typed by its name. Names: each title is the month's stand-alone
name (with its year over a single month), each weekday over its column the
first two columns of its stand-alone abbreviation, dots left out. Alignment:
every day number ends in the last column of a weekday's name, every title
lies over its own month's columns, and all months of a row start in the
same columns on every line.

For each language of --lang, with no locale set: the text's names are the
language's, and a day a month has not got is refused naming the month in
the language of the message (as it stands in a date), never in English.

Widths: every combination of -3, -j, -w and -s, with a month and with a year
alone, in each language of --lang and each locale, stays within 80 columns.
"""
import itertools
import os
import subprocess
import sys
import unicodedata

from babel.dates import get_day_names, get_month_names

# The five languages of the program; Greek for long names in two-byte letters,
# Japanese for letters two columns wide.
LOCALES = ["de_DE", "fr_FR", "es_ES", "it_IT", "pt_PT", "el_GR", "ja_JP"]
# The six languages --lang takes.
LANGUAGES = ["en", "de", "fr", "es", "it", "pt"]
COLUMNS = 80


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


def run_as(program, locale, *arguments):
    """(exit status, stdout, stderr) with LC_TIME set to `locale`, or no locale at all for None."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    if locale:
        env["LC_TIME"] = locale + ".UTF-8"
    result = subprocess.run([program, *arguments], env=env, capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def run(program, locale, *arguments):
    status, out, err = run_as(program, locale, *arguments)
    if status != 0 or err:
        raise AssertionError("%s %s: exit %d, %r" % (locale, " ".join(arguments), status, err))
    return out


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


def check_lang(program, language):
    """--lang alone: the text's names and the messages' months are the language's."""
    failures = []
    months = get_month_names("wide", context="stand-alone", locale=language)
    short = get_day_names("abbreviated", context="stand-alone", locale=language)
    weekdays = [cut(short[d].replace(".", ""), 2) for d in range(7)]
    text = run(program, None, "--lang=" + language, "-t", "-w", "12", "2026")
    week = tokens(text.split("\n")[1])[0][2]
    problems, titles = months_of(text, [week] + weekdays, 1)
    failures += ["--lang=%s -t -w 12 2026: %s" % (language, p) for p in problems]
    if titles != ["%s 2026" % months[12]]:
        failures.append("--lang=%s -t -w 12 2026: title %r, not %r" % (language, titles, months[12] + " 2026"))
    june = get_month_names("wide", context="format", locale=language)[6]
    status, out, err = run_as(program, None, "--lang=" + language, "-t", "31", "6", "1789")
    if status != 2 or out or err.count("\n") != 1 or june not in err or "1789" not in err or (
            language != "en" and "June" in err):
        failures.append("--lang=%s -t 31 6 1789: exit %d, %r (the month %r)" % (language, status, err, june))
    return failures


def widest(text):
    return max(width(line) for line in text.split("\n"))


def check_widths(program, locale, language):
    """Every combination of the layout options, in 80 columns."""
    failures = []
    options = ["-3", "-j", "-w", "-s"]
    for n in range(len(options) + 1):
        for chosen in itertools.combinations(options, n):
            for date in (["2", "1900"], ["1900"]):
                if "-3" in chosen and len(date) == 1:
                    continue  # refused: -3 needs a month
                arguments = ["-t", *chosen, *date] + (["--lang=" + language] if language else [])
                columns = widest(run(program, locale, *arguments))
                if columns > COLUMNS:
                    failures.append("%s %s: %d columns wide" % (locale or "", " ".join(arguments), columns))
    return failures


def main():
    program = sys.argv[1]
    failures = []
    for language in LANGUAGES:
        failures += check_lang(program, language)
        failures += check_widths(program, None, language)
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
        failures += check_widths(program, locale, None)
    for failure in failures:
        print("FAIL:", failure)
    print("%d locales, %d languages, %d failures" % (len(LOCALES), len(LANGUAGES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
