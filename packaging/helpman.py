#!/usr/bin/env python3
"""The manual page in one of the other languages, made from the program's own
--help in that language: its summary line, synopsis, description, options and
exit status, as the English page has them.

    helpman.py PROGRAM LANGUAGE DATE TITLE OUT

The page is ASCII: every other letter is written as groff's \\[uXXXX], so it
reads the same whatever encoding man assumes.
"""
import os
import subprocess
import sys

# The sections' headings as manual pages in each language have them.
HEADINGS = {
    "de": ("NAME", "\u00dcBERSICHT", "BESCHREIBUNG", "OPTIONEN", "EXIT-STATUS", "SIEHE AUCH"),
    "fr": ("NOM", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "CODE DE RETOUR", "VOIR AUSSI"),
    "es": ("NOMBRE", "SINOPSIS", "DESCRIPCI\u00d3N", "OPCIONES", "ESTADO DE SALIDA", "V\u00c9ASE TAMBI\u00c9N"),
    "it": ("NOME", "SINTASSI", "DESCRIZIONE", "OPZIONI", "STATO DI USCITA", "VEDERE ANCHE"),
    "pt": ("NOME", "SINOPSE", "DESCRI\u00c7\u00c3O", "OP\u00c7\u00d5ES", "ESTADO DE SA\u00cdDA", "VER TAMB\u00c9M"),
}


# Where --help starts the options' descriptions.
DESCRIPTION_COLUMN = 23


def roff(text):
    """Text as groff prints it as it stands; a non-breaking space (French
    before ";" and ":") as groff's own, which no line breaks at."""
    out = []
    for c in text.replace("\\", "\\\\").replace("-", "\\-"):
        out.append(c if ord(c) < 128 else "\\ " if c == "\u00a0" else "\\[u%04X]" % ord(c))
    line = "".join(out)
    return "\\&" + line if line[:1] in (".", "'") else line


def quoted(text):
    return '"' + roff(text).replace('"', '\\(dq') + '"'


def page(help_text, language, date, title):
    name, synopsis, description, options, status, see_also = HEADINGS[language]
    blocks = help_text.rstrip("\n").split("\n\n")
    lines0 = blocks[0].split("\n")
    # The usage lines, each naming the program, then the summary sentence;
    # the option list starts with its heading line; the exit status comes last.
    count = next(i for i, line in enumerate(lines0) if "temporia " not in line)
    usage = lines0[:count]
    summary = " ".join(lines0[count:])
    listing = blocks[-2].split("\n")
    paragraphs = blocks[1:-2]
    lines = [
        '.\\" Made from the program\'s --help when the program is built.',
        ".TH TEMPORIA 1 %s %s" % (date, quoted(title)),
        ".SH " + quoted(name),
        "temporia \\- " + roff(summary[:1].lower() + summary[1:].rstrip(".")),
        ".SH " + quoted(synopsis),
    ]
    for i, line in enumerate(usage):
        if i:
            lines.append(".br")
        rest = line.split("temporia", 1)[1]
        lines += [".B temporia", roff(rest.strip())]
    lines.append(".SH " + quoted(description))
    for i, paragraph in enumerate(paragraphs):
        if i:
            lines.append(".PP")
        lines.append(roff(" ".join(paragraph.split("\n"))))
    lines.append(".SH " + quoted(options))
    entry = None
    for line in listing[1:]:
        stripped = line.strip()
        # An option's name stands left of the descriptions' column, where a
        # description's line may begin with an option too.
        if stripped.startswith("-") and len(line) - len(line.lstrip()) < DESCRIPTION_COLUMN:
            names, _, rest = stripped.partition("  ")
            lines += [".TP", ".B " + quoted(names)]
            entry = len(lines)
            lines.append(roff(rest.strip()))
        elif entry is not None:
            lines[entry] = (lines[entry] + " " + roff(stripped)).strip()
    lines += [".SH " + quoted(status), roff(" ".join(blocks[-1].split("\n"))),
              ".SH " + quoted(see_also), ".BR cal (1)"]
    return "\n".join(line for line in lines) + "\n"


def main():
    program, language, date, title, out = sys.argv[1:6]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help_text = subprocess.run([program, "--lang=" + language, "--help"], env=env, check=True,
                               capture_output=True, text=True).stdout
    with open(out, "w", encoding="ascii") as f:
        f.write(page(help_text, language, date, title))


if __name__ == "__main__":
    main()
