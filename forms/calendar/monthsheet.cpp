#include "monthsheet.h"

#include "calendar/calendarnames.h"
#include "calendar/worlddates.h"
#include "colours.h"
#include "engine/monthtext.h"
#include "language.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <algorithm>

namespace {

QString titleOf(int year, int month)
{
    return calendarnames::monthTitle(year, month);
}

// A weekday's name over its column, 0 Monday ... 6 Sunday.
QString dayHeader(int column)
{
    return calendarnames::weekdayName(column + 1);
}

// The largest pixel size at which `text` stays within `width`, up to `most`.
int fittingSize(QFont font, const QString &text, double width, int most)
{
    font.setPixelSize(100);
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    return std::max(1, std::min(most, static_cast<int>(100 * width / wide)));
}

// Cells 5 wide to 4 high, as on the screen, as large as `columns` across and
// `rows` down fit in `size`.
QSizeF cellIn(const QSizeF &size, double columns, double rows)
{
    const double width = std::min(size.width() / columns, size.height() / rows * 1.25);
    return {width, width * 0.8};
}

// The week numbers' column: the language's abbreviation of "week" over it,
// the window's colour, and a shading of its own that tells the column apart
// from the days where the page prints in black and white.
QString weekHeader()
{
    return QCoreApplication::translate(
        "WeekColumn", "Wk",
        "the header over the week numbers on the printed page and in the copied table: the language's "
        "abbreviation of week, written as a heading");
}

QColor weekColour()
{
    return rt::color(rt::colours::darkBlue);
}

QColor weekShading()
{
    return {224, 224, 224};
}

// The week column's width, a day's half: room for "53" in its smaller type.
constexpr double weekWidth = 0.5;

// The ISO week of week `week` (from 0) of `m`, or 0 when none of its days is
// in the month. All days of a Monday-first week lie in one ISO week.
int isoWeekOf(const engine::MonthWeeks &m, int week, const engine::CalendarSystem &calendar)
{
    for (int column = 0; column < 7; ++column) {
        if (const int day = m.dayAt(week, column))
            return calendar.week({m.year, m.month, day}).week;
    }
    return 0;
}

// The holidays' red on paper and in a copied table: dark enough to read on white.
QColor holidayInk()
{
    return {0xC0, 0x00, 0x00};
}

bool isListed(const DayNote &note)
{
    return note.kind != DayNote::Kind::Observance;
}

bool isDayOff(const std::vector<DayNote> &notes, int day)
{
    return std::any_of(notes.begin(), notes.end(),
                       [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::DayOff; });
}

bool isOwnDay(const std::vector<DayNote> &notes, int day)
{
    return std::any_of(notes.begin(), notes.end(),
                       [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::OwnDay; });
}

// The sky's symbol of a day, none for a day without.
rt::TextBox::SkyMark skyMarkOn(const std::vector<DayNote> &notes, int day)
{
    const auto sky = std::find_if(notes.begin(), notes.end(),
                                  [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::Sky; });
    return sky == notes.end() ? rt::TextBox::SkyMark::None : skyMarkOf(sky->sky);
}

// The list under the grid: "3  Day of German Unity", the person's own days
// said as theirs; observances stay out, as they are not marked.
QStringList listLines(const std::vector<DayNote> &notes)
{
    QStringList lines;
    for (const DayNote &note : notes) {
        if (!isListed(note))
            continue;
        const QString name =
            note.kind == DayNote::Kind::OwnDay
                ? QCoreApplication::translate("MonthSheet", "%1 (my day)", "one of the person's own days, in a list")
                      .arg(note.name)
                : note.name;
        lines << QStringLiteral("%1  %2").arg(note.day, 2).arg(name);
    }
    return lines;
}

// The second calendar's lines under the text: the month's first day and the
// days its months begin on.
QStringList secondLines(const SecondDates &second)
{
    QStringList lines;
    if (second.title.isEmpty())
        return lines;
    lines << second.title;
    bool first = true;
    for (int day = 1; day < static_cast<int>(second.full.size()); ++day) {
        const auto at = static_cast<std::size_t>(day);
        if (second.full[at].isEmpty() || !(first || second.monthBegins[at]))
            continue;
        lines << QStringLiteral("%1  %2").arg(day, 2).arg(second.full[at]);
        first = false;
    }
    return lines;
}

} // namespace

SecondDates secondDatesOf(int year, int month, const engine::CalendarSystem &calendar,
                          std::optional<engine::WorldCalendar> second, int islamicOffset)
{
    SecondDates result;
    if (!second)
        return result;
    const QString language = rt::language();
    const engine::MonthDays days = calendar.monthDays(year, month);
    std::optional<engine::WorldDate> first;
    std::optional<engine::WorldDate> last;
    engine::WorldDays dates(*second);
    const int offset = engine::isIslamic(*second) ? islamicOffset : 0;
    for (int day = 1; day <= days.length; ++day) {
        if (!days.has(day))
            continue;
        const std::optional<engine::WorldDate> date = dates.at(calendar.jdn({year, month, day}) + offset);
        if (!date)
            continue;
        const auto at = static_cast<std::size_t>(day);
        result.cell[at] = worlddates::cellText(*second, *date, language);
        result.full[at] = worlddates::inWords(*second, *date, language);
        result.monthBegins[at] = date->day == 1;
        if (!first)
            first = date;
        last = date;
    }
    if (first)
        result.title =
            QCoreApplication::translate("MonthSheet", "%1: %2",
                                        "a calendar's name, then the months of it the month spans")
                .arg(worlddates::calendarName(*second), worlddates::monthsSpanned(*second, *first, *last, language));
    return result;
}

QString monthHtml(int year, int month, bool weekNumbers, const engine::CalendarSystem &calendar,
                  const std::vector<DayNote> &notes, const SecondDates &second)
{
    const engine::MonthWeeks m = engine::monthWeeks(year, month, calendar);
    // The week column shaded and in smaller type, as on the printed page.
    const QString weekStyle = QStringLiteral(" style=\"background-color:%1; color:%2; font-size:small\"")
                                  .arg(weekShading().name(), weekColour().name());
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
                                  "<tr><th colspan=\"%1\">%2</th></tr>\n<tr>")
                       .arg(weekNumbers ? 8 : 7)
                       .arg(second.title.isEmpty() ? titleOf(year, month)
                                                   : QStringLiteral("%1<br><small>%2</small>")
                                                         .arg(titleOf(year, month), second.title.toHtmlEscaped()));
    if (weekNumbers)
        html += QStringLiteral("<th class=\"week\"%1>%2</th>").arg(weekStyle, weekHeader());
    for (int column = 0; column < 7; ++column)
        html += QStringLiteral("<th>%1</th>").arg(dayHeader(column));
    html += QStringLiteral("</tr>\n");
    for (int week = 0; week < m.weeks(); ++week) {
        html += QStringLiteral("<tr>");
        if (weekNumbers)
            html += QStringLiteral("<td class=\"week\" align=\"center\"%1>%2</td>")
                        .arg(weekStyle)
                        .arg(isoWeekOf(m, week, calendar));
        for (int column = 0; column < 7; ++column) {
            const int day = m.dayAt(week, column);
            // The second calendar's date under the day, small.
            const QString under = day == 0 || second.cell[static_cast<std::size_t>(day)].isEmpty()
                                      ? QString()
                                      : QStringLiteral("<br><small>%1</small>")
                                            .arg(second.cell[static_cast<std::size_t>(day)].toHtmlEscaped());
            if (day == 0)
                html += QStringLiteral("<td></td>");
            else if (isDayOff(notes, day))
                html += QStringLiteral("<td align=\"right\" style=\"color:%1\"><b>%2</b>%3</td>")
                            .arg(holidayInk().name())
                            .arg(day)
                            .arg(under);
            else
                html += QStringLiteral("<td align=\"right\">%1%2</td>").arg(day).arg(under);
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    if (const QStringList lines = listLines(notes) + secondLines(second); !lines.isEmpty()) {
        QStringList escaped;
        for (const QString &line : lines)
            escaped << line.trimmed().toHtmlEscaped();
        html += QStringLiteral("<p>%1</p>\n").arg(escaped.join(QStringLiteral("<br>\n")));
    }
    return html;
}

void paintMonth(QPainter &painter, const QRect &page, int year, int month, bool weekNumbers,
                const engine::CalendarSystem &calendar, const std::vector<DayNote> &notes, const SecondDates &second)
{
    const engine::MonthWeeks m = engine::monthWeeks(year, month, calendar);
    painter.save();
    painter.setPen(Qt::black);

    // The title a week high, the weekday names half a week, then six weeks;
    // the lines on the cells' edges lie half outside them, and stay on `page`.
    // The week column goes left of Monday, the whole table centred and the
    // title over all of it.
    // The list of holidays under it in two columns, a line a quarter of a week high.
    const QStringList lines = listLines(notes);
    constexpr double listLine = 0.25;
    const qsizetype perColumn = (lines.size() + 1) / 2; // the first column takes the odd one
    const auto listRows = static_cast<double>(perColumn);
    const double rows = 1 + 0.5 + 6 + (lines.isEmpty() ? 0 : listLine * (1 + listRows));
    const double columns = 7 + (weekNumbers ? weekWidth : 0);
    const QRectF area(page);
    const double lineWidth = std::max(1.0, cellIn(area.size(), columns, rows).width() / 150);
    const QSizeF cellSize = cellIn(area.size() - QSizeF(lineWidth, lineWidth), columns, rows);
    const double cellWidth = cellSize.width();
    const double cellHeight = cellSize.height();
    const double headerHeight = cellHeight / 2;
    const QPointF corner(area.center().x() - columns / 2 * cellWidth, area.center().y() - rows * cellHeight / 2);
    const double weekColumnWidth = weekNumbers ? weekWidth * cellWidth : 0;
    const double daysLeft = corner.x() + weekColumnWidth;

    const QString title = titleOf(year, month);
    const QRectF titleBand(corner, QSizeF(columns * cellWidth, cellHeight));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setBold(true);
    // With a second calendar, its months under the title, in the band's lower third.
    const QRectF titleLine = second.title.isEmpty() ? titleBand : titleBand.adjusted(0, 0, 0, -titleBand.height() / 3);
    titleFont.setPixelSize(
        fittingSize(titleFont, title, titleLine.width() * 0.9, static_cast<int>(titleBand.height() * 0.55)));
    painter.setFont(titleFont);
    painter.drawText(titleLine, Qt::AlignCenter, title);
    if (!second.title.isEmpty()) {
        QFont subtitleFont(QStringLiteral("Arial"));
        subtitleFont.setPixelSize(fittingSize(subtitleFont, second.title, titleBand.width() * 0.9,
                                              static_cast<int>(titleBand.height() * 0.22)));
        painter.setFont(subtitleFont);
        painter.drawText(QRectF(titleBand.left(), titleLine.bottom(), titleBand.width(), titleBand.height() / 3),
                         Qt::AlignHCenter | Qt::AlignTop, second.title);
    }
    const QPointF origin(daysLeft, titleBand.bottom());

    QFont headerFont(QStringLiteral("Arial"));
    // As large as the longest name allows ("Wednesday" in English).
    QString longest;
    for (int column = 0; column < 7; ++column) {
        const QString name = dayHeader(column);
        QFont probe = headerFont;
        probe.setPixelSize(100);
        if (longest.isEmpty()
            || QFontMetricsF(probe).horizontalAdvance(name) > QFontMetricsF(probe).horizontalAdvance(longest))
            longest = name;
    }
    headerFont.setPixelSize(fittingSize(headerFont, longest, cellWidth * 0.85, static_cast<int>(headerHeight * 0.5)));
    QFont dayFont(QStringLiteral("Arial"));
    dayFont.setPixelSize(std::max(1, static_cast<int>(cellHeight * 0.35)));
    QPen line(Qt::black);
    line.setWidthF(lineWidth);

    for (int column = 0; column < 7; ++column) {
        const QRectF header(origin.x() + column * cellWidth, origin.y(), cellWidth, headerHeight);
        painter.setPen(line);
        painter.drawRect(header);
        painter.setFont(headerFont);
        painter.drawText(header, Qt::AlignCenter, dayHeader(column));
    }
    const double padding = cellWidth * 0.08;
    if (weekNumbers) {
        // Narrow and shaded, the numbers smaller than the days and centred
        // over their row's top line of text: no "9" in it reads as a day.
        // A week without a day of the month stays blank, as its cells do.
        QFont weekHeaderFont = headerFont;
        weekHeaderFont.setPixelSize(
            std::min(headerFont.pixelSize(), fittingSize(headerFont, weekHeader(), weekColumnWidth * 0.85,
                                                         static_cast<int>(headerHeight * 0.5))));
        QFont weekFont = dayFont;
        weekFont.setPixelSize(std::max(1, dayFont.pixelSize() * 3 / 5));
        const QRectF header(corner.x(), origin.y(), weekColumnWidth, headerHeight);
        painter.setPen(line);
        painter.setBrush(weekShading());
        painter.drawRect(header);
        painter.setPen(weekColour());
        painter.setFont(weekHeaderFont);
        painter.drawText(header, Qt::AlignCenter, weekHeader());
        for (int week = 0; week < 6; ++week) {
            const QRectF cell(corner.x(), origin.y() + headerHeight + week * cellHeight, weekColumnWidth, cellHeight);
            painter.setPen(line);
            painter.setBrush(weekShading());
            painter.drawRect(cell);
            if (const int number = isoWeekOf(m, week, calendar)) {
                // The day's digits stand this high: the week's, smaller, on their middle.
                const QRectF dayLine(cell.left(), cell.top() + padding / 2, cell.width(),
                                     QFontMetricsF(dayFont).height());
                painter.setPen(weekColour());
                painter.setFont(weekFont);
                painter.drawText(dayLine, Qt::AlignCenter, QString::number(number));
            }
        }
        painter.setBrush(Qt::NoBrush);
    }
    for (int week = 0; week < 6; ++week) {
        for (int column = 0; column < 7; ++column) {
            const QRectF cell(origin.x() + column * cellWidth, origin.y() + headerHeight + week * cellHeight, cellWidth,
                              cellHeight);
            painter.setPen(line);
            painter.drawRect(cell);
            if (const int day = m.dayAt(week, column)) {
                // Sundays in red, as in the window; holidays in theirs, with
                // the window's triangle in the corner and the own days' dot.
                const bool dayOff = isDayOff(notes, day);
                painter.setPen(dayOff ? holidayInk() : column == 6 ? QColor(255, 0, 0) : QColor(Qt::black));
                painter.setFont(dayFont);
                painter.drawText(cell.adjusted(padding, padding / 2, -padding, 0), Qt::AlignLeft | Qt::AlignTop,
                                 QString::number(day));
                const double side = cellHeight * 0.2;
                const QRectF corner(cell.right() - padding - side, cell.top() + padding, side, side);
                painter.setPen(Qt::NoPen);
                if (dayOff) {
                    painter.setBrush(holidayInk());
                    painter.drawPolygon(QPolygonF{corner.topLeft(), corner.topRight(), corner.bottomRight()});
                }
                if (isOwnDay(notes, day)) {
                    painter.setBrush(Qt::black);
                    painter.drawEllipse(corner.translated(0, side * 1.3));
                }
                // The sky's symbol left of the triangle, as in the window.
                if (const rt::TextBox::SkyMark sky = skyMarkOn(notes, day); sky != rt::TextBox::SkyMark::None)
                    rt::TextBox::paintSkyMark(painter, corner.translated(-side * 1.3, 0), sky, Qt::black);
                painter.setBrush(Qt::NoBrush);
                // The second calendar's date in the bottom right corner, half the day's size.
                if (const QString &date = second.cell[static_cast<std::size_t>(day)]; !date.isEmpty()) {
                    QFont small = dayFont;
                    small.setPixelSize(std::max(1, dayFont.pixelSize() / 2));
                    const QRectF room = cell.adjusted(padding, padding, -padding, -padding / 2);
                    painter.setFont(small);
                    painter.setPen(QColor(Qt::black));
                    painter.drawText(room, Qt::AlignRight | Qt::AlignBottom,
                                     QFontMetricsF(small).elidedText(date, Qt::ElideRight, room.width()));
                }
            }
        }
    }
    if (!lines.isEmpty()) {
        // Two columns under the days, the first one filled first.
        QFont listFont = dayFont;
        listFont.setPixelSize(std::max(1, static_cast<int>(cellHeight * listLine * 0.7)));
        painter.setFont(listFont);
        painter.setPen(Qt::black);
        const double top = origin.y() + headerHeight + 6 * cellHeight + listLine * cellHeight;
        const double half = 3.5 * cellWidth;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRectF place(origin.x() + (i < perColumn ? 0 : half),
                               top + static_cast<double>(i % perColumn) * listLine * cellHeight, half - padding,
                               listLine * cellHeight);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(listFont).elidedText(lines.at(i), Qt::ElideRight, place.width()));
        }
    }
    painter.restore();
}

QString monthPlainText(int year, int month, bool weekNumbers, const engine::CalendarSystem &calendar,
                       const std::vector<DayNote> &notes, const SecondDates &second)
{
    engine::TextOptions options;
    options.weekNumbers = weekNumbers;
    options.calendar = calendar;
    if (!rt::inEnglish()) {
        // The title and the weekdays as the window names them; the engine
        // cuts the weekdays to their two-letter columns.
        const QLocale locale = rt::languageLocale();
        for (int m = 1; m <= 12; ++m)
            options.names.months[static_cast<std::size_t>(m - 1)] =
                calendarnames::capitalised(locale.standaloneMonthName(m, QLocale::LongFormat)).toStdString();
        for (int weekday = 1; weekday <= 7; ++weekday)
            options.names.weekdays[static_cast<std::size_t>(weekday - 1)] =
                calendarnames::capitalised(locale.standaloneDayName(weekday, QLocale::ShortFormat)).toStdString();
        options.names.title =
            QCoreApplication::translate("calendarnames", "%1 %2", "a month's name and its year, as a title")
                .toStdString();
        options.names.week = QCoreApplication::translate("WeekColumn", "Wk",
                                                         "the week numbers' header in copied text, two letters at most")
                                 .toStdString();
    }
    QString text = QString::fromStdString(engine::monthText(year, month, options));
    if (const QStringList lines = listLines(notes); !lines.isEmpty())
        text += QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (const QStringList lines = secondLines(second); !lines.isEmpty())
        text += QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}
