#include "yearpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// The page in units of a day's cell: w across, h down, h = 3/4 w. A month is
// its name (1.3 h), the weekdays (1 h) and six weeks; the months stand 0.8 of
// a cell apart both ways; the year above them in a band of 2.4 h and 0.4 h
// clear of them; the list of holidays 0.6 h under them, 0.9 h a line.
constexpr double cellRatio = 0.75;
constexpr double nameBand = 1.3;
constexpr double weekdayBand = 1.0;
constexpr double monthHeight = nameBand + weekdayBand + 6;
constexpr double gap = 0.8;
constexpr double titleBand = 2.4;
constexpr double titleGap = 0.4;
constexpr double legendGap = 0.6;
constexpr double legendLine = 0.9;
// The week numbers' column, left of Monday: room for "53" in smaller type.
constexpr double weekColumn = 0.75;

struct Layout {
    int columns;
    int rows;
};
// Wide pages first: where two fit equally, the first one is taken.
constexpr std::array<Layout, 3> layouts{{{4, 3}, {3, 4}, {6, 2}}};

// The list of holidays goes in fewer columns than the months, each wide
// enough for a date and a name.
int legendColumns(int monthColumns)
{
    return std::max(1, monthColumns >= 6 ? monthColumns - 2 : monthColumns - 1);
}

int legendRows(const YearPage &page, int monthColumns)
{
    const auto lines = static_cast<int>(page.legend.size());
    const int columns = legendColumns(monthColumns);
    return (lines + columns - 1) / columns;
}

double monthWidth(const YearPage &page)
{
    return 7 + (page.weekNumbers ? weekColumn : 0);
}

// The page's width in cells and its height in cell heights, laid out so.
QSizeF unitsOf(const YearPage &page, const Layout &layout)
{
    const int lines = legendRows(page, layout.columns);
    return {layout.columns * monthWidth(page) + (layout.columns - 1) * gap,
            titleBand + titleGap + layout.rows * monthHeight + (layout.rows - 1) * gap
                + (lines > 0 ? legendGap + lines * legendLine : 0)};
}

// The cell's width at which the page laid out so fills `size`.
double cellWidthIn(const QSizeF &size, const YearPage &page, const Layout &layout)
{
    const QSizeF units = unitsOf(page, layout);
    return std::min(size.width() / units.width(), size.height() / (units.height() * cellRatio));
}

// The largest pixel size at which `text` stays within `width`, up to `most`.
double fittingSize(QFont font, const QString &text, double width, double most)
{
    font.setPixelSize(100);
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    return std::max(1.0, wide > 0 ? std::min(most, 100 * width / wide) : most);
}

QFont sized(const QString &family, double pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}

// The colours of the printed month (monthsheet.cpp): Sundays red, holidays
// a red dark enough to read on white, the week numbers dark blue on grey.
const QColor sundayInk(255, 0, 0);
const QColor holidayInk(0xC0, 0x00, 0x00);
const QColor weekInk(0x00, 0x00, 0xC0);
const QColor weekShading(224, 224, 224);

struct DayFonts {
    QFont plain;
    QFont today;
};

// One day in its cell, column 0 Monday ... 6 Sunday: the number in the
// middle, the marks around it. Every mark of a day is drawn here.
void paintDay(QPainter &painter, const QRectF &cell, const YearDay &day, int column, const DayFonts &fonts,
              const YearPage &page)
{
    if (day.day == 0)
        return;
    const double h = cell.height();
    const double line = std::max(1.0, h / 16);
    const QColor ink = day.dayOff ? holidayInk : column == 6 ? sundayInk : QColor(Qt::black);
    const QString text = QString::number(day.day);
    const QFont &font = day.today ? fonts.today : fonts.plain;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(cell, Qt::AlignCenter, text);
    painter.setPen(Qt::NoPen);
    if (day.today) {
        // A bar under the number, as the calendar window marks today.
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(text);
        const double baseline = cell.center().y() - metrics.height() / 2 + metrics.ascent();
        painter.fillRect(QRectF(cell.center().x() - width / 2, baseline + line, width, line), ink);
    }
    const double side = h * 0.25;
    const QRectF corner(cell.right() - line - side, cell.top() + line, side, side);
    if (day.dayOff) {
        painter.setBrush(holidayInk);
        painter.drawPolygon(QPolygonF{corner.topLeft(), corner.topRight(), corner.bottomRight()});
    }
    if (day.ownDay) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(corner.right() - side * 0.8, corner.bottom() + line, side * 0.8, side * 0.8));
    }
    painter.setBrush(Qt::NoBrush);
    const auto frame = [&](const QRectF &r, const QColor &colour, double thickness) {
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), thickness), colour);
        painter.fillRect(QRectF(r.left(), r.bottom() - thickness, r.width(), thickness), colour);
        painter.fillRect(QRectF(r.left(), r.top(), thickness, r.height()), colour);
        painter.fillRect(QRectF(r.right() - thickness, r.top(), thickness, r.height()), colour);
    };
    if (day.chosen)
        frame(cell.adjusted(line, line, -line, -line), Qt::black, line);
    if (day.focused && page.onScreen)
        frame(cell, QColor::fromRgba(page.focusColour), std::max(2.0, line));
}

} // namespace

YearGeometry layOutYear(const QSizeF &size, const YearPage &page)
{
    YearGeometry g;
    const Layout *best = &layouts.front();
    double width = 0;
    for (const Layout &layout : layouts) {
        if (const double w = cellWidthIn(size, page, layout); w > width) {
            width = w;
            best = &layout;
        }
    }
    g.columns = best->columns;
    g.rows = best->rows;
    const double w = width;
    const double h = w * cellRatio;
    g.cell = QSizeF(w, h);
    const QSizeF units = unitsOf(page, *best);
    // The whole in the middle of the area.
    const QPointF corner((size.width() - units.width() * w) / 2, (size.height() - units.height() * h) / 2);
    g.title = QRectF(corner, QSizeF(units.width() * w, titleBand * h));
    const double monthW = monthWidth(page) * w;
    const double top = g.title.bottom() + titleGap * h;
    for (int m = 0; m < 12; ++m) {
        const int column = m % g.columns;
        const int row = m / g.columns;
        const QRectF month(corner.x() + column * (monthW + gap * w), top + row * (monthHeight + gap) * h, monthW,
                           monthHeight * h);
        g.months[static_cast<std::size_t>(m)] = month;
        g.days[static_cast<std::size_t>(m)] =
            QRectF(month.right() - 7 * w, month.top() + (nameBand + weekdayBand) * h, 7 * w, 6 * h);
    }
    const int lines = legendRows(page, g.columns);
    const double monthsBottom = top + (g.rows * monthHeight + (g.rows - 1) * gap) * h;
    g.legend = lines > 0 ? QRectF(corner.x(), monthsBottom + legendGap * h, units.width() * w, lines * legendLine * h)
                         : QRectF(corner.x(), monthsBottom, units.width() * w, 0);
    return g;
}

void paintYearPage(QPainter &painter, const QRectF &area, const YearPage &page)
{
    YearGeometry g = layOutYear(area.size(), page);
    painter.save();
    painter.translate(area.topLeft());
    const double w = g.cell.width();
    const double h = g.cell.height();
    const QString serif = QStringLiteral("Times New Roman");
    const QString sans = QStringLiteral("Arial");

    QFont titleFont(serif);
    titleFont.setBold(true);
    titleFont = sized(serif, fittingSize(titleFont, page.title, g.title.width(), titleBand * h * 0.7), true);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(g.title, Qt::AlignCenter, page.title);

    // Every month's name in one size, that of the longest that fits.
    QFont nameFont(serif);
    nameFont.setBold(true);
    double nameSize = nameBand * h * 0.6;
    for (const YearMonthSheet &month : page.months)
        nameSize = std::min(nameSize, fittingSize(nameFont, month.name, g.months[0].width() * 0.95, nameSize));
    nameFont = sized(serif, nameSize, true);
    QFont headerFont(sans);
    double headerSize = weekdayBand * h * 0.5;
    for (const QString &name : page.weekdays)
        headerSize = std::min(headerSize, fittingSize(headerFont, name, w * 0.9, headerSize));
    headerFont = sized(sans, headerSize);
    const DayFonts dayFonts{sized(sans, h * 0.55), sized(sans, h * 0.55, true)};
    const QFont weekFont = sized(sans, h * 0.4);
    const QFont weekHeaderFont =
        sized(sans, fittingSize(headerFont, page.weekHeader, weekColumn * w * 0.9, std::min(headerSize, h * 0.4)));
    const double line = std::max(1.0, h / 20);

    for (int m = 0; m < 12; ++m) {
        const YearMonthSheet &month = page.months[static_cast<std::size_t>(m)];
        const QRectF &box = g.months[static_cast<std::size_t>(m)];
        const QRectF &days = g.days[static_cast<std::size_t>(m)];
        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        painter.drawText(QRectF(box.left(), box.top(), box.width(), nameBand * h), Qt::AlignCenter, month.name);
        const double headerTop = days.top() - weekdayBand * h;
        painter.setFont(headerFont);
        for (int column = 0; column < 7; ++column) {
            painter.setPen(column == 6 ? sundayInk : QColor(Qt::black));
            painter.drawText(QRectF(days.left() + column * w, headerTop, w, weekdayBand * h), Qt::AlignCenter,
                             page.weekdays[static_cast<std::size_t>(column)]);
        }
        painter.fillRect(QRectF(box.left(), days.top() - line, box.width(), line), Qt::black);
        if (page.weekNumbers) {
            const QRectF column(box.left(), headerTop, days.left() - box.left(), (weekdayBand + 6) * h);
            painter.fillRect(column.adjusted(0, 0, -w * 0.1, 0), weekShading);
            painter.setPen(weekInk);
            painter.setFont(weekHeaderFont);
            painter.drawText(QRectF(column.left(), headerTop, column.width() - w * 0.1, weekdayBand * h),
                             Qt::AlignCenter, page.weekHeader);
            painter.setFont(weekFont);
            for (int week = 0; week < 6; ++week) {
                if (const int number = month.weeks[static_cast<std::size_t>(week)])
                    painter.drawText(QRectF(column.left(), days.top() + week * h, column.width() - w * 0.1, h),
                                     Qt::AlignCenter, QString::number(number));
            }
        }
        for (int n = 0; n < 42; ++n)
            paintDay(painter, g.cellRect(m, n), month.days[static_cast<std::size_t>(n)], n % 7, dayFonts, page);
    }

    if (!page.legend.isEmpty()) {
        const int columns = legendColumns(g.columns);
        const int rows = legendRows(page, g.columns);
        const double columnWidth = g.legend.width() / columns;
        const QFont legendFont = sized(sans, legendLine * h * 0.55);
        const QFontMetricsF metrics(legendFont);
        painter.setFont(legendFont);
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < page.legend.size(); ++i) {
            const auto column = static_cast<int>(i / rows);
            const auto row = static_cast<int>(i % rows);
            const QRectF place(g.legend.left() + column * columnWidth, g.legend.top() + row * legendLine * h,
                               columnWidth - w * 0.5, legendLine * h);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(page.legend.at(i), Qt::ElideRight, place.width()));
        }
    }
    painter.restore();
}
