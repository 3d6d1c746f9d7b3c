#!/usr/bin/python3
"""Prints Easter Sunday of each year from FIRST to LAST as Debian's ncal
gives it (ncal -e, and ncal -o for the Orthodox Easter), one year a line:

    YEAR WESTERN ORTHODOX

each date YYYY-MM-DD: up to 1582 in the Julian calendar, from 1583 in the
Gregorian one, both Easters alike. ncal prints "MM/DD/YY"; one shell runs
all of them.
"""
import os
import subprocess
import sys

first, last = int(sys.argv[1]), int(sys.argv[2])
script = 'for y in $(seq %d %d); do ncal -e $y; ncal -o $y; done' % (first, last)
dates = subprocess.run(["/bin/sh", "-c", script], check=True, capture_output=True, text=True,
                       env=dict(os.environ, LC_ALL="C")).stdout.split()
if len(dates) != 2 * (last - first + 1):
    sys.exit("ncal printed %d dates for %d years" % (len(dates), last - first + 1))
out = []
for i, year in enumerate(range(first, last + 1)):
    western, orthodox = (d.split("/") for d in dates[2 * i:2 * i + 2])
    out.append("%d %04d-%s-%s %04d-%s-%s\n" % (year, year, western[0], western[1], year, orthodox[0], orthodox[1]))
sys.stdout.write("".join(out))
