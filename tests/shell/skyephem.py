#!/usr/bin/python3
"""--moon and --seasons against an independent ephemeris (PyEphem) and the
zone database as Python's zoneinfo reads it.

    skyephem.py PROGRAM

Instants: every phase, equinox and solstice of a sample of years across
1800-2200 (and one either side), in UT, is the ephemeris' own within two
minutes, none missing and none added, in time order.

Local days: in zones east and west of Greenwich, with daylight saving time
as it was that year (Berlin's double summer time of 1945, New York's war
time, Auckland's southern summer, half-hour zones), each line's offset is
the zone's at that instant and its date and time are the instant's there.
A table of events near local midnight pins the day itself: an instant late
in the UT day is on the next day east of Greenwich and on the same day west
of it.

Far years: outside 1800-2200 every time carries '~', inside none does.
"""
import datetime
import os
import subprocess
import sys
import zoneinfo

import ephem

PROGRAM = sys.argv[1]
TOLERANCE = 120  # seconds

EVENTS = [
    ("New moon", ephem.next_new_moon),
    ("First quarter", ephem.next_first_quarter_moon),
    ("Full moon", ephem.next_full_moon),
    ("Last quarter", ephem.next_last_quarter_moon),
    ("March equinox", ephem.next_vernal_equinox),
    ("June solstice", ephem.next_summer_solstice),
    ("September equinox", ephem.next_autumnal_equinox),
    ("December solstice", ephem.next_winter_solstice),
]

UTC = datetime.timezone.utc

# Years of every sort: the ends, ΔT's turning points (1860, 1900, 1920,
# 1941, 1961, 1986, 2005, 2050, 2150), leap years and common ones.
SAMPLE = [1799, 1800, 1833, 1860, 1899, 1900, 1920, 1941, 1961, 1986, 2000, 2005, 2026, 2049, 2050,
          2099, 2100, 2150, 2151, 2199, 2200, 2201]

# Zones and years whose every event is checked on its local day.
ZONES = [
    ("Europe/Berlin", 1945),  # +01:00, +02:00 and +03:00 in one year
    ("Europe/Berlin", 2026),
    ("America/New_York", 1945),
    ("America/New_York", 2026),
    ("Asia/Tokyo", 1950),  # summer time of the occupation years
    ("Pacific/Auckland", 2026),
    ("Asia/Kolkata", 2026),  # +05:30
    ("America/St_Johns", 2026),  # -03:30 and -02:30
    ("Pacific/Kiritimati", 2026),  # +14:00
]

# Events near local midnight: zone, the local date, time and offset, the
# event (from the ephemeris, each more than two minutes from midnight).
MIDNIGHT = [
    # 2025-12-04 23:14 UT: the next day in Berlin, the same in New York.
    ("Europe/Berlin", "2025-12-05 00:14 +01:00", "Full moon"),
    ("America/New_York", "2025-12-04 18:14 -05:00", "Full moon"),
    ("Europe/Berlin", "2024-02-03 00:18 +01:00", "Last quarter"),
    # 2024-05-08 03:22 UT, in summer time; 2026-01-26 04:47 UT, in winter time.
    ("America/New_York", "2024-05-07 23:22 -04:00", "New moon"),
    ("America/New_York", "2026-01-25 23:47 -05:00", "First quarter"),
    ("Asia/Tokyo", "2025-12-22 00:03 +09:00", "December solstice"),
    ("Asia/Tokyo", "2024-03-04 00:23 +09:00", "Last quarter"),
    # Auckland's winter and summer offsets.
    ("Pacific/Auckland", "2024-06-07 00:38 +12:00", "New moon"),
    ("Pacific/Auckland", "2024-10-18 00:26 +13:00", "Full moon"),
    ("Pacific/Auckland", "2026-03-04 00:38 +13:00", "Full moon"),
]

failures = []


def fail(message):
    failures.append(message)


def run(zone, *arguments):
    environment = dict(os.environ, TZ=zone, LC_ALL="C.UTF-8", LANGUAGE="", LANG="C.UTF-8")
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, env=environment, check=False)
    if done.returncode != 0 or done.stderr:
        fail("%s %s: exit %d, %r" % (zone, " ".join(arguments), done.returncode, done.stderr))
    return done.stdout.splitlines()


def parse(line):
    """(instant in UT, local datetime, offset, approximate, name) of a line."""
    date, time, offset, name = line.split(" ", 3)
    approximate = time.startswith("~")
    hours, minutes = map(int, offset[1:].split(":"))
    delta = datetime.timedelta(hours=hours, minutes=minutes) * (-1 if offset[0] == "-" else 1)
    local = datetime.datetime.fromisoformat(date + " " + time.lstrip("~"))
    return (local - delta).replace(tzinfo=UTC), local, delta, approximate, name


def ephemeris(first, last):
    """The events from `first` to `last` (UT datetimes), in time order."""
    found = []
    for name, following in EVENTS:
        at = ephem.Date(first - datetime.timedelta(days=1))
        while True:
            at = following(at)
            instant = at.datetime().replace(tzinfo=UTC)
            if instant >= last:
                break
            if instant >= first:
                found.append((instant, name))
            at = ephem.Date(at + 0.01)
    return sorted(found)


def compare(where, lines, expected):
    got = [parse(line) for line in lines]
    if [g[4] for g in got] != [e[1] for e in expected]:
        fail("%s: events %s, the ephemeris %s" % (where, [g[4] for g in got][:6], [e[1] for e in expected][:6]))
        return []
    if [g[0] for g in got] != sorted(g[0] for g in got):
        fail("%s: not in time order" % where)
    for g, (instant, name) in zip(got, expected):
        off = abs((g[0] - instant).total_seconds())
        if off > TOLERANCE:
            fail("%s: %s at %s UT, the ephemeris %s (%d s)" % (where, name, g[0], instant, off))
    return got


# Every event of the sample years, in UT.
for year in SAMPLE:
    lines = run("UTC", "--moon", "--seasons", str(year))
    compare(str(year), lines, ephemeris(datetime.datetime(year, 1, 1, tzinfo=UTC),
                                         datetime.datetime(year + 1, 1, 1, tzinfo=UTC)))
    if (1800 <= year <= 2200) != all("~" not in line for line in lines):
        fail("%d: '~' %s" % (year, "missing" if any("~" not in line for line in lines) else "in a certain year"))

# Every event on its local day, with the offset of its instant.
for zone, year in ZONES:
    where = "%s %d" % (zone, year)
    tz = zoneinfo.ZoneInfo(zone)
    first = datetime.datetime(year, 1, 1, tzinfo=tz).astimezone(UTC)
    last = datetime.datetime(year + 1, 1, 1, tzinfo=tz).astimezone(UTC)
    for instant, local, delta, _, name in compare(where, run(zone, "--moon", "--seasons", str(year)),
                                                  ephemeris(first, last)):
        there = instant.astimezone(tz)
        if there.utcoffset() != delta:
            fail("%s: %s offset %s, the zone's %s" % (where, name, delta, there.utcoffset()))
        if there.replace(tzinfo=None) != local:
            fail("%s: %s at %s, the instant is %s there" % (where, name, local, there))

# The days of events near midnight.
for zone, when, name in MIDNIGHT:
    lines = run(zone, "--moon", "--seasons", when[:4])
    date, time, offset = when.split(" ")
    on_day = [parse(line) for line in lines if line.startswith(date + " ") and line.endswith(" " + name)]
    if len(on_day) != 1:
        fail("%s: no %s on %s: %s" % (zone, name, date, [line for line in lines if line.endswith(name)]))
        continue
    _, local, delta, _, _ = on_day[0]
    _, expected, expected_delta, _, _ = parse("%s %s" % (when, name))
    if abs((local - expected).total_seconds()) > TOLERANCE or delta != expected_delta:
        fail("%s: %s at %s %s, the ephemeris %s" % (zone, name, local, delta, when))

# The far years: every time approximate, none within 1800-2200.
for zone, years in (("UTC", "0"), ("UTC", "9999"), ("Europe/Berlin", "1000-1001"), ("UTC", "1798-1799"),
                    ("UTC", "2201-2202")):
    lines = run(zone, "--moon", "--seasons", years)
    if len(lines) < 50 * (years.count("-") + 1) or not all(line.split(" ")[1].startswith("~") for line in lines):
        fail("%s %s: not every time approximate: %s" % (zone, years, lines[:2]))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
