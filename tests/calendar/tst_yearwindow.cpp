// The year at a glance, through the keys and the mouse a person uses and what
// a screen reader is shown: Ctrl+Y and the grid's menu, the focus day moved
// through the year and across its ends, Enter and a double click showing the
// day in the calendar window, Escape, the wheel, the layout by the window's
// shape, the tooltips and descriptions of the grid's cells, printing, and
// the calendar system and language followed.
#include "calendar/form1.h"
#include "calendar/yearwindow.h"
#include "calendarcells.h"
#include "doubles.h"
#include "engine/reforms.h"
#include "help/helpwindow.h"
#include "language.h"
#include "shell/startup.h"
#include "webdouble.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

using engine::Date;

YearWindow *yearWindowOf(Form1 &f)
{
    return YearWindow::of(f);
}

// Ctrl+Y where the calendar's focus is; the year window it opens.
YearWindow *pressCtrlY(Form1 &f)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    return yearWindowOf(f);
}

QAccessibleInterface *accessibleOf(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The tables a screen reader finds in the window, by name, and how many days each holds.
QStringList tableNames(YearWindow *w, QList<int> *days = nullptr)
{
    QStringList names;
    QAccessibleInterface *window = accessibleOf(w);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *table = window->child(i);
        if (table->role() != QAccessible::Table)
            continue;
        names << table->text(QAccessible::Name);
        if (days)
            *days << table->childCount();
    }
    return names;
}

// The day a screen reader is told has the focus: "15 June 2026" from the
// cell's name and its table's.
QString focusedDay(YearWindow *w)
{
    QAccessibleInterface *day = accessibleOf(w)->focusChild();
    if (!day || !day->state().focused)
        return QStringLiteral("none");
    QString table = day->parent()->text(QAccessible::Name);
    return day->text(QAccessible::Name) + QLatin1Char(' ') + table;
}

QString said(const Date &d)
{
    static const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    return QStringLiteral("%1 %2 %3").arg(d.day).arg(months[d.month - 1]).arg(d.year);
}

const Date june15{2026, 6, 15}; // the doubles' today

// 20260131 as a date.
Date dateOf(int yyyymmdd)
{
    return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

} // namespace

class TestYearWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Made on the first Ctrl+Y, from any control, or from the grid's menu:
    // the year the grid shows, its months a table each named by month and
    // year, the focus on today in today's month; asked again, the same window.
    void opensOnTheYearShown_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("a cell") << "text1(9)" << false;
        QTest::newRow("a selector") << "monthc" << false;
        QTest::newRow("the button") << "go" << false;
        QTest::newRow("a cell that takes notes") << "text1(25)" << false;
        QTest::newRow("the grid's menu") << "text1(9)" << true;
    }
    void opensOnTheYearShown()
    {
        QFETCH(QString, control);
        QFETCH(bool, fromMenu);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        QVERIFY(!yearWindowOf(f));
        QVERIFY(QApplication::topLevelWidgets().count() > 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<YearWindow *>(w));
        auto *focus = f.client()->findChild<QWidget *>(control);
        QVERIFY(focus);
        focus->setFocus();
        YearWindow *w = nullptr;
        if (fromMenu) {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), focus->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(focus, &menuEvent);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *year = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("Yea&r at a glance"))
                    year = action;
            }
            QVERIFY(year);
            QCOMPARE(year->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
            year->trigger();
            menu->close();
            w = yearWindowOf(f);
        } else {
            w = pressCtrlY(f);
        }
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->year(), 2026);
        QCOMPARE(w->windowTitle(), QStringLiteral("2026 at a glance"));
        QList<int> days;
        QCOMPARE(tableNames(w, &days),
                 QStringList({"January 2026", "February 2026", "March 2026", "April 2026", "May 2026", "June 2026",
                              "July 2026", "August 2026", "September 2026", "October 2026", "November 2026",
                              "December 2026"}));
        QCOMPARE(days, QList<int>({31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
        QCOMPARE(focusedDay(w), said(june15));
        // Again: the one window, in front.
        f.window()->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()->window()));
        f.text1[3]->setFocus();
        QCOMPARE(pressCtrlY(f), w);
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget *top) { return qobject_cast<YearWindow *>(top) != nullptr; }),
                 1);
    }

    // The focus day through the year by key, across the months' and the
    // years' ends, the page showing the year it is in; Home and End, PageUp
    // and PageDown; the first and last days the calendar has stay put.
    void keysMoveTheFocusDay_data()
    {
        QTest::addColumn<int>("fromDate"); // yyyymmdd
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("toDate");
        const QString ours = QStringLiteral("temporia");
        QTest::newRow("Right over a month's end") << 20260131 << ours << QList<int>{Qt::Key_Right} << 20260201;
        QTest::newRow("Left over a month's start") << 20260301 << ours << QList<int>{Qt::Key_Left} << 20260228;
        QTest::newRow("Right over the year's end") << 20261231 << ours << QList<int>{Qt::Key_Right} << 20270101;
        QTest::newRow("Left into the year before") << 20270101 << ours << QList<int>{Qt::Key_Left} << 20261231;
        QTest::newRow("Down a week into the next year") << 20261228 << ours << QList<int>{Qt::Key_Down} << 20270104;
        QTest::newRow("Up a week, a leap February") << 20280303 << ours << QList<int>{Qt::Key_Up} << 20280225;
        QTest::newRow("Home") << 20260615 << ours << QList<int>{Qt::Key_Home} << 20260101;
        QTest::newRow("End") << 20260615 << ours << QList<int>{Qt::Key_End} << 20261231;
        QTest::newRow("PageDown") << 20260615 << ours << QList<int>{Qt::Key_PageDown} << 20270615;
        QTest::newRow("PageUp twice") << 20260615 << ours << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp} << 20240615;
        QTest::newRow("PageDown from 29 February") << 20280229 << ours << QList<int>{Qt::Key_PageDown} << 20290228;
        QTest::newRow("3200 has no 29 February")
            << 31960229 << ours << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown}
            << 32000228;
        QTest::newRow("the first day stays") << 101 << ours << QList<int>{Qt::Key_Left, Qt::Key_PageUp} << 101;
        QTest::newRow("the last day stays")
            << 99991231 << ours << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown} << 99991231;
        QTest::newRow("over the 1582 switch's gap")
            << 15821004 << QStringLiteral("1582") << QList<int>{Qt::Key_Right} << 15821015;
        QTest::newRow("a week back over the gap")
            << 15821015 << QStringLiteral("1582") << QList<int>{Qt::Key_Up} << 15820928;
    }
    void keysMoveTheFocusDay()
    {
        QFETCH(int, fromDate);
        QFETCH(QString, calendar);
        QFETCH(QList<int>, keys);
        QFETCH(int, toDate);
        const Date from = dateOf(fromDate);
        const Date to = dateOf(toDate);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseCalendar(calendar);
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->focusOn(from);
        QCOMPARE(w->focusDay(), from);
        for (const int key : keys)
            QTest::keyClick(w, static_cast<Qt::Key>(key));
        QCOMPARE(w->focusDay(), to);
        QCOMPARE(w->year(), to.year);
        QCOMPARE(focusedDay(w), said(to));
        QCOMPARE(tableNames(w).first(), QStringLiteral("January %1").arg(to.year));
        // Only the day with the focus is ringed on the page.
        int ringed = 0;
        for (const YearMonthSheet &month : w->page().months) {
            for (const YearDay &day : month.days)
                ringed += day.focused ? 1 : 0;
        }
        QCOMPARE(ringed, 1);
    }

    // Enter, or a double click on a day, shows it in the calendar window as
    // going to a typed date does: its month, the day framed and with the
    // focus; the calendar comes to the front, the year window stays open.
    void showsTheDayInTheCalendar_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("a double click") << true;
    }
    void showsTheDayInTheCalendar()
    {
        QFETCH(bool, doubleClick);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        const Date day{2027, 3, 14};
        if (doubleClick) {
            w->focusOn({2027, 1, 1});
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->dayRect(day).center());
        } else {
            w->focusOn(day);
            QTest::keyClick(w, Qt::Key_Return);
        }
        QCOMPARE(f.shownYear(), 2027);
        QCOMPARE(f.shownMonth(), 3);
        QCOMPARE(f.chosenDay(), std::optional<Date>(day));
        QVERIFY(QTest::qWaitForWindowActive(f.window()->window()));
        QCOMPARE(QApplication::focusWidget(), f.text1[static_cast<std::size_t>(f.cellOf(14))]);
        QVERIFY(w->isVisible());
        // The chosen day is marked in the year window too.
        int chosen = 0;
        for (const YearMonthSheet &month : w->page().months) {
            for (const YearDay &d2 : month.days)
                chosen += d2.chosen ? d2.day : 0;
        }
        QCOMPARE(chosen, 14);
    }

    // Escape closes the year window and nothing else; the wheel steps years,
    // towards the person the next ones, a notch at a time.
    void escapeAndTheWheel()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        QPointer<YearWindow> w = pressCtrlY(f);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        const auto wheel = [&](int delta) {
            const QPointF at = QPointF(w->rect().center());
            QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &event);
        };
        wheel(-120);
        QCOMPARE(w->year(), 2027);
        wheel(240);
        QCOMPARE(w->year(), 2025);
        wheel(60);
        QCOMPARE(w->year(), 2025);
        wheel(60);
        QCOMPARE(w->year(), 2024);
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QVERIFY(!yearWindowOf(f));
        QVERIFY(f.window()->isVisible());
        QCOMPARE(f.shownYear(), 2026);
    }

    // The calendar unloaded (its frame closed): the year window goes with
    // it at once, and a screen reader still holding one of its days reads
    // nothing of the calendar that is gone.
    void goesWithTheCalendar()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        QPointer<YearWindow> w = pressCtrlY(f);
        QVERIFY(w);
        QAccessibleInterface *day = accessibleOf(w)->child(5)->child(14);
        QVERIFY(day->text(QAccessible::Description).startsWith(QStringLiteral("Monday, 15 June 2026")));
        f.Unload();
        // The calendar's controls go with the next turn of the event loop, and the year window after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (w) {
            QVERIFY(!w->isVisible());
            QCOMPARE(day->text(QAccessible::Description), QString());
            QTest::keyClick(w, Qt::Key_Return);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!w);
    }

    // Four months across three rows in a wide window, three across four in
    // a tall one, six across two in a very wide one: the tables as a screen
    // reader finds them on the screen, the same size and evenly spaced.
    void layoutFollowsTheShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::newRow("wide") << QSize(1000, 700) << 4;
        QTest::newRow("tall") << QSize(700, 1000) << 3;
        QTest::newRow("very wide") << QSize(1600, 500) << 6;
    }
    void layoutFollowsTheShape()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w);
        w->resize(size);
        QAccessibleInterface *window = accessibleOf(w);
        QList<QRect> tables;
        for (int i = 0; i < 12; ++i)
            tables << window->child(i)->rect();
        int first = 0;
        while (first < 12 && tables[first].top() == tables[0].top())
            ++first;
        QCOMPARE(first, columns);
        // Evenly spaced, the same size, all in the window: a pixel's rounding aside.
        const QRect inside(w->mapToGlobal(QPoint(0, 0)), w->size());
        const double across = double(tables[columns - 1].left() - tables[0].left()) / (columns - 1);
        const int rows = 12 / columns;
        const double down = double(tables[11].top() - tables[0].top()) / (rows - 1);
        for (int i = 0; i < 12; ++i) {
            const int row = i / columns;
            const QString which = QStringLiteral("table %1 at %2,%3 %4x%5")
                                      .arg(i)
                                      .arg(tables[i].left())
                                      .arg(tables[i].top())
                                      .arg(tables[i].width())
                                      .arg(tables[i].height());
            QVERIFY2(qAbs(tables[i].width() - tables[0].width()) <= 1, qPrintable(which));
            QVERIFY2(qAbs(tables[i].height() - tables[0].height()) <= 1, qPrintable(which));
            QVERIFY2(inside.contains(tables[i]), qPrintable(which));
            QVERIFY2(qAbs(tables[i].left() - tables[0].left() - (i % columns) * across) <= 1, qPrintable(which));
            QVERIFY2(qAbs(tables[i].top() - tables[0].top() - row * down) <= 1, qPrintable(which));
        }
    }

    // Each day says what the grid's cell of that day says: its holidays,
    // then its date, the day of the year, its week and how far it is.
    void daysSayWhatTheGridSays()
    {
        testing::ProgramDoubles d;
        d.preferences.setHolidays(QStringLiteral("DE"));
        Form1 &f = testing::shownCalendar();
        f.showMonth(2026, 10);
        const int cell = f.cellOf(3);
        f.text1[static_cast<std::size_t>(cell)]->setFocus();
        const QString grid = QAccessible::queryAccessibleInterface(f.text1[static_cast<std::size_t>(cell)])
                                 ->text(QAccessible::Description);
        QVERIFY2(grid.startsWith(QStringLiteral("public holiday: German Unity Day; Saturday, 3 October 2026")),
                 qPrintable(grid));
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w);
        QCOMPARE(w->focusDay(), (Date{2026, 10, 1}));
        QCOMPARE(w->dayText({2026, 10, 3}), grid);
        // As a screen reader reads the table's cell.
        QAccessibleInterface *october = accessibleOf(w)->child(9);
        QCOMPARE(october->child(2)->text(QAccessible::Name), QStringLiteral("3"));
        QCOMPARE(october->child(2)->text(QAccessible::Description), grid);
        // The holiday marked on the page, the next day not.
        const YearMonthSheet &sheet = w->page().months[9];
        const auto dayOf = [&](int day) {
            return *std::find_if(sheet.days.begin(), sheet.days.end(),
                                 [day](const YearDay &y) { return y.day == day; });
        };
        QVERIFY(dayOf(3).dayOff);
        QVERIFY(!dayOf(4).dayOff);
    }

    // The moon and the seasons and a second calendar's month starts, while
    // the grid shows them: on the page, drawn in the cell (a symbol in the
    // top left corner, the month's name at the bottom, against a day with
    // neither), and said in the grid's words. January 2026 in UT: a new moon
    // on the 18th at 19:52, the 19th the 1st of Shevat 5786.
    void marksTheSkyAndTheSecondCalendar_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("sky");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("words");
        QTest::newRow("new moon") << true << 18 << int(YearSky::NewMoon) << QString()
                                  << QStringLiteral("New moon at 19:52; Sunday, 18 January 2026");
        QTest::newRow("a Hebrew month begins")
            << true << 19 << int(YearSky::None) << QStringLiteral("Shevat") << QStringLiteral("Hebrew: 1 Shevat 5786");
        QTest::newRow("neither shown") << false << 18 << int(YearSky::None) << QString() << QString();
    }
    void marksTheSkyAndTheSecondCalendar()
    {
        QFETCH(bool, shown);
        QFETCH(int, day);
        QFETCH(int, sky);
        QFETCH(QString, month);
        QFETCH(QString, words);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        const auto back = qScopeGuard([&] { qputenv("TZ", zone); });
        testing::ProgramDoubles d;
        d.preferences.setHolidays(QStringLiteral("none"));
        d.preferences.setSky(shown);
        d.preferences.setSecondCalendar(shown ? QStringLiteral("hebrew") : QString());
        Form1 &f = testing::shownCalendar();
        f.showMonth(2026, 1);
        const int cell = f.cellOf(day);
        f.text1[static_cast<std::size_t>(cell)]->setFocus();
        const QString grid = QAccessible::queryAccessibleInterface(f.text1[static_cast<std::size_t>(cell)])
                                 ->text(QAccessible::Description);
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        const YearMonthSheet &january = w->page().months[0];
        const auto dayOf = [&](int n) {
            return *std::find_if(january.days.begin(), january.days.end(),
                                 [n](const YearDay &y) { return y.day == n; });
        };
        QCOMPARE(int(dayOf(day).sky), sky);
        QCOMPARE(dayOf(day).secondMonth, month);
        // The phases are named in the tooltips, not listed under the months.
        QVERIFY2(w->page().legend.isEmpty(), qPrintable(w->page().legend.join(QLatin1Char('|'))));
        QCOMPARE(w->dayText({2026, 1, day}), grid);
        QVERIFY2(grid.contains(words), qPrintable(grid));
        QCOMPARE(grid.contains(QStringLiteral("moon at")) || grid.contains(QStringLiteral("Hebrew")), shown);

        // Ink in the symbol's corner and the name's strip, against the 20th,
        // which has neither.
        w->resize(1000, 700);
        const QImage image = w->grab().toImage();
        const auto darkIn = [&](int n, bool top) {
            const QRect r = w->dayRect({2026, 1, n});
            const QRect part = top ? QRect(r.left(), r.top(), r.width() / 4, r.height() / 3)
                                   : QRect(r.left(), r.bottom() - r.height() / 4, r.width(), r.height() / 4);
            int dark = 0;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    dark += qGray(image.pixel(QPoint(x, y) * image.devicePixelRatio())) < 160 ? 1 : 0;
            }
            return dark;
        };
        QCOMPARE(darkIn(day, true) > darkIn(20, true) + 3, sky != int(YearSky::None));
        QCOMPARE(darkIn(day, false) > darkIn(20, false) + 3, !month.isEmpty());
    }

    // F1 in the year window opens the help on it in the calendar's help
    // window; the year window stays.
    void f1OpensTheHelpOnIt()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F1);
        HelpWindow *help = HelpWindow::of(f.window());
        QVERIFY(help);
        QCOMPARE(help->page(), QStringLiteral("calendar.html#year"));
        QVERIFY(YearWindow::of(f));
    }

    // The calendar system of the window, followed while the year window is
    // open: October 1582 has 21 days under the switch of 1582.
    void followsTheCalendarSystem()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.showMonth(1582, 10);
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w);
        QList<int> days;
        tableNames(w, &days);
        QCOMPARE(days[9], 31);
        f.chooseCalendar(QStringLiteral("1582"));
        days.clear();
        tableNames(w, &days);
        QCOMPARE(days[9], 21);
    }

    // The language the windows speak names the months' tables.
    void speaksTheLanguage()
    {
        testing::ProgramDoubles d;
        rt::chooseLanguage(QStringLiteral("de"));
        const auto english = qScopeGuard([] { rt::chooseLanguage(QStringLiteral("en")); });
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w);
        QCOMPARE(tableNames(w).mid(0, 3), QStringList({"Januar 2026", "Februar 2026", "März 2026"}));
        QCOMPARE(w->page().weekdays.front(), QStringLiteral("Mo"));
    }

    // Ctrl+P prints the year on one page, its text real text.
    void printsTheYear()
    {
        testing::ProgramDoubles d;
        QTemporaryDir folder;
        d.printing.file = folder.filePath(QStringLiteral("year.pdf"));
        Form1 &f = testing::shownCalendar();
        f.text1[9]->setFocus();
        YearWindow *w = pressCtrlY(f);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(d.printing.setUps, 1);
        QProcess text;
        text.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-raw"), d.printing.file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(words.startsWith(QStringLiteral("2026\n")));
        for (const char *month : {"January", "June", "December"})
            QVERIFY2(words.contains(QLatin1String(month)), month);
        QCOMPARE(words.count(QLatin1Char('\f')), 1);
    }

    // --year opens it at the start, on the year the command line named.
    void opensAtTheStart()
    {
        testing::ProgramDoubles d;
        StartOptions options;
        options.year = 1789;
        options.month = 7;
        options.splash = false;
        options.yearWindow = true;
        startWindows(options);
        Form1 &f = rt::form<Form1>();
        YearWindow *w = yearWindowOf(f);
        QVERIFY(w);
        QCOMPARE(w->year(), 1789);
        QCOMPARE(f.shownMonth(), 7);
    }
};

QTEST_MAIN(TestYearWindow)
#include "tst_yearwindow.moc"
