// A person's own days from the file beside their preferences: read at the
// start, followed on disk (created later, written in place, replaced by a
// rename, deleted); a bad line and an unreadable file said once a change,
// the other days kept; the file and its folder never written. In the
// window: the error said under the control with the focus, and "Edit My
// Days..." opening the file, or saying where to make it.
#include "balloon.h"
#include "calendar/form1.h"
#include "calendar/owndays.h"
#include "calendar/owndaysactions.h"
#include "calendarcells.h"
#include "doubles.h"
#include "language.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <set>
#include <unistd.h>

namespace {

// What the program writes on stderr while it lives: its own lines.
class Stderr {
public:
    Stderr()
        : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(::fileno(m_file), 2);
    }
    ~Stderr()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        std::fclose(m_file);
    }
    Stderr(const Stderr &) = delete;
    Stderr &operator=(const Stderr &) = delete;

    // The lines written since the last call.
    QStringList take()
    {
        std::fflush(stderr);
        QFile file;
        if (!file.open(::dup(::fileno(m_file)), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return {QStringLiteral("stderr not read")};
        file.seek(m_read);
        const QByteArray text = file.readAll();
        m_read += text.size();
        QStringList lines;
        for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("temporia:")))
                lines << line;
        }
        return lines;
    }

private:
    std::FILE *m_file;
    int m_saved = -1;
    qint64 m_read = 0;
};

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// As an editor saves: a new file renamed over the old one.
void replace(const QString &path, const QByteArray &text)
{
    write(path + QStringLiteral(".new"), text);
    if (std::rename(qPrintable(path + QStringLiteral(".new")), qPrintable(path)) != 0)
        qFatal("cannot rename over %s", qPrintable(path));
}

// The watcher's word that something changed, then the time a save takes.
void settle(rt::ManualClock &clock)
{
    QTRY_VERIFY_WITH_TIMEOUT(clock.activeTimers() > 0, 10000);
    clock.advance(OwnDays::settleMs);
}

// Every entry of the folder with its size and time, and the folder's time.
QStringList listing(const QString &folder)
{
    QStringList out{QString::number(QFileInfo(folder).lastModified().toMSecsSinceEpoch())};
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        out << QStringLiteral("%1 %2 %3")
                   .arg(entry.fileName())
                   .arg(entry.size())
                   .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    return out;
}

QStringList names(const OwnDays &days)
{
    QStringList out;
    if (days.rules() != nullptr) {
        for (const engine::HolidayRule &rule : days.rules()->rules)
            out << QString::fromStdString(std::string(rule.names.english()));
    }
    return out;
}

// Where QDesktopServices would have opened a file.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestOwnDays : public QObject {
    Q_OBJECT
private slots:
    // The file followed through every way it changes; what the program
    // reads it never writes.
    void followsTheFile()
    {
        QTemporaryDir home;
        testing::Doubles doubles;
        // The preferences' folder is made later, too.
        const QString folder = home.filePath(QStringLiteral("config/temporia"));
        const rt::Preferences preferences(folder + QStringLiteral("/temporia.conf"));
        const QString file = folder + QStringLiteral("/days.txt");
        Stderr said;
        OwnDays days(preferences);
        days.follow();
        QCOMPARE(days.file(), file);
        QCOMPARE(days.rules(), nullptr);
        QSignalSpy changed(&days, &OwnDays::changed);
        QSignalSpy problems(&days, &OwnDays::problemsFound);

        const auto step = [&](const char *what, const auto &change, const QStringList &expected) {
            change();
            const QStringList before = listing(folder);
            settle(doubles.clock);
            QVERIFY2(names(days) == expected, qPrintable(QStringLiteral("%1: %2").arg(
                                                  QString::fromLatin1(what), names(days).join(QLatin1Char('|')))));
            QCOMPARE(listing(folder), before);
        };
        step("created later",
             [&] {
                 QVERIFY(QDir().mkpath(folder));
                 write(file, "14 July: Mum's birthday (1975)\n");
             },
             {QStringLiteral("Mum's birthday")});
        QCOMPARE(days.rules()->rules.front().since, 1975);
        step("written in place", [&] { write(file, "14 July: Mum's birthday (1975)\nEaster + 49: picnic\n"); },
             {QStringLiteral("Mum's birthday"), QStringLiteral("picnic")});
        step("replaced by a rename", [&] { replace(file, "last Friday of every month: pay day\n"); },
             {QStringLiteral("pay day")});
        // The file that took its place is the one followed now.
        step("written in place after it", [&] { write(file, "1 May: club\n"); }, {QStringLiteral("club")});
        step("deleted", [&] { QFile::remove(file); }, {});
        step("made again", [&] { replace(file, "2 May: club\n"); }, {QStringLiteral("club")});
        QCOMPARE(changed.count(), 6);
        QCOMPARE(problems.count(), 0);
        QCOMPARE(said.take(), QStringList());
    }

    // One bad line: said with its number once, on stderr and to the window,
    // the other days kept; said again only when the file changes.
    void badLineSaidOnce()
    {
        QTemporaryDir home;
        testing::Doubles doubles;
        const rt::Preferences preferences(home.filePath(QStringLiteral("temporia.conf")));
        const QString file = home.filePath(QStringLiteral("days.txt"));
        write(file, "14 July: Mum's birthday (1975)\n31 April: rent\nlast Friday of every month: pay day\n");
        Stderr said;
        OwnDays days(preferences);
        days.follow();
        QCOMPARE(names(days), QStringList({QStringLiteral("Mum's birthday"), QStringLiteral("pay day")}));
        QCOMPARE(said.take(), QStringList(QStringLiteral("temporia: %1:2: 'April' has no day 31").arg(file)));
        QVERIFY2(days.problems().contains(QStringLiteral("line 2: 'April' has no day 31")),
                 qPrintable(days.problems()));
        QSignalSpy problems(&days, &OwnDays::problemsFound);

        // Touched, not changed.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        touched.close();
        settle(doubles.clock);
        QCOMPARE(said.take(), QStringList());
        QCOMPARE(problems.count(), 0);

        write(file, "14 July: Mum's birthday (1975)\n31 April: rent\n31 June: x\n");
        settle(doubles.clock);
        QCOMPARE(said.take(), QStringList({QStringLiteral("temporia: %1:2: 'April' has no day 31").arg(file),
                                           QStringLiteral("temporia: %1:3: 'June' has no day 31").arg(file)}));
        QCOMPARE(problems.count(), 1);
        QVERIFY(problems.front().front().toString().startsWith(QStringLiteral("2 lines of ")));
        QCOMPARE(names(days), QStringList(QStringLiteral("Mum's birthday")));
    }

    void reasonInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        const QString noBreak(QChar(0x00a0));
        const QByteArray nameWithoutLanguage = "1 May: Feier | F\xC3\xAAte %1 \xC3\xA0 No\xC3\xABl";
        QTest::newRow("de, a day past the month")
            << QStringLiteral("de") << QByteArray("31 April: rent") << QStringLiteral("„April“ hat keinen Tag 31");
        QTest::newRow("fr, a day past the month") << QStringLiteral("fr") << QByteArray("31 April: rent")
                                                  << QStringLiteral("«%1April%1» n’a pas de jour 31").arg(noBreak);
        // The words from the line as written, though they hold a %1 of their own.
        QTest::newRow("de, the line's words")
            << QStringLiteral("de") << nameWithoutLanguage
            << QStringLiteral("Ein Name nach „|“ beginnt mit den zwei Buchstaben seiner Sprache, wie in „| de "
                              "Neujahr“, nicht „Fête %1 à Noël“");
        QTest::newRow("fr, the line's words")
            << QStringLiteral("fr") << nameWithoutLanguage
            << QStringLiteral("un nom après «%1|%1» commence par les deux lettres de sa langue, comme dans «%1| de "
                              "Neujahr%1», pas «%1Fête %2 à Noël%1»")
                   .arg(noBreak, QStringLiteral("%1"));
        QTest::newRow("de, a country's line") << QStringLiteral("de") << QByteArray("region XX-A: Land")
                                              << QStringLiteral("Eine Region gehört in die Tabelle eines Landes, "
                                                                "nicht in Ihre eigenen Tage");
        // Two words, the other way round in French.
        QTest::newRow("fr, an offset too far")
            << QStringLiteral("fr") << QByteArray("Easter + 400: x")
            << QStringLiteral("«%1+%1» doit être suivi d’un nombre de jours de 0 à 366").arg(noBreak);
    }
    // A bad line's reason in the windows' language, on stderr and in the
    // window's text alike, with the words it quotes as the line has them.
    void reasonInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const rt::Preferences preferences(home.filePath(QStringLiteral("temporia.conf")));
        const QString file = home.filePath(QStringLiteral("days.txt"));
        write(file, "14 July: Mum's birthday (1975)\n" + line + '\n');
        rt::chooseLanguage(language);
        const auto english = qScopeGuard([] { rt::chooseLanguage(QStringLiteral("en")); });
        Stderr said;
        const OwnDays days(preferences);
        QCOMPARE(names(days), QStringList(QStringLiteral("Mum's birthday")));
        QCOMPARE(said.take(), QStringList(QStringLiteral("temporia: %1:2: %2").arg(file, reason)));
        const QString lineTwo =
            language == QLatin1String("de") ? QStringLiteral("Zeile 2: ") : QStringLiteral("ligne 2\u00a0: ");
        QCOMPARE(days.problems().split(QLatin1Char('\n')).value(1), lineTwo + reason);
    }

    // Every reason a person's own days can meet is said in each language,
    // none left in English, with the words from the line in it.
    void everyReasonTranslated()
    {
        // One line for each reason.
        const QByteArray bad = "1 May!: x\n"
                               "first Monday: x\n"
                               "first Monday of Maz: x\n"
                               "Monday before: x\n"
                               "last of May: x\n"
                               "1 Maz: x\n"
                               "31 April: x\n"
                               "Easter + 400: x\n"
                               "Easter + 1 week: x\n"
                               "14 July 1975: x\n"
                               "1 May, 10000-: x\n"
                               "1 May, 1990-1954: x\n"
                               "1 May x\n"
                               "1 May: x | y\n"
                               "1 May:\n"
                               "1 May: Fe\xC3\n"
                               "1 May: x | de y | de z\n"
                               "country XX: Land\n"
                               "region XX-A: Land\n"
                               "languages: de\n"
                               "substitute Sunday to Monday: %1 (again)\n"
                               "1 May, in DE-BY: x\n"
                               "1 May, substitute: x\n"
                               "1 May, yearly: x\n"
                               "27 April, moves Sunday to the Saturday: x\n"
                               "1 May: Wedding (2001) | de Hochzeit (2002)\n"
                               "1 May: (1975)\n";
        const engine::ParsedHolidayRules english = engine::parseOwnDays(bad.toStdString());
        std::set<std::string_view> texts;
        for (const engine::HolidayParseError &e : english.errors)
            texts.insert(e.text);
        QCOMPARE(english.errors.size(), static_cast<std::size_t>(bad.count('\n')));
        QCOMPARE(texts.size(), english.errors.size());

        QTemporaryDir home;
        const rt::Preferences preferences(home.filePath(QStringLiteral("temporia.conf")));
        const QString file = home.filePath(QStringLiteral("days.txt"));
        write(file, bad);
        const auto backToEnglish = qScopeGuard([] { rt::chooseLanguage(QStringLiteral("en")); });
        for (const QString &language : rt::spokenLanguages().mid(1)) {
            rt::chooseLanguage(language);
            Stderr said;
            const OwnDays days(preferences);
            const QStringList lines = said.take();
            QCOMPARE(lines.size(), static_cast<qsizetype>(english.errors.size()));
            for (std::size_t i = 0; i < english.errors.size(); ++i) {
                const engine::HolidayParseError &e = english.errors[i];
                const QString &line = lines[static_cast<qsizetype>(i)];
                bool whole = !line.endsWith(QString::fromStdString(e.reason));
                for (const std::string &word : e.arguments)
                    whole = whole && line.contains(QString::fromStdString(word));
                QVERIFY2(whole, qPrintable(language + QStringLiteral(": ") + line));
            }
        }
    }

    // A file that cannot be read: one line, once; the days read before stay
    // until it can be read again.
    void unreadableSaidOnce()
    {
        QTemporaryDir home;
        testing::Doubles doubles;
        const rt::Preferences preferences(home.filePath(QStringLiteral("temporia.conf")));
        const QString file = home.filePath(QStringLiteral("days.txt"));
        write(file, "14 July: Mum's birthday (1975)\n");
        Stderr said;
        OwnDays days(preferences);
        days.follow();
        QSignalSpy problems(&days, &OwnDays::problemsFound);

        // Not a file (as a person might make a folder of that name).
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("days.txt")));
        settle(doubles.clock);
        const QStringList lines = said.take();
        QCOMPARE(lines, QStringList(QStringLiteral("temporia: %1: cannot be read: it is not a file").arg(file)));
        QCOMPARE(problems.count(), 1);
        QCOMPARE(names(days), QStringList(QStringLiteral("Mum's birthday")));

        // Another change in the folder: nothing said again.
        write(home.filePath(QStringLiteral("notes.txt")), "x");
        settle(doubles.clock);
        QCOMPARE(said.take(), QStringList());
        QCOMPARE(problems.count(), 1);

        QVERIFY(QDir(home.path()).rmdir(QStringLiteral("days.txt")));
        write(file, "1 May: club\n");
        settle(doubles.clock);
        QCOMPARE(names(days), QStringList(QStringLiteral("club")));
        QCOMPARE(days.problems(), QString());
        QCOMPARE(said.take(), QStringList());
    }

    // The window: a bad line said once under the control with the focus, the
    // good days given to the grid; the grid's menu opens the file, or says
    // where to make it and makes nothing.
    void inTheWindow()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("days.txt"));
        write(file, "14 July: Mum's birthday (1975)\n1 Maz: x\n");
        testing::Doubles doubles;
        rt::Preferences preferences(home.filePath(QStringLiteral("temporia.conf")));
        rt::services().preferences = &preferences;
        Opened opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        const QStringList before = listing(home.path());
        Stderr said;
        {
            Form1 &f = testing::shownCalendar();
            QCOMPARE(names(f.ownDays()), QStringList(QStringLiteral("Mum's birthday")));
            QTRY_VERIFY(rt::Balloon::current() != nullptr);
            QVERIFY2(rt::Balloon::current()->text().contains(QStringLiteral("line 2: '1 Maz' is no day")),
                     qPrintable(rt::Balloon::current()->text()));
            QCOMPARE(rt::Balloon::current()->control(), QApplication::focusWidget());
            QCOMPARE(said.take().size(), 1);

            const auto editDays = [&] {
                QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                        f.text1[10]->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(f.text1[10], &event);
                QWidget *menu = QApplication::activePopupWidget();
                QVERIFY(qobject_cast<QMenu *>(menu));
                QTest::keyClick(menu, Qt::Key_E);
                QVERIFY(!QApplication::activePopupWidget());
            };
            editDays();
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
            QVERIFY(doubles.messages.shown.empty());
            QCOMPARE(listing(home.path()), before);

            QVERIFY(QFile::remove(file));
            const QStringList removed = listing(home.path());
            editDays();
            QCOMPARE(listing(home.path()), removed);
            QCOMPARE(opened.urls.size(), 1);
            QCOMPARE(doubles.messages.shown.size(), 1U);
            const QString told = doubles.messages.shown.front().text;
            QVERIFY2(told.contains(file) && told.contains(QStringLiteral("14 July: Mum's birthday (1975)")),
                     qPrintable(told));
            QVERIFY(!QFileInfo::exists(file));
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void yearsInTheName_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("name");
        QTest::newRow("before") << 1974 << QString();
        QTest::newRow("the year itself") << 1975 << QStringLiteral("Mum's birthday");
        QTest::newRow("one year") << 1976 << QStringLiteral("Mum's birthday, 1 year");
        QTest::newRow("51 years") << 2026 << QStringLiteral("Mum's birthday, 51 years");
    }
    // The name the window shows, with the years since.
    void yearsInTheName()
    {
        QFETCH(int, year);
        QFETCH(QString, name);
        const engine::HolidayRules rules = engine::parseOwnDays("14 July: Mum's birthday (1975)").rules;
        const engine::CalendarSystem gregorian = engine::CalendarSystem::gregorian();
        const std::vector<engine::Holiday> found =
            engine::holidaysBetween(rules, rules.country, gregorian.jdn({year, 1, 1}), gregorian.jdn({year, 12, 31}));
        QCOMPARE(found.empty() ? QString() : ownDayName(rules, found.front()), name);
    }

    void example_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : rt::spokenLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    // The example the window and the help show reads as it says, in every
    // language: its days stay English, its names are translated.
    void example()
    {
        QFETCH(QString, language);
        rt::chooseLanguage(language);
        const auto english = qScopeGuard([] { rt::chooseLanguage(QStringLiteral("en")); });
        const engine::ParsedHolidayRules parsed = engine::parseOwnDays(OwnDaysActions::example().toStdString());
        QVERIFY(parsed.errors.empty());
        QCOMPARE(parsed.rules.rules.size(), 3U);
        QCOMPARE(parsed.rules.rules.front().since, 1975);
        const engine::CalendarSystem gregorian = engine::CalendarSystem::gregorian();
        const std::vector<engine::Holiday> july = engine::holidaysBetween(
            parsed.rules, parsed.rules.country, gregorian.jdn({2026, 7, 14}), gregorian.jdn({2026, 7, 14}));
        QCOMPARE(july.size(), 1U);
        QVERIFY(ownDayName(parsed.rules, july.front()).contains(QStringLiteral(", 51 ")));

        // The help's longer example, too.
        QFile page(QStringLiteral(SITE_DIR "/") + rt::siteFolder() + QStringLiteral("calendar.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const qsizetype start = html.indexOf(QStringLiteral("<pre>"));
        const qsizetype end = html.indexOf(QStringLiteral("</pre>"), start);
        QVERIFY(start > 0 && end > start);
        const engine::ParsedHolidayRules help =
            engine::parseOwnDays(html.mid(start + 5, end - start - 5).toStdString());
        QVERIFY(help.errors.empty());
        QCOMPARE(help.rules.rules.size(), 6U);
    }
};

QTEST_MAIN(TestOwnDays)
#include "tst_owndays.moc"
