// The stand-in system-information program: a read-only summary of this
// computer (operating system, kernel, processor, memory, displays, toolkit,
// locale, up time) in a window like the system's own tool. It reads the
// system's public files and Qt's system queries and writes nothing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QProcessEnvironment;

namespace sysinfo {

// One line of the summary, under its category (its English name); the item
// and the value as shown.
struct Fact {
    QString category;
    QString item;
    QString value;
};

// The categories by their English names; the window shows them translated.
inline constexpr const char *summaryCategory = QT_TRANSLATE_NOOP("sysinfo", "System Summary");
inline constexpr const char *displayCategory = QT_TRANSLATE_NOOP("sysinfo", "Display");
inline constexpr const char *softwareCategory = QT_TRANSLATE_NOOP("sysinfo", "Software Environment");

struct Processor {
    QString model;
    int cores = 0;   // physical cores over all packages; 0 when unknown
    int logical = 0; // logical processors
};
// From the text of /proc/cpuinfo.
[[nodiscard]] Processor parseCpuInfo(const QByteArray &cpuinfo);

struct Memory {
    qint64 total = -1; // bytes, -1 when unknown
    qint64 available = -1;
};
// From the text of /proc/meminfo.
[[nodiscard]] Memory parseMemInfo(const QByteArray &meminfo);

// "3 days, 04:05:06"; "1 day, ..." for one day.
[[nodiscard]] QString upTimeText(qint64 seconds);

// The system's locale as `environment` sets it (LC_ALL, then LC_MESSAGES,
// then LANG), with its language and region: "de_DE.UTF-8 (German,
// Germany)"; "C" when none is set. LANGUAGE is no locale: it only orders the
// languages of the texts, and the program that starts this one sets it to
// the language its windows speak.
[[nodiscard]] QString localeText(const QProcessEnvironment &environment);

// A size in bytes as the window's language writes numbers: "23.54 GB" in
// English, "23,54 GB" in German.
[[nodiscard]] QString sizeText(qint64 bytes);

// Everything the window shows, in order.
[[nodiscard]] QList<Fact> gatherFacts();

} // namespace sysinfo
