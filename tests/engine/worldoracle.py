#!/usr/bin/python3
"""The world's calendars, day by day, against reckonings of their own.

    worldoracle.py WORLDLIST          compare every calendar (exit 77 without an oracle)
    worldoracle.py --chinese-table    print the Chinese table of engine/worldcalendars.cpp

WORLDLIST (tests/engine/worldlist.cpp) prints the program's dates of a
calendar for a span of day numbers, and turns each back into its day number.
The oracles are Debian's: python3-convertdate (Hebrew, the tabular Islamic,
Persian calendar of 1900-2100, the Indian national and Coptic calendars; the Ethiopian is the Coptic
with the year + 276), hebcal (the Hebrew months by name), python3-lunardate
and Emacs's calendar (the Chinese months); the Buddhist and Minguo years are
counted from the Gregorian ones. Each sweep covers 1900-2100 and the days
around the calendar's epoch, where the days before it have no date.
"""

import datetime
import re
import shutil
import subprocess
import sys

try:
    from convertdate import coptic, hebrew, indian_civil, islamic, persian
    import lunardate
except ImportError as missing:
    print(f"skipped: {missing.name} is missing (apt-get install python3-convertdate python3-lunardate)")
    sys.exit(77)

JD_OF_RD = 1721425  # the Julian Day Number of the day before 0001-01-01 (Rata Die 0)
START = datetime.date(1900, 1, 1).toordinal() + JD_OF_RD
END = datetime.date(2100, 12, 31).toordinal() + JD_OF_RD


def gregorian(jdn):
    return datetime.date.fromordinal(jdn - JD_OF_RD)


def jdn_of(day):
    return day.toordinal() + JD_OF_RD


def listed(worldlist, key, first, last):
    """The program's dates, {jdn: (year, month, day, leap, era)}; a day it
    turns back into another day number is a failure."""
    out = subprocess.run([worldlist, key, str(first), str(last), "back"], check=True, capture_output=True,
                         text=True).stdout
    dates = {}
    for line in out.splitlines():
        fields = line.split()
        if fields[0] == "mismatch":
            fail(f"{key}: {gregorian(int(fields[1]))} does not turn back into its day number")
            continue
        jdn, *rest = map(int, fields)
        dates[jdn] = tuple(rest)
    return dates


failures = []


def fail(message):
    failures.append(message)
    if len(failures) <= 40 or "-v" in sys.argv:
        print("FAIL", message)


def emacs_months(first_year, last_year):
    """The Chinese months' first days by Emacs's calendar: {jdn: (month, leap)}."""
    program = (f"(progn (require 'cal-china) (let ((y {first_year})) (while (<= y {last_year}) "
               "(dolist (m (calendar-chinese-year y)) (princ (format \"%s %s\\n\" (car m) (cadr m)))) "
               "(setq y (1+ y)))))")
    out = subprocess.run(["emacs", "--batch", "--eval", program], check=True, capture_output=True, text=True).stdout
    months = {}
    for line in out.splitlines():
        month, rd = line.split()
        months[int(rd) + JD_OF_RD] = (int(float(month)), month.endswith(".5"))
    return months


def chinese_years(months):
    """{Chinese year: (first day, [(month, leap, length)])} from the first days of the months."""
    starts = sorted(months)
    years = {}
    for i, jdn in enumerate(starts[:-1]):
        month, leap = months[jdn]
        year = gregorian(jdn).year if (month, leap) == (1, False) else None
        if year is not None:
            years[year] = (jdn, [])
        if years:
            current = max(years)
            if jdn >= years[current][0]:
                years[current][1].append((month, leap, starts[i + 1] - jdn))
    return years


def print_chinese_table():
    years = chinese_years(emacs_months(1899, 2102))
    entries = []
    for year in range(1900, 2101):
        first, months = years[year]
        bits = sum(1 << n for n, (_, _, length) in enumerate(months) if length == 30)
        leap = next((month for month, is_leap, _ in months if is_leap), 0)
        offset = first - jdn_of(datetime.date(year, 1, 21))
        entries.append(offset << 17 | leap << 13 | bits)
    for i in range(0, len(entries), 8):
        print("    " + ", ".join(f"0x{e:06x}" for e in entries[i:i + 8]) + f",  // {1900 + i}")


# Where python3-lunardate's table has another first day for a month than
# Emacs's astronomical reckoning (the new moon hours or minutes from
# midnight at Beijing); the program follows the reckoning. {lunardate's: the reckoning's}
LUNARDATE_DIFFERS = {
    "1906-04-24": "1906-04-23",
    "1933-07-22": "1933-07-23",
    "1954-11-26": "1954-11-25",
    "1956-12-03": "1956-12-02",
    "1978-09-02": "1978-09-03",
}


def check_chinese(worldlist):
    program = listed(worldlist, "chinese", START, END)
    months = emacs_months(1899, 2101)
    # Every day by Emacs: the month it falls in, counted from its first day.
    starts = sorted(months)
    at = 0
    for jdn in range(START, END + 1):
        while starts[at + 1] <= jdn:
            at += 1
        month, leap = months[starts[at]]
        day = jdn - starts[at] + 1
        got = program.get(jdn)
        if got is None or got[1:4] != (month, day, int(leap)):
            fail(f"chinese {gregorian(jdn)}: {got} but Emacs has month {month}{'L' if leap else ''} day {day}")
        elif got[0] != (got[4] - 4) % 60 + 1:
            fail(f"chinese {gregorian(jdn)}: year {got[0]} of the cycle for the year {got[4]}")
    # And each month's first day by lunardate, 1900-2099.
    for year in range(1900, 2100):
        for month in range(1, 13):
            for leap in (False, True):
                try:
                    first = lunardate.LunarDate(year, month, 1, leap).toSolarDate()
                except ValueError:
                    continue
                first = datetime.date.fromisoformat(LUNARDATE_DIFFERS.get(first.isoformat(), first.isoformat()))
                got = program.get(jdn_of(first))
                if got is None or got[1:5] != (month, 1, int(leap), year):
                    fail(f"chinese {first}: {got} but lunardate has {year} month {month}{'L' if leap else ''} day 1")


def check_against(worldlist, key, oracle, spans, leap_month=False):
    """Every day of `spans` against oracle(jdn) -> (year, month, day) or None."""
    for first, last in spans:
        program = listed(worldlist, key, first, last)
        for jdn in range(first, last + 1):
            expected = oracle(jdn)
            got = program.get(jdn)
            if expected is None:
                if got is not None:
                    fail(f"{key} {gregorian(jdn)}: {got[:3]} before the calendar's epoch")
            elif got is None or got[:3] != tuple(expected) or (not leap_month and got[3]):
                fail(f"{key} {gregorian(jdn)}: {got and got[:3]} but the oracle has {tuple(expected)}")


def from_convertdate(module, epoch_year=1, add=0):
    def oracle(jdn):
        year, month, day = module.from_jd(jdn - 0.5)
        return None if year < epoch_year else (year + add, month, day)
    return oracle


def check_persian(worldlist):
    """Each year from its Nowruz by convertdate, which reckons the equinox
    at Tehran (and is slow for single days): six months of 31 days, five of
    30, the last up to the next Nowruz."""
    nowruz = {year: int(persian.to_jd(year, 1, 1) + 0.5) for year in range(1278, 1481)}
    program = listed(worldlist, "persian", START, END)
    for year in range(1278, 1480):
        for jdn in range(nowruz[year], nowruz[year + 1]):
            if not START <= jdn <= END:
                continue
            yday = jdn - nowruz[year]
            month = yday // 31 + 1 if yday < 186 else (yday - 186) // 30 + 7
            day = yday - 31 * (month - 1) + 1 if month <= 6 else yday - 186 - 30 * (month - 7) + 1
            expected = (year, month, day)
            got = program.get(jdn)
            if got is None or got[:3] != expected:
                fail(f"persian {gregorian(jdn)}: {got and got[:3]} but convertdate has {expected}")


def check_hebrew_names(worldlist):
    """hebcal's month of each day, by name, for a common and two leap years."""
    if not shutil.which("hebcal"):
        fail("hebcal is missing (apt-get install hebcal)")
        return
    names = {"Nisan": 1, "Iyyar": 2, "Sivan": 3, "Tamuz": 4, "Av": 5, "Elul": 6, "Tishrei": 7, "Cheshvan": 8,
             "Kislev": 9, "Tevet": 10, "Sh'vat": 11, "Adar": 12, "Adar I": 12, "Adar II": 13}
    for year in (2023, 2024, 2027):
        out = subprocess.run(["hebcal", "-d", "-x", "-h", str(year)], check=True, capture_output=True,
                             text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}).stdout
        program = listed(worldlist, "hebrew", jdn_of(datetime.date(year, 1, 1)), jdn_of(datetime.date(year, 12, 31)))
        seen = 0
        for line in out.splitlines():
            m = re.match(r"(\d+)/(\d+)/(\d+) (\d+)\w\w of (.+), (\d+)$", line)
            if not m:
                continue
            month, day, gyear, hday, hmonth, hyear = m.groups()
            jdn = jdn_of(datetime.date(int(gyear), int(month), int(day)))
            expected = (int(hyear), names.get(hmonth), int(hday))
            seen += 1
            if program.get(jdn, ())[:3] != expected:
                fail(f"hebrew {gregorian(jdn)}: {program.get(jdn)} but hebcal has {hday} {hmonth} {hyear}")
        if seen < 365:
            fail(f"hebcal printed {seen} days of {year}")


def main():
    if sys.argv[1:] == ["--chinese-table"]:
        print_chinese_table()
        return 0
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    worldlist = sys.argv[1]
    if not shutil.which("emacs"):
        print("skipped: emacs is missing (apt-get install emacs-nox)")
        return 77

    def around(day):
        return (jdn_of(day) - 400, jdn_of(day) + 400)

    modern = (START, END)
    check_against(worldlist, "hebrew", from_convertdate(hebrew), [modern, (1721426, 1722200)])
    check_hebrew_names(worldlist)
    # The tabular calendar's epoch: 16 July 622 in the Julian calendar.
    check_against(worldlist, "islamic-civil", from_convertdate(islamic), [modern, around(datetime.date(622, 7, 19))])
    check_persian(worldlist)
    # The Persian epoch is ICU's arithmetic one, 21 March 622, a day before the
    # equinox that convertdate reckons back to: tst_worldcalendars checks it.
    check_against(worldlist, "indian", from_convertdate(indian_civil), [modern, around(datetime.date(79, 3, 22))])
    check_against(worldlist, "coptic", from_convertdate(coptic), [modern, around(datetime.date(284, 8, 29))])
    check_against(worldlist, "ethiopic", from_convertdate(coptic, add=276), [modern])
    # The Ethiopian years are the Coptic ones + 276, back to the Ethiopian
    # year 1 (Coptic -275), which convertdate does not reach.
    check_against(worldlist, "ethiopic", lambda jdn: None, [(jdn_of(datetime.date(8, 8, 27)) - 400,
                                                          jdn_of(datetime.date(8, 8, 27)) - 1)])
    check_chinese(worldlist)

    def counted(add, first_year):
        def oracle(jdn):
            day = gregorian(jdn)
            return None if day.year < first_year else (day.year + add, day.month, day.day)
        return oracle

    check_against(worldlist, "buddhist", counted(543, 1), [modern])
    check_against(worldlist, "minguo", counted(-1911, 1912), [modern, around(datetime.date(1912, 1, 1))])

    # Umm al-Qura: the tabular calendar outside 1300-1600, and in them days
    # that run on by one, months of 29 or 30 days.
    umm = listed(worldlist, "islamic-umalqura", START, END)
    civil = listed(worldlist, "islamic-civil", START, END)
    previous = None
    for jdn in range(START, END + 1):
        year, month, day, _, _ = umm[jdn]
        if not 1300 <= year <= 1600 and umm[jdn] != civil[jdn]:
            fail(f"islamic-umalqura {gregorian(jdn)}: {umm[jdn]} outside 1300-1600 is not the tabular {civil[jdn]}")
        if previous and 1300 <= year <= 1600 and (year, month, day) != (previous[0], previous[1], previous[2] + 1):
            if day != 1 or previous[2] not in (29, 30):
                fail(f"islamic-umalqura {gregorian(jdn)}: {umm[jdn][:3]} after {previous[:3]}")
        previous = umm[jdn]

    if failures:
        print(f"{len(failures)} days differ")
        return 1
    print("all days agree")
    return 0


sys.exit(main())
