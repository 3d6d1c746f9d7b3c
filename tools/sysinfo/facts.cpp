#include "facts.h"

#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>

#include <utility>

namespace sysinfo {
namespace {

QByteArray readSystemFile(const QString &path)
{
    QFile file(path);
    // Files under /proc report a size of 0: read until the end instead.
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? file.readAll() : QByteArray();
}

// "key<blanks>: value" as the kernel writes its summaries.
std::pair<QByteArray, QByteArray> field(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return {};
    return {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
}

QString unknown()
{
    return QCoreApplication::translate("sysinfo", "Not available");
}

} // namespace

Processor parseCpuInfo(const QByteArray &cpuinfo)
{
    Processor p;
    // A core is known by its package and its number in it; hyperthreads share one.
    QSet<QByteArray> cores;
    QByteArray package;
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const auto [key, value] = field(line);
        if (key == "processor") {
            ++p.logical;
            package.clear();
        } else if (p.model.isEmpty() && (key == "model name" || key == "Hardware" || key == "cpu model")) {
            p.model = QString::fromUtf8(value.simplified());
        } else if (key == "physical id") {
            package = value;
        } else if (key == "core id") {
            cores.insert(package + '/' + value);
        }
    }
    p.cores = cores.isEmpty() ? p.logical : static_cast<int>(cores.size());
    return p;
}

Memory parseMemInfo(const QByteArray &meminfo)
{
    Memory m;
    for (const QByteArray &line : meminfo.split('\n')) {
        const auto [key, value] = field(line);
        if (key != "MemTotal" && key != "MemAvailable")
            continue;
        // "16318856 kB": the kernel's kB are KiB.
        bool ok = false;
        const qint64 kib = value.split(' ').value(0).toLongLong(&ok);
        if (ok)
            (key == "MemTotal" ? m.total : m.available) = kib * 1024;
    }
    return m;
}

QString upTimeText(qint64 seconds)
{
    const int days = static_cast<int>(seconds / 86400);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600 % 24, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // One day said as English says it; any other count in the numerus form
    // of the language ("0 jour" in French, "0 days" in English).
    return days == 1 ? QCoreApplication::translate("sysinfo", "1 day, %1", "up time").arg(time)
                     : QCoreApplication::translate("sysinfo", "%n days, %1", "up time", days).arg(time);
}

QString localeText(const QProcessEnvironment &environment)
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        name = environment.value(QString::fromLatin1(variable));
        if (!name.isEmpty())
            break;
    }
    // "C.UTF-8" is the C locale with UTF-8 characters, and a name the C
    // library does not know leaves it in C as well.
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return QCoreApplication::translate("sysinfo", "C (no language or region set)");
    return QStringLiteral("%1 (%2, %3)")
        .arg(name, QLocale::languageToString(locale.language()), QLocale::territoryToString(locale.territory()));
}

QString sizeText(qint64 bytes)
{
    const QLocale language = rt::localeOf(rt::language());
    return bytes < 0 ? unknown() : language.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

QList<Fact> gatherFacts()
{
    QList<Fact> facts;
    auto add = [&](const char *category, const QString &item, const QString &value) {
        facts.append({QString::fromLatin1(category), item, value.isEmpty() ? unknown() : value});
    };

    add(summaryCategory, QCoreApplication::translate("sysinfo", "OS Name"), QSysInfo::prettyProductName());
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Version"), QSysInfo::productVersion());
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Kernel"),
        QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    add(summaryCategory, QCoreApplication::translate("sysinfo", "System Name"), QSysInfo::machineHostName());
    add(summaryCategory, QCoreApplication::translate("sysinfo", "System Type"), QSysInfo::currentCpuArchitecture());

    Processor cpu = parseCpuInfo(readSystemFile(QStringLiteral("/proc/cpuinfo")));
    if (cpu.logical == 0)
        cpu.logical = QThread::idealThreadCount();
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Processor"), cpu.model);
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Cores"),
        cpu.cores > 0 ? QCoreApplication::translate("sysinfo", "%1 Core(s), %2 Logical Processor(s)")
                            .arg(cpu.cores)
                            .arg(cpu.logical)
                      : QCoreApplication::translate("sysinfo", "%1 Logical Processor(s)").arg(cpu.logical));

    const Memory memory = parseMemInfo(readSystemFile(QStringLiteral("/proc/meminfo")));
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Installed Physical Memory"), sizeText(memory.total));
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Available Physical Memory"),
        sizeText(memory.available));

    bool ok = false;
    const double upSeconds = readSystemFile(QStringLiteral("/proc/uptime")).split(' ').value(0).toDouble(&ok);
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Up Time"),
        ok ? upTimeText(static_cast<qint64>(upSeconds)) : unknown());

    add(summaryCategory, QCoreApplication::translate("sysinfo", "Locale"),
        localeText(QProcessEnvironment::systemEnvironment()));
    add(summaryCategory, QCoreApplication::translate("sysinfo", "Time Zone"),
        QString::fromUtf8(QTimeZone::systemTimeZoneId()));

    const QList<QScreen *> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        QString value = QCoreApplication::translate("sysinfo", "%1 x %2 pixels, %3 Hz, %4 dpi")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(qRound(screen->refreshRate()))
                            .arg(qRound(screen->physicalDotsPerInch()));
        const QString name =
            QStringList{screen->manufacturer(), screen->model(), screen->name()}.join(QLatin1Char(' '));
        if (!name.trimmed().isEmpty())
            value = name.simplified() + QStringLiteral(": ") + value;
        add(displayCategory, QCoreApplication::translate("sysinfo", "Display %1").arg(i + 1), value);
    }
    if (screens.isEmpty())
        add(displayCategory, QCoreApplication::translate("sysinfo", "Display"), unknown());

    add(softwareCategory, QCoreApplication::translate("sysinfo", "Toolkit Version"),
        QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())));
    add(softwareCategory, QCoreApplication::translate("sysinfo", "Build ABI"), QSysInfo::buildAbi());
    add(softwareCategory, QCoreApplication::translate("sysinfo", "Platform Plugin"), QGuiApplication::platformName());
    return facts;
}

} // namespace sysinfo
