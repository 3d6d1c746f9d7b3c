#include "form1.h"

#include "browser/frmbrowser.h"
#include "calendar/calendarmenu.h"
#include "calendar/calendarnames.h"
#include "calendar/dategoto.h"
#include "calendar/dayfacts.h"
#include "calendar/holidaymenu.h"
#include "calendar/monthactions.h"
#include "calendar/monthsteps.h"
#include "calendar/owndays.h"
#include "calendar/owndaysactions.h"
#include "calendar/weekcolumn.h"
#include "calendar/worlddates.h"
#include "calendar/yearactions.h"
#include "engine/calendar.h"
#include "engine/reforms.h"
#include "language.h"
#include "shell/mdiform1.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using rt::color;
using rt::twipsRect;
using namespace rt::colours;

namespace {

QStringList monthNames()
{
    return calendarnames::selectorMonths();
}

// "", "1" ... "31", made once so that a drawing allocates nothing.
const std::array<QString, 32> &dayTexts()
{
    static const std::array<QString, 32> texts = [] {
        std::array<QString, 32> t;
        for (int day = 0; day < 32; ++day) {
            const std::string_view text = engine::dayText(day);
            t[static_cast<std::size_t>(day)] = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        }
        return t;
    }();
    return texts;
}

// The titles over the selectors, month first.
QStringList selectorTitles()
{
    return {Form1::tr("MONTH", "the title over the month selector"),
            Form1::tr("MILLENIUM", "the title over the thousands digit of the year"),
            Form1::tr("CENTURY", "the title over the hundreds digit of the year"),
            Form1::tr("DECADE", "the title over the tens digit of the year"),
            Form1::tr("YEAR", "the title over the units digit of the year")};
}

QString goCaption()
{
    return Form1::tr("&Temporia", "the button that shows the chosen month");
}

QFont titleFont()
{
    return rt::font(QStringLiteral("Times New Roman"), 9.75, true);
}

} // namespace

Form1::Form1()
{
    // A fixed tool window without a control box: it has no close button of
    // its own and keeps the size of its grid.
    setBorderStyle(rt::BorderStyle::FixedToolWindow);
    setControlBox(false);
}

void Form1::prepareLoad()
{
    if (rt::isLoaded<Form1>())
        return;
    // The window's controls, built out of sight; the load puts them in their
    // window and runs Form_Load when the start-up order reaches it.
    rt::prepareForm<Form1>();
    rt::prepareText(titleFont(), selectorTitles().join(QLatin1Char(' ')));
    QString texts = QStringLiteral("TEMPORIA ") + goCaption().remove(QLatin1Char('&')) + QStringLiteral(" 0123456789");
    for (int weekday = 1; weekday <= 7; ++weekday)
        texts += QLatin1Char(' ') + calendarnames::weekdayHeader(weekday);
    for (const QString &month : monthNames())
        texts += QLatin1Char(' ') + month;
    rt::prepareText(QApplication::font(), texts);
}

rt::MdiForm *Form1::mdiFrame()
{
    return &rt::form<MDIForm1>();
}

void Form1::createControls()
{
    QWidget *w = client();
    setCaption(QStringLiteral("TEMPORIA"));
    setClientSize(m_clientWidth, m_clientHeight);
    // Near the frame's top-left corner, leaving the photograph in view.
    setPosition(900, 1395);

    const QFont titles = titleFont();
    auto title = [&](const QString &caption, int left, int top, int width, int height) {
        auto *label = new rt::Label(caption, w);
        label->setGeometry(twipsRect(left, top, width, height));
        label->setFont(titles);
        label->setAutoSize(true);
        return label;
    };
    const QStringList captions = selectorTitles();
    rt::Label *Label2 = title(captions[0], 240, 240, 705, 225);
    rt::Label *Label3 = title(captions[1], 1440, 240, 1050, 225);
    rt::Label *Label4 = title(captions[2], 2640, 240, 870, 225);
    rt::Label *Label5 = title(captions[3], 3720, 240, 750, 225);
    rt::Label *Label6 = title(captions[4], 4800, 240, 495, 225);

    // A screen reader names each selector by the title above it (some
    // systems read the label, others the accessible name) and then reads
    // what it holds.
    auto selector = [&](const QString &name, rt::Label *titleLabel, const QString &accessibleName,
                        const QString &description, int left, int width, int tabIndex, const QStringList &items) {
        auto *combo = new rt::ComboBox(w);
        combo->setObjectName(name);
        combo->setSlimDropDownButton(true);
        titleLabel->setBuddy(combo);
        combo->setAccessibleName(accessibleName);
        combo->setAccessibleDescription(description);
        combo->setGeometry(twipsRect(left, 480, width, 315));
        for (const QString &item : items)
            combo->AddItem(item);
        combo->setListIndex(-1); // empty until Form_Load fills it
        setTabIndex(combo, tabIndex);
        return combo;
    };
    const QStringList digits{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                             QStringLiteral("8"), QStringLiteral("9")};
    monthc = selector(QStringLiteral("monthc"), Label2, tr("Month"), tr("Month to show"), 120, 1095, 35, monthNames());
    // Months named longer than the designed ones ("Septiembre") get the room
    // beside the selector, before the thousands digit; English keeps its design.
    if (!rt::inEnglish()) {
        const QFontMetrics metrics(monthc->font());
        int widest = 0;
        for (const QString &month : monthNames())
            widest = std::max(widest, metrics.horizontalAdvance(month));
        const int designed = metrics.horizontalAdvance(QStringLiteral("September"));
        if (widest > designed)
            monthc->resize(std::min(monthc->width() + widest - designed, rt::px(1680 - 120 - 60)), monthc->height());
    }
    millenium = selector(QStringLiteral("millenium"), Label3, tr("Millenium"), tr("Thousands digit of the year"), 1680,
                         615, 36, digits);
    century = selector(QStringLiteral("century"), Label4, tr("Century"), tr("Hundreds digit of the year"), 2760, 615,
                       37, digits);
    decade =
        selector(QStringLiteral("decade"), Label5, tr("Decade"), tr("Tens digit of the year"), 3720, 615, 38, digits);
    yearc = selector(QStringLiteral("yearc"), Label6, tr("Year"), tr("Units digit of the year"), 4680, 615, 39, digits);

    // Neither default nor cancel button: Enter and Esc elsewhere leave it alone.
    go = new rt::CommandButton(goCaption(), w);
    go->setObjectName(QStringLiteral("go"));
    go->setGeometry(twipsRect(1920, 840, 855, 375));
    go->setAccessibleDescription(tr("Shows the chosen month in the grid"));
    setTabIndex(go, 40);
    on(go, &QPushButton::clicked, [this] { go_Click(); });

    // The header array's index is not its column: Label1(0) heads Sunday.
    // A screen reader says the weekday's whole name for the short caption.
    constexpr std::array<std::uint32_t, 7> headerColours{red, blue, blue, blue, blue, blue, darkBlue};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        const int weekday = i == 0 ? 7 : static_cast<int>(i); // 1 Monday ... 7 Sunday
        auto *label = new rt::Label(calendarnames::weekdayHeader(weekday), w);
        label->setAccessibleName(calendarnames::weekdayName(weekday));
        label->setGeometry(twipsRect(240 + 600 * (weekday - 1), 1320, 615, 375));
        label->setFixedSingleBorder();
        label->setBackColor(color(highlightedText));
        label->setForeColor(color(headerColours[i]));
        Label1[i] = label;
    }

    // Cell n: row n / 7, column n % 7 (Monday first); neighbours overlap by
    // 15 twips so that their borders meet. A screen reader says where a cell
    // stands ("Tuesday, row 1": the grid's row, the week of the year being
    // the week column's and the day's description's) and then the day it
    // shows; where stays the same for every month, so it is said here once,
    // not at each drawing.
    for (int n = 0; n < 42; ++n) {
        auto *cell = new rt::TextBox(w);
        cell->setObjectName(QStringLiteral("text1(%1)").arg(n));
        cell->setAccessibleName(tr("%1, row %2", "a day cell: the weekday of its column and the grid's row")
                                    .arg(calendarnames::weekdayName(n % 7 + 1))
                                    .arg(n / 7 + 1));
        cell->setGeometry(twipsRect(240 + 600 * (n % 7), 1680 + 480 * (n / 7), 615, 495));
        cell->setForeColor(color(n % 7 == 6 ? red : n == 5 ? darkBlue : blue));
        // The Friday cells of the last three rows take typing; the next drawing overwrites it.
        cell->setLocked(n != 25 && n != 32 && n != 39);
        cell->setFocusRing(true);
        setTabIndex(cell, n <= 34 ? n : n + 6);
        text1[static_cast<std::size_t>(n)] = cell;
    }

    // Copy, print and the grid's context menu; steps by key and wheel; going
    // to a typed date; the week numbers, shown as the person last chose.
    new MonthActions(*this);
    new MonthSteps(*this);
    new DateGoto(*this);
    new CalendarMenu(*this);
    useOwnDays();
    new HolidayMenu(*this);
    // The calendar system the person chose, if another than this program's.
    useCalendar(rt::services().preferences->calendar());
    // The holidays the person chose; read when the first month is drawn.
    m_holidays.choose(rt::services().preferences->holidays());
    m_holidays.showSky(rt::services().preferences->sky());
    // The second calendar the person chose, shown from the first drawing.
    m_second = engine::worldCalendarNamed(rt::services().preferences->secondCalendar().toStdString());
    m_islamicOffset = rt::services().preferences->islamicOffset();
    if (m_second)
        placeCells();
    m_weekColumn = new WeekColumn(*this);
    m_weekColumn->setShown(rt::services().preferences->weekNumbers());
    // What each day is, in its cell's tooltip and description.
    auto *facts = new DayFacts(*this);
    on(this, &Form1::drawn, [facts] { facts->update(); });
    // Ctrl+Y and the year at a glance, which follows the grid's drawings.
    auto *year = new YearActions(*this);
    on(this, &Form1::drawn, [year] { year->gridDrawn(); });

    // Today's mark follows the date: at midnight, and when the system's
    // date, time or time zone is set; and with it, how far each day is.
    on(new rt::DateWatch(this), &rt::DateWatch::dateMayHaveChanged, [this, facts] {
        m_today = rt::services().date->today();
        markToday();
        facts->update();
    });
}

void Form1::Form_Load()
{
    const QDate today = rt::services().date->today();
    // Today's month as the calendar shown names it: the system's date in
    // this program's calendar, the same day's in another the person chose.
    const engine::Date inCalendar = todayIn(today);
    const int Y = inCalendar.year;
    const int M = inCalendar.month;

    const QStringList months = monthNames();
    monthc->setText(months.at(M - 1));
    millenium->setText(QString::number(Y / 1000));
    century->setText(QString::number(Y / 100 % 10));
    decade->setListIndex(Y / 10 % 10);
    yearc->setListIndex(Y % 10);
    millenium->setListIndex(Y / 1000);
    century->setListIndex(Y / 100 % 10);
    monthc->setListIndex(M - 1);
    // As the button draws, with the date just read.
    draw(today);
}

QList<QWidget *> Form1::focusableControls() const
{
    QList<QWidget *> controls{monthc, millenium, century, decade, yearc, go};
    for (rt::TextBox *cell : text1)
        controls << cell;
    return controls;
}

QList<QWidget *> Form1::gridParts() const
{
    QList<QWidget *> parts;
    for (rt::TextBox *cell : text1)
        parts << cell;
    for (rt::Label *header : Label1)
        parts << header;
    return parts;
}

void Form1::showMonth(int year, int month)
{
    const engine::Selection s = engine::selectionOf(year, month);
    millenium->setListIndex(s.thousands);
    century->setListIndex(s.hundreds);
    decade->setListIndex(s.tens);
    yearc->setListIndex(s.units);
    monthc->setListIndex(s.month);
    go_Click();
}

void Form1::showDay(const engine::Date &day)
{
    m_focusDay = day.day;
    showMonth(day.year, day.month);
    m_focusDay = 0;
}

int Form1::focusedCell() const
{
    // The window's focus, whether the window is active or not: a wheel
    // turned over the grid of a window in the background moves it too.
    const QWidget *focus = client()->window()->focusWidget();
    const auto at = std::find(text1.begin(), text1.end(), focus);
    return at == text1.end() ? -1 : static_cast<int>(at - text1.begin());
}

int Form1::cellOnOrBefore(int day) const
{
    int cell = -1;
    for (; day > 0 && cell < 0; --day)
        cell = cellOf(day);
    return cell;
}

void Form1::widenBy(int twips)
{
    m_clientWidth += twips;
    setClientSize(m_clientWidth, m_clientHeight);
}

engine::Date Form1::today() const
{
    return todayIn(m_today.isValid() ? m_today : rt::services().date->today());
}

engine::Date Form1::todayIn(const QDate &today) const
{
    if (m_calendar.kind() == engine::CalendarSystem::Kind::Temporia)
        return {today.year(), today.month(), today.day()};
    // The same day, by its day number (QDate's Julian Day is the JDN).
    return m_calendar.dateOf(static_cast<engine::Jdn>(today.toJulianDay())).value_or(engine::Date{});
}

int Form1::cellOf(int day) const
{
    if (day <= 0)
        return -1;
    const auto at = std::find(m_cells.begin(), m_cells.end(), static_cast<engine::MonthCells::value_type>(day));
    return at == m_cells.end() ? -1 : static_cast<int>(at - m_cells.begin());
}

void Form1::useOwnDays()
{
    m_ownDays = new OwnDays(*rt::services().preferences, client());
    setOwnDays(m_ownDays->rules());
    on(m_ownDays, &OwnDays::changed, [this] { setOwnDays(m_ownDays->rules()); });
    auto *actions = new OwnDaysActions(*this, *m_ownDays);
    // The file is followed, and its errors said, once the window is there.
    whenFirstOnScreen([this, actions] {
        m_ownDays->follow();
        actions->sayProblems();
    });
}

bool Form1::useCalendar(const QString &name)
{
    const std::optional<engine::CalendarSystem> named = engine::calendarNamed(name.toStdString());
    if (!named) {
        if (!name.isEmpty())
            std::fprintf(stderr, "temporia: the calendar \"%s\" is not one this program knows; using its own\n",
                         qPrintable(name));
        m_calendar = engine::CalendarSystem::temporia();
        m_calendarName = QStringLiteral("temporia");
    } else {
        m_calendar = *named;
        m_calendarName = name;
    }
    showCaption();
    return named.has_value();
}

void Form1::showCaption()
{
    QString shown = CalendarMenu::captionOf(m_calendarName);
    if (!m_secondMonths.isEmpty())
        shown = shown.isEmpty() ? m_secondMonths
                                : tr("%1 \u2014 %2", "the caption: the calendar system shown, the second calendar's "
                                                     "months")
                                      .arg(shown, m_secondMonths);
    setCaption(shown.isEmpty() ? QStringLiteral("TEMPORIA")
                               : tr("TEMPORIA \u2014 %1", "the caption with the calendar system shown").arg(shown));
}

void Form1::chooseSecondCalendar(std::optional<engine::WorldCalendar> calendar, int islamicOffset)
{
    islamicOffset = std::clamp(islamicOffset, -worlddates::maxIslamicOffset, worlddates::maxIslamicOffset);
    rt::services().preferences->setSecondCalendar(
        calendar ? QString::fromLatin1(engine::worldKey(*calendar).data(),
                                       static_cast<qsizetype>(engine::worldKey(*calendar).size()))
                 : QString());
    rt::services().preferences->setIslamicOffset(islamicOffset);
    const bool moved = calendar.has_value() != m_second.has_value();
    m_second = calendar;
    m_islamicOffset = islamicOffset;
    if (moved)
        placeCells();
    if (m_shownMonth == 0)
        return;
    markSecondDates();
    emit drawn();
}

void Form1::placeCells()
{
    // While there is a second calendar the cells are taller by the date's
    // strip, and wider, so that a month's name fits beside its first day
    // ("1 Adar II"); the rows, the week numbers beside them, the headers
    // over the columns and the window grow with them.
    const bool room = m_second.has_value();
    const int taller = room ? text1[0]->secondDateHeight() : 0;
    const int wider = room ? 240 : 0; // twips
    const int left = text1[0]->x();
    for (int n = 0; n < engine::cellCount; ++n) {
        rt::TextBox *cell = text1[static_cast<std::size_t>(n)];
        cell->setSecondDateRoom(room);
        const int row = n / 7;
        const int column = n % 7;
        cell->setGeometry(left + rt::px((600 + wider) * column), rt::px(1680 + 480 * row) + taller * row,
                          rt::px(615 + wider), rt::px(495) + taller);
    }
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        const int column = i == 0 ? 6 : static_cast<int>(i) - 1;
        Label1[i]->setGeometry(left + rt::px((600 + wider) * column), Label1[i]->y(), rt::px(615 + wider),
                               Label1[i]->height());
    }
    // The grid's right edge stays as far from the window's as the year's selector.
    const int widen = room ? std::max(0, 240 + 6 * (600 + wider) + 615 + wider + 105 - 5400) : 0;
    m_clientHeight = 4755 + taller * 6 * rt::twipsPerPixel;
    widenBy(widen - m_widenedForDates);
    m_widenedForDates = widen;
    if (m_weekColumn)
        m_weekColumn->update();
}

void Form1::markSecondDates()
{
    m_secondMonths.clear();
    std::optional<engine::WorldDate> first;
    std::optional<engine::WorldDate> last;
    const QString language = rt::language();
    // The month's days run on from one to the next: a few conversions a month.
    engine::WorldDays days(m_second.value_or(engine::WorldCalendar::Hebrew));
    const int offset = m_second && engine::isIslamic(*m_second) ? m_islamicOffset : 0;
    for (int n = 0; n < engine::cellCount; ++n) {
        rt::TextBox *cell = text1[static_cast<std::size_t>(n)];
        const int day = dayIn(n);
        std::optional<engine::WorldDate> date;
        if (m_second && day != 0)
            date = days.at(m_calendar.jdn({m_shownYear, m_shownMonth, day}) + offset);
        cell->setSecondDate(date ? worlddates::cellText(*m_second, *date, language) : QString());
        if (date && !first)
            first = date;
        if (date)
            last = date;
    }
    if (first)
        m_secondMonths = tr("%1: %2", "the caption: the second calendar, the months the grid spans")
                             .arg(worlddates::calendarName(*m_second),
                                  worlddates::monthsSpanned(*m_second, *first, *last, language));
    showCaption();
}

void Form1::chooseCalendar(const QString &name)
{
    // The day to keep in view: the one the focus is on, else the month's first.
    std::optional<engine::Jdn> keep;
    std::optional<engine::Jdn> chosen;
    int focused = -1;
    for (int n = 0; n < engine::cellCount; ++n) {
        if (text1[static_cast<std::size_t>(n)]->hasFocus())
            focused = n;
    }
    if (m_shownMonth != 0) {
        int day = focused >= 0 ? dayIn(focused) : 0;
        if (day == 0)
            day = *std::find_if(m_cells.begin(), m_cells.end(), [](auto d) { return d != 0; });
        keep = m_calendar.jdn({m_shownYear, m_shownMonth, day});
        if (m_chosen)
            chosen = m_calendar.jdn(*m_chosen);
    }
    if (!useCalendar(name))
        return;
    rt::services().preferences->setCalendar(name);
    m_chosen.reset();
    if (chosen)
        m_chosen = m_calendar.dateOf(*chosen);
    const std::optional<engine::Date> day = keep ? m_calendar.dateOf(*keep) : std::nullopt;
    if (!day) {
        go_Click();
        return;
    }
    if (focused >= 0)
        showDay(*day);
    else
        showMonth(day->year, day->month);
}

void Form1::chooseHolidays(const QString &code)
{
    rt::services().preferences->setHolidays(code);
    m_holidays.choose(code);
    remarkHolidays();
}

void Form1::showSky(bool shown)
{
    rt::services().preferences->setSky(shown);
    m_holidays.showSky(shown);
    remarkHolidays();
}

void Form1::setOwnDays(const engine::HolidayRules *rules)
{
    m_holidays.setOwnDays(rules);
    remarkHolidays();
}

// The month shown marked anew after a change of what is marked.
void Form1::remarkHolidays()
{
    if (m_shownMonth == 0)
        return;
    m_holidays.find(m_shownYear, m_shownMonth, m_calendar);
    markHolidays();
    emit drawn();
}

void Form1::chooseDay(const engine::Date &day)
{
    if (!m_calendar.isValid(day))
        return;
    m_chosen = day;
    showDay(day);
}

bool Form1::weekNumbersShown() const
{
    return m_weekColumn->isShown();
}

void Form1::showWeekNumbers(bool shown)
{
    rt::services().preferences->setWeekNumbers(shown);
    m_weekColumn->setShown(shown);
}

void Form1::Form_Unload(std::int16_t &Cancel)
{
    (void)Cancel;
    rt::form<frmBrowser>().setVisible(true);
}

void Form1::isleap(int year)
{
    leap = engine::isLeapYear(year) ? 1 : 0;
}

rt::ComboBox *Form1::firstUnselected() const
{
    for (rt::ComboBox *combo : {monthc, millenium, century, decade, yearc}) {
        if (combo->ListIndex() < 0)
            return combo;
    }
    return nullptr;
}

QString Form1::whyUnselected(const rt::ComboBox *combo) const
{
    QStringList items;
    for (int i = 0; i < combo->ListCount(); ++i)
        items << combo->List(i);
    const QString list = items.join(tr(", ", "between the items of a selector's list"));
    QString choose = combo == monthc ? tr("Choose a month from the list: %1.").arg(list)
                                     : tr("Choose a digit from the list: %1.").arg(list);
    // As typed, blanks included (" 7 " is no item); enough of it to
    // recognise, the box itself holds the rest.
    QString typed = combo->Text();
    if (typed.isEmpty())
        return choose;
    constexpr qsizetype shown = 20;
    if (typed.size() > shown)
        typed = typed.left(shown) + QChar(0x2026);
    return tr("\u201C%1\u201D is not in the list. %2", "what was typed, then what to choose").arg(typed, choose);
}

void Form1::go_Click()
{
    // Typed text that names no item: keep the month on screen, show where
    // the selection is missing and say why, beside it ("June" is "Jun" there).
    if (rt::ComboBox *missing = firstUnselected()) {
        missing->setFocus(Qt::OtherFocusReason);
        missing->lineEdit()->selectAll();
        rt::services().messages->beep();
        rt::Balloon::show(missing, whyUnselected(missing));
        return;
    }
    // Today as of this drawing: a clock set without the system saying so
    // (or a watch that missed it) is caught up with here at the latest.
    draw(rt::services().date->today());
}

void Form1::draw(const QDate &today)
{
    const engine::Selection s{millenium->ListIndex(), century->ListIndex(), decade->ListIndex(), yearc->ListIndex(),
                              monthc->ListIndex()};
    const std::int16_t first = engine::firstWeekday(s);
    leap = engine::yearNumber(s);
    isleap(leap);
    const std::int16_t days = engine::dayCount(s.month, leap != 0);
    leap = engine::leapShift(s.month, leap != 0);

    // Every cell is written exactly once: blank outside the month, day d in
    // cell start + d - 1 (2024-04: the shift makes Monday cell 7, row 0 stays empty).
    const engine::MonthLayout month{static_cast<std::int16_t>(first - 1 + leap), days, leap};
    // The day the focus goes to once the month is drawn: the one asked for,
    // else the day number of the cell it is on (none on a blank cell).
    int focusDay = m_focusDay;
    if (const int focused = focusedCell(); focusDay == 0 && focused >= 0)
        focusDay = dayIn(focused);
    if (m_calendar.kind() == engine::CalendarSystem::Kind::Temporia) {
        for (int n = 0; n < engine::cellCount; ++n)
            m_cells[static_cast<std::size_t>(n)] = static_cast<engine::MonthCells::value_type>(month.dayAt(n));
    } else {
        // Another calendar the person chose: its own month, a switch's gap
        // and all, in the same 42 cells.
        m_cells = m_calendar.monthCells(engine::yearNumber(s), s.month + 1);
    }
    for (int n = 0; n < engine::cellCount; ++n)
        text1[static_cast<std::size_t>(n)]->setText(
            dayTexts()[static_cast<std::size_t>(m_cells[static_cast<std::size_t>(n)])]);
    m_shownYear = engine::yearNumber(s);
    m_shownMonth = s.month + 1;
    m_today = today;
    markToday();
    markChosen();
    m_holidays.find(m_shownYear, m_shownMonth, m_calendar);
    markHolidays();
    markSecondDates();
    m_weekColumn->update();
    if (const int cell = cellOnOrBefore(focusDay); cell >= 0)
        text1[static_cast<std::size_t>(cell)]->setFocus(Qt::OtherFocusReason);
    emit drawn();
}

void Form1::markToday()
{
    int todayCell = -1;
    if (const engine::Date today = todayIn(m_today); today.year == m_shownYear && today.month == m_shownMonth)
        todayCell = cellOf(today.day);
    // Translated once a drawing, not once a cell.
    const QString mark = tr("today", "the mark on today's cell");
    for (int n = 0; n < engine::cellCount; ++n)
        text1[static_cast<std::size_t>(n)]->setMarked(n == todayCell, mark);
}

void Form1::markChosen()
{
    int chosenCell = -1;
    if (m_chosen && m_chosen->year == m_shownYear && m_chosen->month == m_shownMonth)
        chosenCell = cellOf(m_chosen->day);
    const QString mark = tr("chosen day", "the mark on the chosen day's cell");
    for (int n = 0; n < engine::cellCount; ++n)
        text1[static_cast<std::size_t>(n)]->setChosen(n == chosenCell, mark);
}

void Form1::markHolidays()
{
    // Their names are the cells' descriptions' (dayfacts.h), as a person gets to them.
    for (int n = 0; n < engine::cellCount; ++n) {
        const int day = dayIn(n);
        rt::TextBox *cell = text1[static_cast<std::size_t>(n)];
        cell->setHoliday(day != 0 && m_holidays.isDayOff(day));
        cell->setOwnDay(day != 0 && m_holidays.isOwnDay(day));
        const std::optional<engine::SkyEvent> sky = day != 0 ? m_holidays.skyOn(day) : std::nullopt;
        cell->setSkyMark(sky ? skyMarkOf(*sky) : rt::TextBox::SkyMark::None);
    }
}
