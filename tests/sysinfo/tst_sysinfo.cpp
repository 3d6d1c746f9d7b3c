// The stand-in system-information program: what it reads from the system's
// summaries, and that its window shows every part of the summary.
#include "language.h"
#include "sysinfowindow.h"

#include <QProcessEnvironment>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    void processor_data();
    void processor();
    void memory();
    void upTime_data();
    void upTime();
    void locale_data();
    void locale();
    void sizesInTheWindowsLanguage_data();
    void sizesInTheWindowsLanguage();
    void windowShowsTheWholeSummary();
};

void TestSysInfo::processor_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("logical");

    // Two packages of two cores, each core with two threads.
    QByteArray twoPackages;
    for (int package = 0; package < 2; ++package) {
        for (int thread = 0; thread < 4; ++thread) {
            twoPackages += "processor\t: " + QByteArray::number(package * 4 + thread)
                           + "\nmodel name\t: Example  CPU   @ 2.40GHz\nphysical id\t: " + QByteArray::number(package)
                           + "\ncore id\t\t: " + QByteArray::number(thread / 2) + "\n\n";
        }
    }
    QTest::newRow("two packages, hyperthreads") << twoPackages << u"Example CPU @ 2.40GHz"_s << 4 << 8;
    QTest::newRow("no core ids: one core per processor")
        << QByteArray("processor : 0\nHardware : Board X\n\nprocessor : 1\n\n") << u"Board X"_s << 2 << 2;
    QTest::newRow("nothing readable") << QByteArray() << QString() << 0 << 0;
}

void TestSysInfo::processor()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, model);
    QFETCH(int, cores);
    QFETCH(int, logical);

    const sysinfo::Processor p = sysinfo::parseCpuInfo(cpuinfo);
    QCOMPARE(p.model, model);
    QCOMPARE(p.cores, cores);
    QCOMPARE(p.logical, logical);
}

void TestSysInfo::memory()
{
    const sysinfo::Memory m = sysinfo::parseMemInfo(
        "MemTotal:       16318856 kB\nMemFree:         1000000 kB\nMemAvailable:    8000000 kB\n");
    QCOMPARE(m.total, Q_INT64_C(16318856) * 1024);
    QCOMPARE(m.available, Q_INT64_C(8000000) * 1024);
    QCOMPARE(sysinfo::parseMemInfo("").total, -1);
}

void TestSysInfo::upTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("minutes") << qint64(125) << u"0 days, 00:02:05"_s;
    QTest::newRow("one day") << qint64(86400 + 3600) << u"1 day, 01:00:00"_s;
    QTest::newRow("weeks") << qint64(15 * 86400 + 23 * 3600 + 59 * 60 + 59) << u"15 days, 23:59:59"_s;
}

void TestSysInfo::upTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(sysinfo::upTimeText(seconds), text);
}

// The system's locale as the environment sets it, whatever language the
// windows speak: the calendar sets LANGUAGE to its own for the programs it
// starts, and that says nothing of the system.
void TestSysInfo::locale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("text");
    const QString c = u"C (no language or region set)"_s;
    QTest::newRow("nothing set") << QStringList{} << c;
    QTest::newRow("C, the windows in German") << QStringList{u"LANG=C"_s, u"LANGUAGE=de"_s} << c;
    QTest::newRow("C.UTF-8, the windows in German") << QStringList{u"LANG=C.UTF-8"_s, u"LANGUAGE=de"_s} << c;
    QTest::newRow("POSIX") << QStringList{u"LANG=POSIX"_s} << c;
    QTest::newRow("LANG") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"de_DE.UTF-8 (German, Germany)"_s;
    QTest::newRow("LANG, the windows in Italian")
        << QStringList{u"LANG=pt_BR.UTF-8"_s, u"LANGUAGE=it"_s} << u"pt_BR.UTF-8 (Portuguese, Brazil)"_s;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{u"LANG=en_GB.UTF-8"_s, u"LC_MESSAGES=fr_CA.UTF-8"_s} << u"fr_CA.UTF-8 (French, Canada)"_s;
    QTest::newRow("LC_ALL before all") << QStringList{u"LANG=en_GB.UTF-8"_s, u"LC_MESSAGES=fr_CA.UTF-8"_s,
                                                      u"LC_ALL=es_ES.UTF-8"_s}
                                       << u"es_ES.UTF-8 (Spanish, Spain)"_s;
    QTest::newRow("LC_ALL in C") << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_ALL=C"_s} << c;
}

void TestSysInfo::locale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, text);
    QProcessEnvironment variables;
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(sysinfo::localeText(variables), text);
}

void TestSysInfo::sizesInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // 23.54 GiB, as the window's language writes the decimal point.
    QTest::newRow("en") << u"en"_s << u"23.54 GB"_s;
    QTest::newRow("de") << u"de"_s << u"23,54 GB"_s;
    QTest::newRow("fr") << u"fr"_s << u"23,54 Go"_s;
    QTest::newRow("it") << u"it"_s << u"23,54 GB"_s;
}

void TestSysInfo::sizesInTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    rt::chooseLanguage(language);
    const QString size = sysinfo::sizeText(Q_INT64_C(25275605074));
    rt::chooseLanguage(u"en"_s);
    QCOMPARE(size, text);
}

void TestSysInfo::windowShowsTheWholeSummary()
{
    const QList<sysinfo::Fact> facts = sysinfo::gatherFacts();
    const QStringList expected{
        u"OS Name"_s, u"Version"_s, u"Kernel"_s,    u"Processor"_s,      u"Cores"_s, u"Installed Physical Memory"_s,
        u"Up Time"_s, u"Locale"_s,  u"Display 1"_s, u"Toolkit Version"_s};
    QStringList items;
    for (const sysinfo::Fact &fact : facts) {
        QVERIFY2(!fact.value.isEmpty(), qPrintable(fact.item));
        items << fact.item;
    }
    for (const QString &item : expected)
        QVERIFY2(items.contains(item), qPrintable(item));

    // Each category shows its own facts and nothing else, read-only.
    sysinfo::SysInfoWindow window(facts);
    QCOMPARE(window.windowTitle(), u"System Information"_s);
    int shown = 0;
    for (QTreeWidgetItemIterator it(window.categories()); *it; ++it) {
        window.categories()->setCurrentItem(*it);
        for (int row = 0; row < window.items()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = window.items()->topLevelItem(row);
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
            ++shown;
        }
    }
    QCOMPARE(shown, facts.size());
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
