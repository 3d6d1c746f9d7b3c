#!/usr/bin/python3
"""French as French typography writes it: a non-breaking space (U+00A0 or
the narrow U+202F, &nbsp; in a page) before ";", ":", "!" and "?" and inside
the guillemets, never an ordinary blank or a line break, so that no line
starts with one of those marks, wherever the program writes French: its
translations, the site's French pages, and --help and the command line's
messages with --lang=fr, whose wrapping must never break before them.

    frenchtypography.py SOURCE_DIR PROGRAM
"""
import glob
import html
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# An ordinary blank or a line break where a non-breaking space belongs.
LOOSE = re.compile(r"[ \t\n\r]+[;:!?»]|«[ \t\n\r]")
MARK_FIRST = re.compile(r"^\s*[;:!?»]")



def loose(text):
    return [text[max(0, m.start() - 25):m.end() + 5] for m in LOOSE.finditer(text)]


def check_translations(root, problems):
    path = os.path.join(root, "translations", "temporia_fr.ts")
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        texts = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
        for text in texts:
            for place in loose(text):
                problems.append("temporia_fr.ts %r: %r" % (message.findtext("source")[:40], place))


def check_pages(root, problems):
    for path in sorted(glob.glob(os.path.join(root, "resources", "site", "fr", "*.html"))):
        page = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            body = f.read().split("<body", 1)[-1]
        # The text as shown: tags gone (the blank before "</a> :" stays), entities read.
        text = html.unescape(re.sub(r"<[^>]*>", "", body))
        for place in loose(text):
            problems.append("%s: %r" % (page, place))


def check_program(program, problems):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    runs = [["--help"], ["-x"], ["-t", "31", "2", "2000"], ["-e", "100"], ["--color=sometimes"]]
    for arguments in runs:
        result = subprocess.run([program, "--lang=fr", *arguments], env=env, capture_output=True, text=True)
        said = result.stdout + result.stderr
        if not said:
            problems.append("--lang=fr %s: nothing said" % " ".join(arguments))
        for place in loose(said):
            problems.append("--lang=fr %s: %r" % (" ".join(arguments), place))
        for line in said.split("\n"):
            if MARK_FIRST.match(line) or line.rstrip().endswith("«"):
                problems.append("--lang=fr %s: a line broken at a mark: %r" % (" ".join(arguments), line))


def main():
    root, program = sys.argv[1], sys.argv[2]
    problems = []
    check_translations(root, problems)
    check_pages(root, problems)
    check_program(program, problems)
    for problem in problems:
        print("FAIL:", problem)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
