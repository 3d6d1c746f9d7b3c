#!/bin/sh
# Brings translations/temporia_*.ts up to date with the texts in the sources:
# new texts come in unfinished, texts gone from the sources are dropped. Then
# translate the unfinished ones (Qt Linguist, or any editor); the suite fails
# while one is left.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$LUPDATE" -no-obsolete -locations none -extensions cpp,h engine platform forms tools -ts translations/temporia_*.ts
