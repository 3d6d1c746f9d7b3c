#include "yearpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

QFont sized(const QString &family, double pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}

// The largest pixel size at which each of `texts` stays within `width`, up
// to `most`; all measured in one font at one size, which is then scaled.
template <typename Texts>
double fittingSize(const QString &family, bool bold, const Texts &texts, double width, double most)
{
    const QFontMetricsF metrics(sized(family, 100, bold));
    double size = most;
    for (const QString &text : texts) {
        if (const double wide = metrics.horizontalAdvance(text); wide > 0)
            size = std::min(size, 100 * width / wide);
    }
    return std::max(1.0, size);
}

// The colours of the printed month (monthsheet.cpp): Sundays red, holidays
// a red dark enough to read on white, the week numbers dark blue on grey.
const QColor sundayInk(255, 0, 0);
const QColor holidayInk(0xC0, 0x00, 0x00);
const QColor weekInk(0x00, 0x00, 0xC0);
const QColor weekShading(224, 224, 224);

// Texts laid out in one font for one painter's transform, kept from one
// page to the next: a year repeats each day's number twelve times, and the
// next year's page the same numbers, weekdays and months' names.
class Texts {
public:
    [[nodiscard]] const QFont &font() const { return m_font; }
    // For `font` on `painter` as it stands: the texts laid out before when
    // they are the same, else none.
    Texts &in(const QFont &font, const QPainter &painter)
    {
        if (font != m_font || painter.transform() != m_transform) {
            m_font = font;
            m_transform = painter.transform();
            m_texts.clear();
        }
        return *this;
    }
    QStaticText &operator[](const QString &text)
    {
        auto at = m_texts.find(text);
        if (at == m_texts.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(m_transform, m_font);
            at = m_texts.insert(text, laidOut);
        }
        return *at;
    }
    QStaticText &operator[](int number) { return (*this)[numberText(number)]; }

private:
    static const QString &numberText(int number)
    {
        static const std::array<QString, 54> numbers = [] {
            std::array<QString, 54> texts;
            for (std::size_t n = 0; n < texts.size(); ++n)
                texts[n] = QString::number(n);
            return texts;
        }();
        return numbers[static_cast<std::size_t>(std::clamp(number, 0, 53))];
    }

    QFont m_font;
    QTransform m_transform;
    QHash<QString, QStaticText> m_texts;
};

// The texts of the page's parts: the days' numbers, the weeks', the
// weekdays and the months' names.
struct PageTexts {
    Texts days;
    Texts weeks;
    Texts weekdays;
    Texts months;
};

PageTexts &pageTexts()
{
    static PageTexts texts;
    return texts;
}

// `text` in the middle of `box`, in the painter's font, on whole units (a
// screen's pixels): text placed between pixels is drawn from glyphs
// rendered anew for each fraction.
void drawCentred(QPainter &painter, const QRectF &box, QStaticText &text)
{
    const QSizeF size = text.size();
    painter.drawStaticText(
        QPointF(std::round(box.center().x() - size.width() / 2), std::round(box.center().y() - size.height() / 2)),
        text);
}

// The pen changed only when the colour does: most days are black.
void ink(QPainter &painter, const QColor &colour)
{
    if (painter.pen().style() == Qt::NoPen || painter.pen().color() != colour)
        painter.setPen(colour);
}

struct DayFonts {
    Texts &plain;
    QFont today;
    QFont second; // a second calendar's month's name
};

// The second calendar's months' names: a dark blue-green, apart from the
// holidays' red and the week numbers' blue.
const QColor secondInk(0x00, 0x60, 0x70);

// The sky's symbol in `square`, as the calendar window's cells draw it: the
// new moon a filled disc, the full moon an empty one, the quarters a disc
// dark on the left (first) or the right (last), a season's start a diamond.
void paintSky(QPainter &painter, const QRectF &square, YearSky sky, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (sky == YearSky::Season) {
        const QPointF c = square.center();
        painter.drawPolygon(QPolygonF{QPointF(c.x(), square.top()), QPointF(square.right(), c.y()),
                                      QPointF(c.x(), square.bottom()), QPointF(square.left(), c.y())});
        return;
    }
    const double line = std::max(0.5, square.width() / 10);
    const QRectF disc = square.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    if (sky == YearSky::FirstQuarter || sky == YearSky::LastQuarter)
        painter.drawPie(disc, (sky == YearSky::FirstQuarter ? 90 : -90) * 16, 180 * 16);
    painter.setPen(QPen(colour, line));
    painter.setBrush(sky == YearSky::NewMoon ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter.drawEllipse(disc);
}

// One day in its cell, column 0 Monday ... 6 Sunday: the number in the
// middle, the marks around it. Every mark of a day is drawn here.
void paintDay(QPainter &painter, const QRectF &cell, const YearDay &day, int column, DayFonts &fonts,
              const YearPage &page)
{
    if (day.day == 0)
        return;
    const double h = cell.height();
    const double line = std::max(1.0, h / 16);
    const QColor colour = day.dayOff ? holidayInk : column == 6 ? sundayInk : QColor(Qt::black);
    ink(painter, colour);
    if (day.today) {
        // Bold, with a bar under it, as the calendar window marks today.
        const QString text = QString::number(day.day);
        painter.setFont(fonts.today);
        painter.drawText(cell, Qt::AlignCenter, text);
        painter.setFont(fonts.plain.font());
        const QFontMetricsF metrics(fonts.today);
        const double width = metrics.horizontalAdvance(text);
        const double baseline = cell.center().y() - metrics.height() / 2 + metrics.ascent();
        painter.fillRect(QRectF(cell.center().x() - width / 2, baseline + line, width, line), colour);
    } else {
        drawCentred(painter, cell, fonts.plain[day.day]);
    }
    if (!day.secondMonth.isEmpty()) {
        // Under the number, in the cell's lowest quarter.
        painter.setFont(fonts.second);
        ink(painter, secondInk);
        const QRectF under(cell.left() + line, cell.bottom() - h * 0.3, cell.width() - 2 * line, h * 0.3 - line);
        painter.drawText(under, Qt::AlignHCenter | Qt::AlignBottom,
                         QFontMetricsF(fonts.second).elidedText(day.secondMonth, Qt::ElideRight, under.width()));
        painter.setFont(fonts.plain.font());
        ink(painter, colour);
    }
    if (!day.dayOff && !day.ownDay && !day.chosen && !day.focused && day.sky == YearSky::None)
        return;
    const double side = h * 0.25;
    const QRectF corner(cell.right() - line - side, cell.top() + line, side, side);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // Top left, clear of the number and of the holiday's corner.
    if (day.sky != YearSky::None)
        paintSky(painter, QRectF(cell.left() + 2 * line, cell.top() + 2 * line, side, side), day.sky, colour);
    painter.setPen(Qt::NoPen);
    if (day.dayOff) {
        painter.setBrush(holidayInk);
        painter.drawPolygon(QPolygonF{corner.topLeft(), corner.topRight(), corner.bottomRight()});
    }
    if (day.ownDay) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(corner.right() - side * 0.8, corner.bottom() + line, side * 0.8, side * 0.8));
    }
    const auto frame = [&](const QRectF &r, const QColor &frameColour, double thickness) {
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), thickness), frameColour);
        painter.fillRect(QRectF(r.left(), r.bottom() - thickness, r.width(), thickness), frameColour);
        painter.fillRect(QRectF(r.left(), r.top(), thickness, r.height()), frameColour);
        painter.fillRect(QRectF(r.right() - thickness, r.top(), thickness, r.height()), frameColour);
    };
    if (day.chosen)
        frame(cell.adjusted(line, line, -line, -line), Qt::black, line);
    if (day.focused && page.onScreen)
        frame(cell, QColor::fromRgba(page.focusColour), std::max(2.0, line));
    painter.restore();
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

    const QFont titleFont =
        sized(serif, fittingSize(serif, true, QStringList{page.title}, g.title.width(), titleBand * h * 0.7), true);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(g.title, Qt::AlignCenter, page.title);

    // Every month's name in one size, that of the longest that fits; the weekdays likewise.
    QStringList names;
    for (const YearMonthSheet &month : page.months)
        names << month.name;
    const QFont nameFont =
        sized(serif, fittingSize(serif, true, names, g.months[0].width() * 0.95, nameBand * h * 0.6), true);
    const double headerSize = fittingSize(sans, false, page.weekdays, w * 0.9, weekdayBand * h * 0.5);
    const QFont headerFont = sized(sans, headerSize);
    PageTexts &texts = pageTexts();
    DayFonts dayFonts{texts.days.in(sized(sans, h * 0.55), painter), sized(sans, h * 0.55, true),
                      sized(sans, h * 0.28)};
    Texts &weekNumbers = texts.weeks.in(sized(sans, h * 0.4), painter);
    Texts &weekdays = texts.weekdays.in(headerFont, painter);
    Texts &monthNames = texts.months.in(nameFont, painter);
    const QFont weekHeaderFont = sized(sans, fittingSize(sans, false, QStringList{page.weekHeader},
                                                         weekColumn * w * 0.9, std::min(headerSize, h * 0.4)));
    const double line = std::max(1.0, h / 20);

    for (int m = 0; m < 12; ++m) {
        const YearMonthSheet &month = page.months[static_cast<std::size_t>(m)];
        const QRectF &box = g.months[static_cast<std::size_t>(m)];
        const QRectF &days = g.days[static_cast<std::size_t>(m)];
        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        drawCentred(painter, QRectF(box.left(), box.top(), box.width(), nameBand * h), monthNames[month.name]);
        const double headerTop = days.top() - weekdayBand * h;
        painter.setFont(headerFont);
        for (int column = 0; column < 7; ++column) {
            ink(painter, column == 6 ? sundayInk : QColor(Qt::black));
            drawCentred(painter, QRectF(days.left() + column * w, headerTop, w, weekdayBand * h),
                        weekdays[page.weekdays[static_cast<std::size_t>(column)]]);
        }
        painter.fillRect(QRectF(box.left(), days.top() - line, box.width(), line), Qt::black);
        if (page.weekNumbers) {
            const QRectF column(box.left(), headerTop, days.left() - box.left(), (weekdayBand + 6) * h);
            painter.fillRect(column.adjusted(0, 0, -w * 0.1, 0), weekShading);
            painter.setPen(weekInk);
            painter.setFont(weekHeaderFont);
            painter.drawText(QRectF(column.left(), headerTop, column.width() - w * 0.1, weekdayBand * h),
                             Qt::AlignCenter, page.weekHeader);
            painter.setFont(weekNumbers.font());
            for (int week = 0; week < 6; ++week) {
                if (const int number = month.weeks[static_cast<std::size_t>(week)])
                    drawCentred(painter, QRectF(column.left(), days.top() + week * h, column.width() - w * 0.1, h),
                                weekNumbers[number]);
            }
        }
        // Column by column, so that the ink changes twice a month, not twice a week.
        painter.setFont(dayFonts.plain.font());
        for (int column = 0; column < 7; ++column) {
            for (int n = column; n < 42; n += 7)
                paintDay(painter, g.cellRect(m, n), month.days[static_cast<std::size_t>(n)], column, dayFonts, page);
        }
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
