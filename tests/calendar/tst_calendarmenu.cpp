// The calendar system chosen from the grid's menu, through the keys a person
// presses: the month of a switch with its gap, steps across it, a date in
// the gap refused, the day's Old Style date, the caption, and the choice
// remembered; a typed switch date.
#include "balloon.h"
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendarcells.h"
#include "doubles.h"
#include "webdouble.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// The grid's menu on a cell, as the Menu key opens it.
QMenu *openMenu(QWidget *cell)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Menu key, then the access keys down the submenus ("L" for Calendar).
void choose(Form1 &f, const QList<Qt::Key> &keys)
{
    QMenu *menu = openMenu(f.text1[10]);
    QVERIFY(menu);
    for (Qt::Key key : keys) {
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, key);
    }
    QVERIFY(!QApplication::activePopupWidget());
}

QStringList cellTexts(const Form1 &f)
{
    QStringList out;
    for (const rt::TextBox *cell : f.text1)
        out << cell->Text();
    return out;
}

// 42 cells: `before` blanks, then the days given, then blanks.
QStringList expected(int before, const QList<int> &days)
{
    QStringList out(before);
    for (int day : days)
        out << QString::number(day);
    while (out.size() < 42)
        out << QString();
    return out;
}

QList<int> daysFrom(int first, int last)
{
    QList<int> days;
    for (int d = first; d <= last; ++d)
        days << d;
    return days;
}

QString focusedText()
{
    auto *cell = qobject_cast<rt::TextBox *>(QApplication::focusWidget());
    return cell ? cell->Text() : QStringLiteral("no cell");
}

} // namespace

class TestCalendarMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Each choice of the menu: the month that shows it, in the same 42
    // cells; the caption names the calendar, and the choice is remembered.
    void choicesShowTheirMonths_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("remembered");
        // Julian Monday 1 October 1582 to Thursday 4, then Gregorian Friday 15.
        QTest::newRow("1582") << QList<Qt::Key>{Qt::Key_L, Qt::Key_O} << 1582 << 10
                              << expected(0, daysFrom(1, 4) + daysFrom(15, 31))
                              << "TEMPORIA \u2014 Gregorian from 15 October 1582"
                              << "1582";
        // Tuesday 1 and Wednesday 2 September 1752, then Thursday 14.
        QTest::newRow("1752") << QList<Qt::Key>{Qt::Key_L, Qt::Key_P} << 1752 << 9
                              << expected(1, daysFrom(1, 2) + daysFrom(14, 30))
                              << "TEMPORIA \u2014 Gregorian from 14 September 1752"
                              << "1752";
        // The Julian 1 June 2026 was a Sunday.
        QTest::newRow("Julian") << QList<Qt::Key>{Qt::Key_L, Qt::Key_J} << 2026 << 6 << expected(6, daysFrom(1, 30))
                                << "TEMPORIA \u2014 Julian"
                                << "julian";
        // The Gregorian 1 March 3200 is a Wednesday, a day after this
        // program's own calendar has it (a Tuesday in the second column).
        QTest::newRow("Gregorian") << QList<Qt::Key>{Qt::Key_L, Qt::Key_G} << 3200 << 3 << expected(2, daysFrom(1, 31))
                                   << "TEMPORIA \u2014 Gregorian"
                                   << "gregorian";
    }
    void choicesShowTheirMonths()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QStringList, cells);
        QFETCH(QString, caption);
        QFETCH(QString, remembered);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA"));
        choose(f, keys);
        f.showMonth(year, month);
        QCOMPARE(cellTexts(f), cells);
        QCOMPARE(f.Caption(), caption);
        QCOMPARE(d.preferences.calendar(), remembered);

        // And back to the program's own calendar: the designed window.
        choose(f, {Qt::Key_L, Qt::Key_T});
        QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA"));
        QCOMPARE(d.preferences.calendar(), QStringLiteral("temporia"));
    }

    // Keys step over the gap as over any night: Right from Thursday 4
    // October 1582 is Friday 15, and a week before that Friday is Friday
    // 28 September; a month on from there is October, gap and all.
    void stepsAcrossTheSwitch()
    {
        testing::ProgramDoubles d;
        d.preferences.setCalendarForThisRun(QStringLiteral("1582"));
        Form1 &f = testing::shownCalendar();
        f.chooseDay({1582, 10, 4});
        QCOMPARE(focusedText(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusedText(), QStringLiteral("15"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(f.shownMonth(), 9);
        QCOMPARE(focusedText(), QStringLiteral("28"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(f.shownMonth(), 10);
        QCOMPARE(cellTexts(f), expected(0, daysFrom(1, 4) + daysFrom(15, 31)));
    }

    // A date inside the gap is no date: the reason where the person looks,
    // and nothing else changes. The day's text gives the other calendar's date.
    void theGapAndTheOldStyle()
    {
        testing::ProgramDoubles d;
        d.preferences.setCalendarForThisRun(QStringLiteral("1582"));
        Form1 &f = testing::shownCalendar();
        f.chooseDay({1582, 10, 15});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10 October 1582"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(rt::Balloon::current());
        QCOMPARE(rt::Balloon::current()->text(), QStringLiteral("\u201C10 October 1582\u201D is not a date in this "
                                                                "calendar: 4 October was followed by 15 October"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.shownMonth(), 10);
        QCOMPARE(focusedText(), QStringLiteral("15"));

        auto *facts = f.client()->findChild<DayFacts *>();
        QVERIFY(facts);
        QVERIFY2(facts->cellText(4).contains(QStringLiteral("; Julian: 5 October 1582; JDN 2299161")),
                 qPrintable(facts->cellText(4)));
        QVERIFY2(facts->cellText(3).contains(QStringLiteral("; Gregorian: 14 October 1582; JDN 2299160")),
                 qPrintable(facts->cellText(3)));
    }

    // The remembered choice opens the window on today's month in that
    // calendar (the Gregorian 15 June 2026 is the Julian 2 June); a name
    // that is none leaves the program's own calendar.
    void theRememberedChoice_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("today");
        QTest::newRow("a country") << "gb"
                                   << "TEMPORIA \u2014 Gregorian from 14 September 1752 (GB)"
                                   << "15";
        QTest::newRow("Julian") << "julian"
                                << "TEMPORIA \u2014 Julian"
                                << "2";
        QTest::newRow("nonsense") << "fortnightly"
                                  << "TEMPORIA"
                                  << "15";
    }
    void theRememberedChoice()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, caption);
        QFETCH(QString, today);
        testing::ProgramDoubles d;
        d.preferences.setCalendarForThisRun(remembered);
        Form1 &f = testing::shownCalendar();
        QCOMPARE(f.Caption(), caption);
        QCOMPARE(f.shownMonth(), 6);
        const auto marked = std::find_if(f.text1.begin(), f.text1.end(), [](auto *c) { return c->isMarked(); });
        QVERIFY(marked != f.text1.end());
        QCOMPARE((*marked)->Text(), today);
    }

    // "Switch date...": a text that is no switch date is refused in the
    // dialog with the reason; a good one is chosen.
    void aTypedSwitchDate()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        QStringList asked;
        int answers = 0;
        std::function<void()> answer = [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, answer);
                return;
            }
            asked << dialog->labelText().section(QLatin1Char('\n'), 0, 0);
            dialog->setTextValue(answers++ == 0 ? QStringLiteral("1918-02-30") : QStringLiteral("1918-02-14"));
            dialog->accept();
            if (answers < 2)
                QTimer::singleShot(10, answer);
        };
        QTimer::singleShot(10, answer);
        choose(f, {Qt::Key_L, Qt::Key_S});
        QTRY_COMPARE(answers, 2);
        QVERIFY2(asked.value(1).startsWith(QStringLiteral("\u201C1918-02-30\u201D is no switch date")),
                 qPrintable(asked.join(QLatin1Char('|'))));
        QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA \u2014 Gregorian from 14 February 1918"));
        QCOMPARE(d.preferences.calendar(), QStringLiteral("1918-02-14"));
        f.showMonth(1918, 2);
        // Julian Friday 1 to Wednesday 13 February stand no more: the
        // month starts on Thursday 14 (the Julian 1 February).
        QCOMPARE(cellTexts(f), expected(3, daysFrom(14, 28)));
    }
};

QTEST_MAIN(TestCalendarMenu)
#include "tst_calendarmenu.moc"
