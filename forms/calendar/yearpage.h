// A year on one page: the twelve months, weeks running Monday to Sunday, in
// a layout that fits the page's shape (4 x 3 across a wide page, 3 x 4 down a
// tall one, 6 x 2 on a very wide one), every month the same size and evenly
// spaced, the year as the title and the list of holidays under the months.
//
// The page is plain data: the program fills it (yearsheet.h) from the
// calendar and the holidays, and the print module (printmodule/) draws it,
// on the year window, on the printer and into a PDF file alike. What is drawn
// of a day is said by its YearDay alone, and one function of the module draws
// it, so that a mark added to the days is added there.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

// The sky's event of a day, as its symbol in the top left corner: a filled
// disc, a disc dark on the left or the right, an empty disc, a diamond.
enum class YearSky : std::uint8_t { None, NewMoon, FirstQuarter, FullMoon, LastQuarter, Season };

// One cell of a month's six weeks.
struct YearDay {
    int day = 0;          // the day of the month; 0 for a blank cell
    bool dayOff = false;  // a public holiday: red, with the corner triangle
    bool ownDay = false;  // one of the person's own days: a dot
    bool today = false;   // bold, with a bar under it
    bool chosen = false;  // a frame inside the cell
    bool focused = false; // the keyboard focus of the year window: a ring
    YearSky sky = YearSky::None;
    QString secondMonth; // the second calendar's month that begins on the day, small under it: "Adar II"
};

struct YearMonthSheet {
    QString name; // as it heads its table: "January", "Janvier"
    std::array<YearDay, 42> days{};
    std::array<int, 6> weeks{}; // each row's ISO 8601 week, 0 for a row without days
};

struct YearPage {
    QString title;                   // the year
    std::array<QString, 7> weekdays; // over the columns, Monday first: "Mon", "lun."
    QString weekHeader;              // over the week numbers: "Wk"
    bool weekNumbers = false;
    std::array<YearMonthSheet, 12> months;
    QStringList legend; // the holidays and own days, a line each: "3 Oct  German Unity Day"
    // On the screen the day with the focus is ringed in `focusColour`; on paper nothing is.
    bool onScreen = false;
    QRgb focusColour = 0xff000000;
};

// Where a year page puts its parts within the area it was given: the
// layout's columns and rows of months, each month's table (its name
// included) and the six weeks of its days.
struct YearGeometry {
    int columns = 0;
    int rows = 0;
    QRectF title;
    std::array<QRectF, 12> months; // each month's name, weekdays and weeks
    std::array<QRectF, 12> days;   // each month's six weeks, seven days across
    QSizeF cell;                   // one day's cell
    QRectF legend;

    // Cell n (row n / 7, column n % 7) of month m (0 January).
    [[nodiscard]] QRectF cellRect(int m, int n) const
    {
        const QRectF &grid = days[static_cast<std::size_t>(m)];
        const int row = n / 7;
        return {grid.left() + (n % 7) * cell.width(), grid.top() + row * cell.height(), cell.width(), cell.height()};
    }
    // The month and cell at `point`; false where no cell is.
    [[nodiscard]] bool cellAt(const QPointF &point, int &m, int &n) const
    {
        for (int month = 0; month < 12; ++month) {
            const QRectF &grid = days[static_cast<std::size_t>(month)];
            if (grid.contains(point) && cell.width() > 0 && cell.height() > 0) {
                m = month;
                n = std::min(5, static_cast<int>((point.y() - grid.top()) / cell.height())) * 7
                    + std::min(6, static_cast<int>((point.x() - grid.left()) / cell.width()));
                return true;
            }
        }
        return false;
    }
};
