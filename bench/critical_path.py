#!/usr/bin/python3
"""Where the time to the month goes: reads `perf script` output of a
system-wide profile (perf record -a --call-graph dwarf -k CLOCK_MONOTONIC)
taken around one startwatch run, and the line startwatch printed, and
sums the samples between the program's start (or the key) and the month
painted by who ran and what it did.

    critical_path.py SCRIPT-OUTPUT STARTWATCH-LINE PROGRAM-NAME FREQUENCY [key]

Prints one line of JSON: the window in ms, and the ms of each part, the
processor's idle time on both cores and what no part claims included.
The program's main thread is told by what its stack holds (the innermost
frame that names a part decides, then the outermost); its other threads,
the X server, the window manager and anything else by process.
"""
import json
import re
import sys

# The parts of the program's main thread, most specific first: a sample
# counts towards the first part one of whose patterns a frame of its stack
# matches, looking from the innermost frame out.
PARTS = [
    ("libraries loaded and bound (ld.so)", r"^_dl_|^dl_open|^do_lookup|^_dlerror|^elf_|ld-linux"),
    ("fonts: fontconfig, FreeType, the font database", r"^Fc|^FT_|^ft_|QFontDatabase|QFontEngine|QFreetype|fontconfig|freetype|harfbuzz|^hb_"),
    ("pictures: decoding and scaling", r"jpeg|png_|QImageReader|QImage::scaled|smoothScaled|qSmoothScale|QImage::convert|QPixmap::fromImage|convert_"),
    ("painting (QPainter, raster)", r"QPainter|QRasterPaintEngine|qt_blend|qt_memfill|comp_func|fetchTransformed|QPaintEngine|drawText|QTextLayout|QTextEngine"),
    ("sending to the X server (xcb)", r"^xcb_|QXcbBackingStore|QXcbWindow|QXcbConnection|libxcb"),
    ("layout and size hints", r"QLayout|sizeHint|QBoxLayout|QGridLayout"),
    ("style and palette", r"QStyle|QCommonStyle|QFusionStyle|polish|QPalette"),
    ("accessibility", r"QAccessible|Atspi|atspi"),
    ("the program's forms built", r"createControls|Form1::|MDIForm1::|frmSplash::|rt::Form|rt::MdiForm|prepareForm"),
    ("the application object, its event handling and the platform plugin", r"QApplication::QApplication|QGuiApplicationPrivate::|QCoreApplicationPrivate::init|createPlatformIntegration|QXcbIntegration"),
    ("memory: page faults and allocation", r"page_fault|^malloc|^_int_malloc|^free$|^_int_free|^operator new|clear_page|do_anonymous_page"),
    ("kernel: process start and files", r"^execve|^do_execve|^__x64_sys_|^do_sys_open|^mmap|^ksys_"),
]
COMPILED = [(name, re.compile(p)) for name, p in PARTS]

SAMPLE = re.compile(r"^(\S.*?)\s+(\d+)/(\d+)\s+\[\d+\]\s+([\d.]+):")
FRAME = re.compile(r"^\s+[0-9a-f]+\s+(.*?)\s+\((.*)\)$")
EXEC = re.compile(r"^(\S.*?)\s+(\d+)/(\d+)\s+\[\d+\]\s+([\d.]+):\s+PERF_RECORD_COMM exec: (\S+)")


def part_of(frames):
    for name, pattern in COMPILED:
        for sym, dso in frames:
            if pattern.search(sym) or pattern.search(dso):
                return name
    # Else the library the sample was taken in.
    dso = frames[0][1].rsplit("/", 1)[-1] if frames else "unknown"
    return "other work in " + re.sub(r"\.so.*", "", dso)


def main():
    script, watch_line, program, frequency = sys.argv[1:5]
    from_key = sys.argv[5:] == ["key"]
    period_ms = 1000.0 / float(frequency)
    fields = watch_line.split()
    painted_ms, key_ms = float(fields[2]), float(fields[4])
    samples, start, pid = [], None, None
    current = None
    with open(script, errors="replace") as f:
        for line in f:
            m = EXEC.match(line)
            if m and m.group(5).split(":")[0] == program and start is None:
                start, pid = float(m.group(4)), int(m.group(2))
                continue
            m = SAMPLE.match(line)
            if m:
                current = [m.group(1), int(m.group(2)), int(m.group(3)), float(m.group(4)), []]
                samples.append(current)
                continue
            m = FRAME.match(line)
            if m and current is not None:
                current[4].append((re.sub(r"\+0x[0-9a-f]+$", "", m.group(1)), m.group(2)))
    if start is None:
        raise SystemExit("no exec of %s in the profile" % program)
    begin = start + (key_ms / 1000.0 if from_key else 0.0)
    end = start + painted_ms / 1000.0
    parts = {}
    for comm, spid, tid, time, frames in samples:
        if not begin <= time < end:
            continue
        if spid == 0:
            name = "idle (both cores counted)"
        elif spid == pid and tid == pid:
            name = "main thread: " + part_of(frames)
        elif spid == pid:
            name = "the program's other threads (%s)" % comm
        elif comm.startswith("Xvfb") or comm.startswith("Xorg"):
            name = "the X server"
        elif comm.startswith("openbox"):
            name = "the window manager"
        elif comm.startswith("perf"):
            name = "the profiler itself"
        else:
            name = "other processes (%s)" % comm
        parts[name] = parts.get(name, 0.0) + period_ms
    print(json.dumps({"window_ms": (end - begin) * 1000.0, "parts": parts}))


if __name__ == "__main__":
    main()
