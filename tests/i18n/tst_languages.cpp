// The windows in each language the program speaks: every text a control
// shows fits the room the window gives it; the month and weekday names are
// the language's own (checked against Python's babel, an independent copy of
// CLDR); a date typed as the language writes it goes to its day; the help
// pages come in the language.
#include "about/frmabout.h"
#include "browser/frmbrowser.h"
#include "calendar/calendarnames.h"
#include "calendar/dateinput.h"
#include "calendar/form1.h"
#include "calendar/monthsheet.h"
#include "calendarcells.h"
#include "doubles.h"
#include "engine/monthtext.h"
#include "help/helpwindow.h"
#include "language.h"
#include "shell/frmsplash.h"
#include "sysinfowindow.h"
#include "webdouble.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBrowser>

namespace {

// Chooses a language for the length of a scope, English after it.
struct Speaking {
    explicit Speaking(const QString &code) { rt::chooseLanguage(code); }
    ~Speaking() { rt::chooseLanguage(QStringLiteral("en")); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

void addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : rt::spokenLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

QString shownText(QString text)
{
    // "&Address:" shows "Address:"; "&&" would show one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a label's text is drawn, in its parent's coordinates: a label that
// grows to its text, or is wider than it, is judged by its ink.
QRect inkOf(const QLabel *label)
{
    const QRect room = label->contentsRect();
    QSize size;
    if (label->wordWrap()) {
        // As wide as the text where it takes one line, else the whole width.
        const int oneLine = label->fontMetrics().horizontalAdvance(shownText(label->text()));
        size = QSize(std::min(oneLine, room.width()), label->heightForWidth(label->width()));
    } else {
        int width = 0;
        const QStringList lines = shownText(label->text()).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            width = std::max(width, label->fontMetrics().horizontalAdvance(line));
        size = QSize(width, label->fontMetrics().height() * static_cast<int>(lines.size()));
    }
    const QRect ink = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
    return ink.translated(label->pos());
}

// The designed English windows leave a text a pixel or two more than its
// room here and there ("September" in the month selector, the About
// window's wrapped names): as much is allowed in every language.
constexpr int slack = 2;

// Overlaps of more than a pixel: neighbouring headers share their borders.
bool overlaps(const QRect &a, const QRect &b)
{
    const QRect both = a & b;
    return both.width() > 1 && both.height() > 1;
}

// What does not fit in `top`, one line each: a text wider than its control,
// a wrapped text taller than it, a text that runs into another or out of its
// window, a selector's item wider than its field, a button's caption wider
// than the button's label area.
QStringList crowded(QWidget *top)
{
    QStringList problems;
    const auto name = [](const QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const auto tooWide = [&](const QWidget *w, const QString &text, int needed, int room) {
        if (needed > room + slack)
            problems << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(name(w), text).arg(needed).arg(room);
    };
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || w->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            const QString text = shownText(label->text());
            const QRect ink = inkOf(label);
            if (!label->geometry().marginsAdded({slack, slack, slack, slack}).contains(ink))
                problems << QStringLiteral("%1: \"%2\" drawn at %3,%4 %5x%6, outside the label")
                                .arg(name(w), text)
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height());
            if (!label->parentWidget()->rect().contains(ink))
                problems << QStringLiteral("%1: \"%2\" leaves its window").arg(name(w), text);
            for (QObject *sibling : label->parentWidget()->children()) {
                auto *other = qobject_cast<QLabel *>(sibling);
                if (other && other != label && other->isVisibleTo(top) && !other->text().isEmpty()
                    && overlaps(ink, inkOf(other)))
                    problems
                        << QStringLiteral("%1: \"%2\" runs into \"%3\"").arg(name(w), text, shownText(other->text()));
            }
        } else if (auto *button = qobject_cast<QPushButton *>(w); button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString text = shownText(button->text());
            tooWide(button, text, button->fontMetrics().horizontalAdvance(text), room.width());
        } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit() && combo->count() > 0) {
            const QLineEdit *edit = combo->lineEdit();
            const QMargins margins = edit->textMargins();
            const int room =
                edit->contentsRect().width() - margins.left() - margins.right() - 4; // the edit's own 2 px a side
            for (int i = 0; i < combo->count(); ++i)
                tooWide(combo, combo->itemText(i), combo->fontMetrics().horizontalAdvance(combo->itemText(i)), room);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->placeholderText().isEmpty()) {
            tooWide(edit, edit->placeholderText(), edit->fontMetrics().horizontalAdvance(edit->placeholderText()),
                    edit->contentsRect().width() - 4);
        }
    }
    return problems;
}

// What is wrong with the access keys of `menu`'s items, one line each: an
// item without one, one that is not a letter, two items with the same.
QStringList accessKeyProblems(const QMenu &menu)
{
    QStringList problems;
    QHash<QString, QString> taken;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        QString key;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) != QLatin1Char('&')) {
                key = text.at(i + 1).toCaseFolded();
                break;
            }
            ++i; // "&&" shows one "&"
        }
        if (key.isEmpty())
            problems << QStringLiteral("\"%1\": no access key").arg(text);
        else if (!key.at(0).isLetter())
            problems << QStringLiteral("\"%1\": \"%2\" is no letter").arg(text, key);
        else if (taken.contains(key))
            problems << QStringLiteral("\"%1\" and \"%2\" share \"%3\"").arg(taken.value(key), text, key);
        taken.insert(key, text);
    }
    return problems;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // As the program runs: in its own style and fonts.
    void initTestCase()
    {
        rt::installStyle();
        rt::installFonts();
    }

    // The system's languages as Qt lists them, the first the program speaks.
    void languageFollowsTheSystem_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the system's") << QString() << QStringList{"de-DE", "de", "en-US"} << "de";
        QTest::newRow("a region's variant") << QString() << QStringList{"pt-BR"} << "pt";
        QTest::newRow("the first spoken of several") << QString() << QStringList{"nl-NL", "fr-BE", "de"} << "fr";
        QTest::newRow("English before the others") << QString() << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("none spoken") << QString() << QStringList{"nl", "ja"} << "en";
        QTest::newRow("C") << QString() << QStringList{"C"} << "en";
        QTest::newRow("--lang first") << "it" << QStringList{"de"} << "it";
        QTest::newRow("--lang with a region") << "es_MX" << QStringList{"de"} << "es";
        QTest::newRow("--lang not spoken") << "nl" << QStringList{"de"} << "en";
    }
    void languageFollowsTheSystem()
    {
        QFETCH(QString, requested);
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(rt::pickLanguage(requested, preferred), chosen);
    }

    void textsFitTheirRoom_data() { addLanguages(); }
    void textsFitTheirRoom()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        testing::ProgramDoubles d;
        d.date.date = QDate(2026, 9, 15); // September: the longest month name in most languages
        QStringList problems;
        const auto check = [&](const QString &window, QWidget *top) {
            for (const QString &problem : crowded(top))
                problems << window + QStringLiteral(": ") + problem;
        };

        Form1 &calendar = testing::shownCalendar();
        check(QStringLiteral("calendar"), calendar.client());
        calendar.showWeekNumbers(true);
        check(QStringLiteral("calendar with week numbers"), calendar.client());
        QTest::keyClick(calendar.monthc, Qt::Key_G, Qt::ControlModifier);
        QWidget *panel = nullptr;
        QTRY_VERIFY((panel = QApplication::activePopupWidget()) != nullptr);
        check(QStringLiteral("go to date"), panel);
        panel->hide();
        HelpWindow &help = HelpWindow::open(calendar.window(), QStringLiteral("index.html"));
        check(QStringLiteral("help"), &help);
        rt::Forms::destroyAll();

        rt::form<frmSplash>().setVisible(true);
        check(QStringLiteral("splash"), rt::form<frmSplash>().client());
        rt::form<frmAbout>().setVisible(true);
        check(QStringLiteral("about"), rt::form<frmAbout>().client());
        rt::form<frmBrowser>().setVisible(true);
        check(QStringLiteral("browser"), rt::form<frmBrowser>().client());
        sysinfo::SysInfoWindow sysinfo(sysinfo::gatherFacts());
        sysinfo.show();
        check(QStringLiteral("system information"), &sysinfo);

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The names the windows, the tooltips and the printed page use, against
    // babel's CLDR (tests/i18n/cldrnames.py).
    void namesAreTheLanguagesOwn()
    {
        QJsonObject all;
        for (const QString &language : rt::spokenLanguages()) {
            if (language == QLatin1String("en"))
                continue; // the designed names
            const Speaking speaking(language);
            QJsonArray months;
            for (const QString &month : calendarnames::selectorMonths())
                months << month;
            QJsonArray headers;
            QJsonArray weekdays;
            for (int weekday = 1; weekday <= 7; ++weekday) {
                headers << calendarnames::weekdayHeader(weekday);
                weekdays << calendarnames::weekdayName(weekday);
            }
            QJsonArray dates;
            for (int month = 1; month <= 12; ++month)
                dates << calendarnames::dayTitle({2026, month, 11});
            all[language] = QJsonObject{{QStringLiteral("locale"), rt::languageLocale().name()},
                                        {QStringLiteral("months"), months},
                                        {QStringLiteral("headers"), headers},
                                        {QStringLiteral("weekdays"), weekdays},
                                        {QStringLiteral("dates"), dates},
                                        {QStringLiteral("title"), calendarnames::monthTitle(1900, 2)}};
        }
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(CLDRNAMES_PY)});
        QVERIFY(python.waitForStarted());
        python.write(QJsonDocument(all).toJson());
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardOutput() + python.readAllStandardError());
    }

    // A date typed as the language writes it goes to its day, a month to its month.
    void datesTypedInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("day");
        QTest::newRow("de") << "de"
                            << "14. Juli 1789" << QDate(1789, 7, 14);
        QTest::newRow("de, short") << "de"
                                   << "3. Mär 2024" << QDate(2024, 3, 3);
        QTest::newRow("fr") << "fr"
                            << "14 juillet 1789" << QDate(1789, 7, 14);
        QTest::newRow("fr, abbreviated") << "fr"
                                         << "1 févr. 1900" << QDate(1900, 2, 1);
        QTest::newRow("es") << "es"
                            << "14 de julio de 1789" << QDate(1789, 7, 14);
        QTest::newRow("es, without de") << "es"
                                        << "12 octubre 1492" << QDate(1492, 10, 12);
        QTest::newRow("it") << "it"
                            << "14 luglio 1789" << QDate(1789, 7, 14);
        QTest::newRow("pt") << "pt"
                            << "14 de julho de 1789" << QDate(1789, 7, 14);
        QTest::newRow("pt, numbers") << "pt"
                                     << "22/4/1500" << QDate(1500, 4, 22);
    }
    void datesTypedInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QDate, day);
        const Speaking speaking(language);
        testing::ProgramDoubles d;
        Form1 &calendar = testing::shownCalendar();
        QTest::keyClick(calendar.monthc, Qt::Key_G, Qt::ControlModifier);
        QLineEdit *field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) != nullptr);
        field->insert(typed); // as typed: non-ASCII letters included
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(d.messages.beeps, 0);
        const std::optional<engine::Date> chosen = calendar.chosenDay();
        QVERIFY(chosen.has_value());
        QCOMPARE(QDate(chosen->year, chosen->month, chosen->day), day);
        // The selector shows the month in the language.
        QCOMPARE(calendar.monthc->currentText(), calendarnames::selectorMonths().at(day.month() - 1));
    }

    // A copied month: its title and weekdays in the language, the weeks as
    // the text calendar lays them out; the table's header the same.
    void copiedMonthInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("monday");
        QTest::newRow("en") << "en"
                            << "   February 1900\nMo Tu We Th Fr Sa Su"
                            << "Monday";
        QTest::newRow("de") << "de"
                            << "    Februar 1900\nMo Di Mi Do Fr Sa So"
                            << "Montag";
        QTest::newRow("fr") << "fr"
                            << "    Février 1900\nLu Ma Me Je Ve Sa Di"
                            << "Lundi";
        QTest::newRow("es") << "es"
                            << "  Febrero de 1900\nLu Ma Mi Ju Vi Sá Do"
                            << "Lunes";
        QTest::newRow("it") << "it"
                            << "   Febbraio 1900\nLu Ma Me Gi Ve Sa Do"
                            << "Lunedì";
        QTest::newRow("pt") << "pt"
                            << " Fevereiro de 1900\nSe Te Qu Qu Se Sá Do"
                            << "Segunda-feira";
    }
    void copiedMonthInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, head);
        QFETCH(QString, monday);
        const Speaking speaking(language);
        const QString text = monthPlainText(1900, 2);
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 1), head);
        QCOMPARE(text.section(QLatin1Char('\n'), 2),
                 QString::fromStdString(engine::monthText(1900, 2)).section(QLatin1Char('\n'), 2));
        QVERIFY(monthHtml(1900, 2).contains(QStringLiteral("<th>%1</th>").arg(monday)));
        // With the week numbers, their header before the weekdays, the title over the days.
        const QString weeks = monthPlainText(1900, 2, true);
        QCOMPARE(weeks.section(QLatin1Char('\n'), 1, 1).mid(3), head.section(QLatin1Char('\n'), 1));
        QCOMPARE(weeks.section(QLatin1Char('\n'), 0, 0), QStringLiteral("   ") + head.section(QLatin1Char('\n'), 0, 0));
    }

    // Every item of the grid's menu and of its Calendar, Second calendar and
    // Holidays submenus is reached by a letter of its own.
    void menusHaveAccessKeys_data() { addLanguages(); }
    void menusHaveAccessKeys()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        testing::ProgramDoubles d;
        Form1 &calendar = testing::shownCalendar();
        calendar.showMonth(1900, 2);
        // A Friday's cell takes notes: its menu has the editing items too.
        QWidget *cell = calendar.text1[25];
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cell, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The submenus: the calendar systems, the second calendars, then the holidays.
        QList<QMenu *> submenus;
        for (const QAction *action : menu->actions()) {
            if (action->menu())
                submenus << action->menu();
        }
        QCOMPARE(submenus.size(), 3);
        QVERIFY(menu->actions().size() >= 14);
        QStringList problems = accessKeyProblems(*menu);
        for (QMenu *submenu : submenus) {
            submenu->popup(menu->geometry().topRight()); // fills it
            problems += accessKeyProblems(*submenu);
            submenu->close();
        }
        QVERIFY(submenus.first()->actions().size() >= 7);
        QVERIFY(submenus.last()->actions().size() >= 2);
        menu->close();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A typed date whose numbers name two days goes to the language's order,
    // and the note under the day says, in the language, which day it took.
    void aDateReadTwoWaysIsToldInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::newRow("de") << "de"
                            << "gelesen als 1. Februar 2000";
        QTest::newRow("fr") << "fr"
                            << "compris comme le 1 février 2000";
        QTest::newRow("es") << "es"
                            << "entendido como 1 de febrero de 2000";
        QTest::newRow("it") << "it"
                            << "inteso come 1 febbraio 2000";
        QTest::newRow("pt") << "pt"
                            << "entendido como 1 de fevereiro de 2000";
    }
    void aDateReadTwoWaysIsToldInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        const Speaking speaking(language);
        testing::ProgramDoubles d;
        Form1 &calendar = testing::shownCalendar();
        QTest::keyClick(calendar.monthc, Qt::Key_G, Qt::ControlModifier);
        QLineEdit *field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) != nullptr);
        field->insert(QStringLiteral("01/02/2000"));
        QTest::keyClick(field, Qt::Key_Return);
        const std::optional<engine::Date> chosen = calendar.chosenDay();
        QVERIFY(chosen.has_value());
        QCOMPARE(QDate(chosen->year, chosen->month, chosen->day), QDate(2000, 2, 1));
        QVERIFY(rt::Balloon::current());
        QCOMPARE(rt::Balloon::current()->text(), note);
    }

    // A message about a typed date names the month in the language.
    void messagesNameTheMonthInTheLanguage()
    {
        const Speaking speaking(QStringLiteral("de"));
        const auto read = readDate(QStringLiteral("31.4.2026"), rt::languageLocale(), 2026, 1, 1);
        QCOMPARE(std::get<QString>(read), QStringLiteral("„31.4.2026“: Der April hat 30 Tage"));
    }

    // Each help page has its translation, and the help window shows it.
    void helpPagesInTheLanguage_data() { addLanguages(); }
    void helpPagesInTheLanguage()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        const QStringList pages = QDir(QStringLiteral(":/site")).entryList({QStringLiteral("*.html")});
        QVERIFY(pages.size() >= 4);
        testing::ProgramDoubles d;
        Form1 &calendar = testing::shownCalendar();
        for (const QString &page : pages) {
            HelpWindow &help = HelpWindow::open(calendar.window(), page);
            auto *view = help.findChild<QTextBrowser *>();
            QVERIFY(view);
            const QString expected = language == QLatin1String("en")
                                         ? QStringLiteral("qrc:/site/") + page
                                         : QStringLiteral("qrc:/site/%1/%2").arg(language, page);
            QCOMPARE(view->source().toString(), expected);
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
