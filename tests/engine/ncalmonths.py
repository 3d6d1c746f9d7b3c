#!/usr/bin/python3
"""Prints every month of the years 1 to 9999 as Debian's ncal lays it out,
one month a line:

    YEAR MONTH WEEK WEEK ...

each week Monday to Sunday as seven day numbers joined by commas, 0 for a
day the week has not got in the month. The arguments are ncal's calendar
options: "-J" for the Julian calendar, "-s CODE" for a country's switch
from the Julian to the Gregorian calendar.

ncal prints the months of a year four across, each month's weeks as columns
of three characters under the weekday names running down ("ncal -M" starts
them on Monday): all 119,988 months in one run (-A), read here column by
column. ("ncal -b", which lays months out as rows, keeps to the switch of
1752 whatever country it is given, so the columns are read instead.)
"""
import os
import subprocess
import sys

MONTHS = 119988  # January 1 to December 9999
WIDTH = 18  # six weeks of three characters


def months(options):
    text = subprocess.run(["ncal", "-M"] + options + ["-A", str(MONTHS - 1), "1", "1"],
                          check=True, capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C")).stdout
    lines = text.split("\n")
    month = 0
    for i, line in enumerate(lines):
        if not line.startswith("Mo "):
            continue
        rows = lines[i:i + 7]
        for across in range(4):
            weeks = []
            for week in range(6):
                start = 2 + across * WIDTH + 3 * week
                days = [row[start:start + 3].strip() or "0" for row in rows]
                if any(d != "0" for d in days):
                    weeks.append(",".join(days))
            if not weeks:
                break
            year, index = divmod(month, 12)
            yield "%d %d %s\n" % (year + 1, index + 1, " ".join(weeks))
            month += 1
    if month != MONTHS:
        sys.exit("ncal printed %d months, not %d" % (month, MONTHS))


sys.stdout.write("".join(months(sys.argv[1:])))
