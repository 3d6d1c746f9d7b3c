#!/bin/sh
# The command line's printing modes need nothing of the window toolkit: run
# with Qt's GUI libraries shadowed by files that fail to load, each prints
# exactly what it prints otherwise, with the same exit status. Opening
# windows under the same shadow fails to load the windows module, which
# shows the shadow is in the way of anything that needs those libraries.
#   text_without_gui.sh PROGRAM
set -u
program=$1
shadow=$(mktemp -d)
trap 'rm -rf "$shadow"' EXIT
for lib in libQt6Gui.so.6 libQt6Widgets.so.6 libQt6PrintSupport.so.6 libQt6DBus.so.6 libQt6OpenGL.so.6 \
    libQt6XcbQpa.so.6 libQt6WaylandClient.so.6; do
    echo "not a library" >"$shadow/$lib"
done
failed=0
run() { # run OUT ARGS...: stdout, stderr and the exit status into OUT.*
    out=$1
    shift
    "$program" "$@" >"$out.stdout" 2>"$out.stderr" </dev/null
    echo $? >"$out.status"
}
check() { # check ARGS...
    run "$shadow/with" "$@"
    LD_LIBRARY_PATH=$shadow run "$shadow/without" "$@"
    for part in stdout stderr status; do
        if ! cmp -s "$shadow/with.$part" "$shadow/without.$part"; then
            echo "FAIL: temporia $*: its $part differs without the GUI libraries:"
            diff "$shadow/with.$part" "$shadow/without.$part" | head -20
            failed=1
        fi
    done
    echo "temporia $*: exit $(cat "$shadow/without.status"), $(wc -l <"$shadow/without.stdout") lines"
}
check --text 2 1900
check --text -3 -w 14 7 1789
check --text -j 2024
check --text --color=always 29 2 2024
check --text 1900
check --facts 26 7 1987
check --facts 31 4 2024
check --help
check --version
check --text 13 2024
check --no-such-option
# In another language: the translations and the names are QtCore's too.
unset LC_ALL
export LANGUAGE=de LC_TIME=fr_FR.UTF-8
check --help
check --text -s -w 2 1900
check --text 31 juin 1789
check --facts 11 3 2024
unset LANGUAGE LC_TIME
check --lang=fr --text -w 31 2 2000
check --lang=de --text -3 -j 12 2026

LD_LIBRARY_PATH=$shadow QT_QPA_PLATFORM=offscreen "$program" --no-splash >/dev/null 2>"$shadow/windows.stderr" </dev/null
status=$?
if [ $status -ne 1 ] || ! grep -q "cannot load the windows" "$shadow/windows.stderr"; then
    echo "FAIL: the windows under the shadow: exit $status, $(cat "$shadow/windows.stderr")"
    failed=1
else
    echo "the windows under the shadow: $(cat "$shadow/windows.stderr")"
fi
exit $failed
