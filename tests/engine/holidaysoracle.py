#!/usr/bin/python3
"""Compares the days off of every compiled-in region that Debian's
python3-holidays (0.10.1) also knows with its lists, for the years 1991 to
2020, in one run:

    holidaysoracle.py HOLIDAYLIST DOCS/holidays.md

A date off in one list and not in the other is a difference. A region is
compared from the first year its table knows. The differences
decided from the sources are the table at the end of docs/holidays.md, one
row a region and date: an ISO date, a pattern of dates (`*-08-15`,
`200[0-6]-11-30`) or `every NAME` for each day of that name on the side that
has it. A difference not in the table fails, and so does a row of the table
that matches no difference (the table stays true). Exit 77 (skipped) without
python3-holidays.
"""
import collections
import fnmatch
import re
import subprocess
import sys

try:
    import holidays
except ImportError:
    print("skipped: install python3-holidays")
    sys.exit(77)

FIRST, LAST = 1991, 2020

# Our regions and the oracle's lists of them. Its United Kingdom lists every
# nation's days together, so the nations are compared one by one.
ORACLE = {"DE": lambda years: holidays.Germany(years=years),
          "US": lambda years: holidays.UnitedStates(years=years),
          "GB-ENG": lambda years: holidays.England(years=years),
          "GB-WLS": lambda years: holidays.Wales(years=years),
          "GB-SCT": lambda years: holidays.Scotland(years=years),
          "GB-NIR": lambda years: holidays.NorthernIreland(years=years),
          "AT": lambda years: holidays.Austria(years=years),
          "CZ": lambda years: holidays.Czechia(years=years),
          "GR": lambda years: holidays.Greece(years=years),
          "PL": lambda years: holidays.Poland(years=years),
          "IT": lambda years: holidays.Italy(years=years),
          "PT": lambda years: holidays.Portugal(years=years),
          "FR": lambda years: holidays.France(years=years),
          "CH": lambda years: holidays.Switzerland(years=years),
          "ES": lambda years: holidays.Spain(years=years),
          "IE": lambda years: holidays.Ireland(years=years),
          "NL": lambda years: holidays.Netherlands(years=years),
          "BE": lambda years: holidays.Belgium(years=years),
          "LU": lambda years: holidays.Luxembourg(years=years),
          # Without a province: the days of the whole country.
          "CA": lambda years: holidays.Canada(prov=None, years=years),
          "BR": lambda years: holidays.Brazil(years=years),
          "RU": lambda years: holidays.Russia(years=years)}
for land in holidays.Germany.PROVINCES:
    ORACLE["DE-" + land] = lambda years, land=land: holidays.Germany(prov=land, years=years)
# ISO 3166-2 numbers the Austrian Länder; the oracle names them by letters.
for number, land in enumerate(["B", "K", "N", "O", "S", "ST", "T", "V", "W"], 1):
    ORACLE["AT-%d" % number] = lambda years, land=land: holidays.Austria(prov=land, years=years)
for canton in holidays.Switzerland.PROVINCES:
    ORACLE["CH-" + canton] = lambda years, canton=canton: holidays.Switzerland(prov=canton, years=years)
# The oracle names Spain's communities by letters of its own (Ceuta and
# Melilla it has not).
for community, prov in [("AN", "AND"), ("AR", "ARG"), ("AS", "AST"), ("CB", "CAN"), ("CM", "CAM"), ("CL", "CAL"),
                        ("CT", "CAT"), ("VC", "CVA"), ("EX", "EXT"), ("GA", "GAL"), ("IB", "IBA"), ("CN", "ICA"),
                        ("MD", "MAD"), ("MC", "MUR"), ("NC", "NAV"), ("PV", "PVA"), ("RI", "RIO")]:
    ORACLE["ES-" + community] = lambda years, prov=prov: holidays.Spain(prov=prov, years=years)
# Alsace-Moselle is one province of the oracle's and three départements of ours.
for departement in ["FR-57", "FR-67", "FR-68"]:
    ORACLE[departement] = lambda years: holidays.France(prov="Alsace-Moselle", years=years)


def allowed_differences(docs):
    """Rows | REGION | DATE | ONLY IN | REASON | of the table of differences."""
    rows = []
    text = open(docs, encoding="utf-8").read()
    table = text[text.index("| Region | Date | Only in |"):]
    for line in table.splitlines()[2:]:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 4 or not line.startswith("|"):
            break
        region, date, side, reason = cells
        side = {"TEMPORIA": "ours", "python3-holidays": "oracle"}.get(side)
        if side is None or not reason:
            sys.exit("docs/holidays.md: a row without a side or a reason: " + line)
        rows.append((region, date.strip("`"), side))
    return rows


def main():
    holidaylist, docs = sys.argv[1], sys.argv[2]
    lines = subprocess.run([holidaylist, "regions"], check=True, capture_output=True, text=True).stdout.splitlines()
    known = {line.split()[0]: int(line.split()[1]) for line in lines}
    # A region whose table begins after the years compared has nothing to compare.
    regions = [r for r in known if r in ORACLE and known[r] <= LAST]
    ours = collections.defaultdict(dict)
    listing = subprocess.run([holidaylist, str(FIRST), str(LAST)] + regions, check=True, capture_output=True,
                             text=True).stdout
    for line in listing.splitlines():
        region, date, name = line.split(" ", 2)
        ours[region].setdefault(date, name)

    differences = []
    for region in regions:
        years = list(range(max(FIRST, known[region]), LAST + 1))
        theirs = {d.isoformat(): name for d, name in ORACLE[region](years).items()}
        differences += [(region, d, "oracle", theirs[d]) for d in sorted(set(theirs) - set(ours[region]))]
        differences += [(region, d, "ours", ours[region][d]) for d in sorted(set(ours[region]) - set(theirs))]

    rows = allowed_differences(docs)
    used = set()
    unexplained = []
    for region, date, side, name in differences:
        for i, (r, pattern, s) in enumerate(rows):
            named = pattern.startswith("every ") and pattern[len("every "):] == name
            if r == region and s == side and (named or fnmatch.fnmatchcase(date, pattern)):
                used.add(i)
                break
        else:
            unexplained.append("%s %s only in %s: %s" % (region, date, side, name))
    stale = ["%s %s only in %s" % rows[i] for i in range(len(rows)) if i not in used]

    compared = sum(LAST + 1 - max(FIRST, known[r]) for r in regions)
    print("%d regions, %d region-years compared, %d differences, all but %d decided in docs/holidays.md"
          % (len(regions), compared, len(differences), len(unexplained)))
    for line in unexplained:
        print("undecided: " + line)
    for line in stale:
        print("in the table, but no longer a difference: " + line)
    return 1 if unexplained or stale else 0


if __name__ == "__main__":
    sys.exit(main())
