"""The translations are complete and up to date: every text of the sources
is in each language's .ts file (as scripts/update-translations.sh would put
it there), translated and finished, with the source's placeholders, plural
forms, accelerator and markup; the accelerators of a menu differ; and every
help page has its translation, with the same anchors and links.

    checkts.py SOURCE_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "fr", "es", "it", "pt"]

# Texts that are the same words in a language.
SAME_WORDS = {
    ("Form1", "&Temporia"): LANGUAGES,  # the program's name
    ("frmAbout", "OK"): ["de", "fr", "it", "pt"],
    ("frmAbout", "Version %1"): ["de", "fr"],
    ("sysinfo", "Version"): ["de", "fr"],
    ("sysinfo", "Kernel"): ["de", "it", "pt"],
    ("sysinfo", "%1 x %2 pixels, %3 Hz, %4 dpi"): ["pt"],
    ("sysinfo::SysInfoWindow", "Item"): ["pt"],
    ("HelpWindow", "Navigation"): ["de", "fr"],
    ("frmBrowser", "Navigation"): ["de", "fr"],
    ("EngineBrowser", "Page"): ["fr"],
    ("rt", "Overflow"): ["it"],
    ("Form1", "TEMPORIA \u2014 %1"): LANGUAGES,  # the program's name, then the calendar's
    ("CalendarMenu", "%1 (%2)"): LANGUAGES,
    ("CalendarMenu", "%1 (%2): %3"): ["de", "es", "it", "pt"],
    ("Form1", "%1 \u2014 %2"): LANGUAGES,
    ("WorldDates", "Minguo"): LANGUAGES,  # the era's name
    ("WorldDates", "%1 (%2)"): LANGUAGES,
    ("WorldDates", "%1 \u2013 %2 %3"): ["de", "fr", "it"],
    ("WorldDates", "%1 %2 \u2013 %3 %4"): ["de", "fr", "it"],
    ("Countries", "Albania"): ["es", "it"],  # the country's name there too
    ("Countries", "Australia"): ["es", "it"],  # the country's name there too
    ("Countries", "Austria"): ["es", "it"],  # the country's name there too
    ("Countries", "Bulgaria"): ["es", "it"],  # the country's name there too
    ("Countries", "Canada"): ["fr", "it"],  # the country's name there too
    ("Countries", "China"): ["de", "es", "pt"],  # the country's name there too
    ("Countries", "France"): ["fr"],  # the country's name there too
    ("Countries", "Japan"): ["de"],  # the country's name there too
    ("Countries", "Luxembourg"): ["fr"],  # the country's name there too
    ("Countries", "Portugal"): ["de", "fr", "es", "pt"],  # the country's name there too
    ("Countries", "Romania"): ["it"],  # the country's name there too
    ("Countries", "Russia"): ["it"],  # the country's name there too
    ("Countries", "Slovenia"): ["it"],  # the country's name there too
    ("Countries", "Yugoslavia"): ["es"],  # the country's name there too
}
# The menu of the calendar's grid, whose accelerators must differ.
MENU = [("DateGoto", "&Go to date..."), ("OwnDaysActions", "&Edit My Days..."), ("YearActions", "Yea&r at a glance"),
        ("MonthActions", "&Copy month"),
        ("MonthActions", "&Print month..."), ("MonthActions", "Print pre&view..."), ("MonthActions", "Cu&t"),
        ("MonthActions", "C&opy"), ("MonthActions", "P&aste"), ("MonthActions", "&Week numbers"),
        ("CalendarMenu", "Ca&lendar"), ("CalendarMenu", "Seco&nd calendar"), ("HolidayMenu", "Holida&ys"),
        ("MonthActions", "&Help")]

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
TAG = re.compile(r"</?([a-z0-9]+)")


def accelerator(text):
    """The letter after a single '&', or None."""
    match = re.search(r"(?<!&)&([^&])", text)
    return match.group(1).lower() if match else None


def messages(path):
    """(context, source, comment) -> (translation element, numerus)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (message.find("translation"), message.get("numerus") == "yes")
    return found


def only_placeholders(text):
    return not re.sub(r"[\s,.;:]", "", PLACEHOLDER.sub("", text))


def check_translation(language, key, translation, numerus, problems):
    context, source, _ = key
    where = f"{language} {context} {source!r}"
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete"):
        problems.append(f"{where}: {kind}")
        return
    texts = [form.text or "" for form in translation.iter("numerusform")] if numerus else [translation.text or ""]
    if numerus and len(texts) != 2:
        problems.append(f"{where}: {len(texts)} plural forms, not 2")
    for text in texts:
        if not text.strip():
            problems.append(f"{where}: empty")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)) and not (
                numerus and "%n" not in text and "%Ln" not in text and texts.index(text) == 0):
            problems.append(f"{where}: placeholders {PLACEHOLDER.findall(text)} in {text!r}")
        if (accelerator(source) is None) != (accelerator(text) is None):
            problems.append(f"{where}: accelerator in {text!r}")
        if sorted(TAG.findall(text)) != sorted(TAG.findall(source)):
            problems.append(f"{where}: markup in {text!r}")
        if text == source and not only_placeholders(source) and language not in SAME_WORDS.get((context, source), []):
            problems.append(f"{where}: not translated")


def check_menu(language, found, problems):
    letters = {}
    for context, source in MENU:
        for (c, s, _), (translation, _) in found.items():
            if (c, s) == (context, source):
                letters.setdefault(accelerator(translation.text or ""), []).append(translation.text)
    for letter, texts in letters.items():
        if len(texts) > 1:
            problems.append(f"{language}: the grid's menu has '{letter}' for {texts}")


def up_to_date(root, problems):
    """What scripts/update-translations.sh would find: no text more or less."""
    lupdate = shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        shutil.copy(os.path.join(root, "translations", "temporia_de.ts"), fresh)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h",
                        "engine", "platform", "forms", "tools", "-ts", fresh], cwd=root, check=True)
        now = set(messages(fresh))
    for language in LANGUAGES:
        kept = set(messages(os.path.join(root, "translations", f"temporia_{language}.ts")))
        for key in sorted(now - kept):
            problems.append(f"{language}: not in the .ts file (run scripts/update-translations.sh): {key[:2]}")
        for key in sorted(kept - now):
            problems.append(f"{language}: no longer in the sources: {key[:2]}")


def page_parts(path):
    with open(path, encoding="utf-8") as page:
        html = page.read()
    language = re.search(r'<html lang="([^"]+)"', html)
    ids = sorted(re.findall(r'\sid="([^"]+)"', html))
    links = sorted(re.findall(r'\shref="([^"#]+\.html)(?:#[^"]*)?"', html))
    return (language.group(1) if language else None), ids, links


def check_pages(root, problems):
    site = os.path.join(root, "resources", "site")
    for english in sorted(glob.glob(os.path.join(site, "*.html"))):
        page = os.path.basename(english)
        _, ids, links = page_parts(english)
        for language in LANGUAGES:
            translated = os.path.join(site, language, page)
            if not os.path.exists(translated):
                problems.append(f"{language}: no {page}")
                continue
            lang, their_ids, their_links = page_parts(translated)
            if lang != language:
                problems.append(f"{language}/{page}: lang={lang}")
            if their_ids != ids:
                problems.append(f"{language}/{page}: anchors {their_ids}, not {ids}")
            if their_links != links:
                problems.append(f"{language}/{page}: links {their_links}, not {links}")


def main():
    root = sys.argv[1]
    problems = []
    for language in LANGUAGES:
        path = os.path.join(root, "translations", f"temporia_{language}.ts")
        if not os.path.exists(path):
            problems.append(f"{language}: no {path}")
            continue
        found = messages(path)
        for key, (translation, numerus) in found.items():
            check_translation(language, key, translation, numerus, problems)
        check_menu(language, found, problems)
    up_to_date(root, problems)
    check_pages(root, problems)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
