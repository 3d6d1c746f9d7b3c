"""The month and weekday names the program uses in each language (JSON on
stdin, from tst_languages) against babel's copy of CLDR: the selector's months
and the weekdays' names standalone and capitalised, the headers as the
language abbreviates a weekday standing alone, a day in full as the
language's full date pattern writes it, a month's title as its year-month
pattern does. Prints each difference and exits 1 on any."""
import datetime
import json
import sys

from babel import Locale
from babel import dates


def capitalised(text):
    return text[:1].upper() + text[1:]


def main():
    program = json.load(sys.stdin)
    problems = []

    def same(language, what, ours, cldr):
        if ours != cldr:
            problems.append(f"{language} {what}: {ours!r}, CLDR {cldr!r}")

    for language, names in program.items():
        locale = Locale.parse(names["locale"])
        months = dates.get_month_names("wide", "stand-alone", locale)
        for month in range(1, 13):
            same(language, f"month {month}", names["months"][month - 1], capitalised(months[month]))
        headers = dates.get_day_names("abbreviated", "stand-alone", locale)
        weekdays = dates.get_day_names("wide", "stand-alone", locale)
        for weekday in range(7):  # babel counts from Monday, 0
            same(language, f"header {weekday + 1}", names["headers"][weekday], headers[weekday])
            same(language, f"weekday {weekday + 1}", names["weekdays"][weekday], capitalised(weekdays[weekday]))
        for month in range(1, 13):
            full = dates.format_date(datetime.date(2026, month, 11), "full", locale=locale)
            same(language, f"11.{month}.2026", names["dates"][month - 1], capitalised(full))
        title = dates.format_skeleton("yMMMM", datetime.date(1900, 2, 1), locale=locale)
        same(language, "title", names["title"], capitalised(title))
    if sorted(program) != ["de", "es", "fr", "it", "pt"]:
        problems.append(f"languages {sorted(program)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
