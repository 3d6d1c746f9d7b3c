#include "monthtext.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <utility>

namespace engine {
namespace {

// One letter of UTF-8 text: where it ends and how many columns it takes. A
// byte that starts no letter is a letter one column wide.
struct Letter {
    std::size_t end;
    int width;
};

int columnsOf(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in(0x0300, 0x036F) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) || in(0x200B, 0x200F) || in(0x20D0, 0x20FF)
        || in(0xFE20, 0xFE2F))
        return 0;
    if (in(0x1100, 0x115F) || in(0x2E80, 0x303E) || in(0x3041, 0x33FF) || in(0x3400, 0x4DBF) || in(0x4E00, 0x9FFF)
        || in(0xA000, 0xA4CF) || in(0xAC00, 0xD7A3) || in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) || in(0xFF00, 0xFF60)
        || in(0xFFE0, 0xFFE6) || in(0x1F300, 0x1F64F) || in(0x20000, 0x3FFFD))
        return 2;
    return 1;
}

Letter letterAt(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xE  ? 3
                               : (byte >> 3) == 0x1E ? 4
                                                     : 0;
    if (length <= 1 || at + length > text.size())
        return {at + 1, 1};
    char32_t c = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2)
            return {at + 1, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {at + length, columnsOf(c)};
}

// As much of `text` from its start as fits in `columns`, with the marks on its last letter.
std::string_view leadingColumns(std::string_view text, int columns)
{
    std::size_t end = 0;
    int used = 0;
    while (end < text.size()) {
        const Letter letter = letterAt(text, end);
        if (used + letter.width > columns)
            break;
        used += letter.width;
        end = letter.end;
    }
    return text.substr(0, end);
}

// How wide a month's parts are, as shown: the optional week column, then
// seven day columns one blank apart.
struct Columns {
    int week = 0; // 0, or the header's width (two at least) and a blank
    int day = 2;  // 2, or 3 for days of the year

    explicit Columns(const TextOptions &options)
        : week(options.weekNumbers ? std::max(2, displayWidth(options.names.week)) + 1 : 0)
        , day(options.dayOfYear ? 3 : 2)
    {
    }
    [[nodiscard]] int days() const { return 7 * day + 6; }
    [[nodiscard]] int width() const { return week + days(); }
    // Six blanks, less what a week column wider than three takes (it parts them too).
    [[nodiscard]] int gap() const { return week > 0 ? std::max(narrowestGap, 7 - week) : 6; }

    static constexpr int narrowestGap = 2;
};

// A terminal's width, which months side by side stay within.
constexpr int lineColumns = 80;

// How many months stand side by side, and how many blanks apart.
struct Row {
    std::size_t across;
    int gap;

    [[nodiscard]] int width(const Columns &columns) const
    {
        const auto n = static_cast<int>(across);
        return n * columns.width() + (n - 1) * gap;
    }
};

// As many as asked for, the gaps narrowed where that makes them fit in a
// terminal's width, else fewer: three months numbered within the year (93
// columns) go two across.
Row rowOf(const Columns &columns, std::size_t wanted)
{
    for (Row row{wanted, columns.gap()}; row.across > 1; --row.across) {
        for (row.gap = columns.gap(); row.gap >= Columns::narrowestGap; --row.gap) {
            if (row.width(columns) <= lineColumns)
                return row;
        }
    }
    return {1, columns.gap()};
}

void appendBlanks(std::string &text, int count)
{
    text.append(static_cast<std::size_t>(std::max(0, count)), ' ');
}

// An odd blank goes on the right ("February 1900" in 20: three left, four
// right); what is wider than `width` is cut to it.
void appendCentred(std::string &text, std::string_view s, int width)
{
    s = leadingColumns(s, width);
    const int margin = width - displayWidth(s);
    const int left = margin / 2;
    appendBlanks(text, left);
    text += s;
    appendBlanks(text, margin - left);
}

// Right-aligned in `width` columns, cut to them.
void appendRight(std::string &text, std::string_view s, int width)
{
    s = leadingColumns(s, width);
    appendBlanks(text, width - displayWidth(s));
    text += s;
}

void endLine(std::string &text)
{
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    text += '\n';
}

// How a day's digits stand out.
struct Emphasis {
    bool marked = false;
    bool holiday = false;
};

// A number right-aligned in `width` columns, the marks around its digits only.
void appendNumber(std::string &text, int number, int width, Emphasis emphasis, const TextOptions &options)
{
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const auto length = static_cast<int>(end - digits.data());
    text.append(static_cast<std::size_t>(std::max(0, width - length)), ' ');
    if (emphasis.marked)
        text += options.markOn;
    if (emphasis.holiday)
        text += options.holidayOn;
    text.append(digits.data(), end);
    if (emphasis.holiday)
        text += options.holidayOff;
    if (emphasis.marked)
        text += options.markOff;
}

// One month of several shown side by side.
struct Shown {
    MonthWeeks weeks;
    std::string title;
    int firstDayOfYear = 1; // of its first day
};

Shown shown(int year, int month, std::string title, const TextOptions &options)
{
    MonthWeeks weeks = monthWeeks(year, month, options.calendar);
    if (options.sundayFirst)
        weeks.firstColumn = (weeks.firstColumn + 1) % 7;
    const bool numbered = options.dayOfYear && weeks.days > 0;
    return {weeks, std::move(title), numbered ? options.calendar.dayOfYear({year, month, weeks.firstDay}) : 1};
}

Emphasis emphasisOf(const TextOptions &options, int year, int month, int day)
{
    const auto in = [d = Date{year, month, day}](const std::vector<Date> &days) {
        return std::find(days.begin(), days.end(), d) != days.end();
    };
    return {in(options.marks), in(options.holidays)};
}

// 1 Monday ... 7 Sunday: the weekday over `column`.
int weekdayIn(int column, const TextOptions &options)
{
    return options.sundayFirst ? (column + 6) % 7 + 1 : column + 1;
}

// A day of the week's that lies in its Monday's ISO week, which numbers the
// week: any day of a Monday-first week (the first that belongs to the month);
// in a Sunday-first week its Monday to Saturday, or the day after a Sunday
// that ends the month.
std::optional<Date> mondayOf(const MonthWeeks &m, int week, const TextOptions &options)
{
    int first = options.sundayFirst ? 1 : 0;
    while (first < 7 && m.dayAt(week, first) == 0)
        ++first;
    if (first < 7)
        return Date{m.year, m.month, m.dayAt(week, first)};
    const int sunday = m.dayAt(week, 0);
    if (!options.sundayFirst || sunday == 0)
        return std::nullopt;
    const Date d{m.year, m.month, sunday};
    return options.calendar.nextDay(d).value_or(d);
}

// One week, every column written out: `columns.width()` characters as shown.
void appendWeek(std::string &text, const Shown &s, int week, const Columns &columns, const TextOptions &options)
{
    const MonthWeeks &m = s.weeks;
    if (columns.week > 0) {
        const std::optional<Date> monday = mondayOf(m, week, options);
        if (monday)
            appendNumber(text, options.calendar.week(*monday).week, columns.week - 1, {}, options);
        else
            appendBlanks(text, columns.week - 1);
        text += ' ';
    }
    for (int column = 0; column < 7; ++column) {
        if (column > 0)
            text += ' ';
        const int day = m.dayAt(week, column);
        if (day == 0)
            text.append(static_cast<std::size_t>(columns.day), ' ');
        else
            appendNumber(text, options.dayOfYear ? s.firstDayOfYear + m.position(week, column) : day, columns.day,
                         emphasisOf(options, m.year, m.month, day), options);
    }
}

// `text` in lines of at most `width` columns, broken between words; a word
// wider than that is broken where the width ends.
std::vector<std::string_view> wrapped(std::string_view text, int width)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0; // of the line being filled
    int used = 0;          // its width so far
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t wordEnd = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, wordEnd - at);
        const int blank = used > 0 ? 1 : 0;
        if (used > 0 && used + blank + displayWidth(word) > width) {
            lines.push_back(text.substr(start, at - start));
            used = 0;
            continue;
        }
        if (used == 0) {
            start = at;
            const std::string_view fits = leadingColumns(word, width);
            if (!fits.empty() && fits.size() < word.size()) {
                lines.push_back(fits);
                at += fits.size();
                continue;
            }
        }
        used += blank + displayWidth(word);
        at = wordEnd;
    }
    if (used > 0)
        lines.push_back(text.substr(start, at - start));
    // Blanks between the last word of a line and the next stay out.
    for (std::string_view &line : lines)
        line = line.substr(0, line.find_last_not_of(' ') + 1);
    return lines;
}

// The notes of a month as lines of at most `width` columns.
std::vector<std::string> noteLines(const Shown &s, int width, const Columns &columns, const TextOptions &options)
{
    std::vector<std::string> lines;
    for (const DayNote &note : options.notes) {
        if (note.day.year != s.weeks.year || note.day.month != s.weeks.month)
            continue;
        std::string line;
        const int shownNumber = options.dayOfYear ? options.calendar.dayOfYear(note.day) : note.day.day;
        appendNumber(line, shownNumber, columns.day, {}, options);
        const std::vector<std::string_view> parts = wrapped(note.text, std::max(1, width - columns.day - 1));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                lines.push_back(std::move(line));
                line.assign(static_cast<std::size_t>(columns.day), ' ');
            }
            line += ' ';
            line += parts[i];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Under months side by side, a blank line and the notes of each in its
// columns and the gap after them, two blanks short of the next month; the
// last may run on to the line's end.
void appendNotes(std::string &text, std::span<const Shown> months, int gap, const TextOptions &options)
{
    const Columns columns(options);
    const int step = columns.width() + gap; // from one month's first column to the next's
    std::vector<std::vector<std::string>> lines;
    std::size_t rows = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const int left = static_cast<int>(i) * step;
        const int width = i + 1 == months.size() ? std::max(columns.width(), lineColumns - left)
                                                 : std::max(columns.width(), step - Columns::narrowestGap);
        lines.push_back(noteLines(months[i], width, columns, options));
        rows = std::max(rows, lines.back().size());
    }
    if (rows == 0)
        return;
    text += '\n';
    for (std::size_t row = 0; row < rows; ++row) {
        int used = 0; // columns of this line so far
        for (std::size_t i = 0; i < months.size(); ++i) {
            if (row >= lines[i].size())
                continue;
            appendBlanks(text, static_cast<int>(i) * step - used);
            text += lines[i][row];
            used = static_cast<int>(i) * step + displayWidth(lines[i][row]);
        }
        endLine(text);
    }
}

// The months side by side: their titles, the weekdays, then the weeks; a
// month with fewer weeks than its neighbours leaves its columns blank.
void appendMonths(std::string &text, std::span<const Shown> months, int gap, const TextOptions &options)
{
    const Columns columns(options);
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (i > 0)
            appendBlanks(text, gap);
        text.append(static_cast<std::size_t>(columns.week), ' ');
        appendCentred(text, months[i].title, columns.days());
    }
    endLine(text);
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (i > 0)
            appendBlanks(text, gap);
        if (columns.week > 0) {
            appendRight(text, options.names.week, columns.week - 1);
            text += ' ';
        }
        for (int column = 0; column < 7; ++column) {
            if (column > 0)
                text += ' ';
            // Each name over its column, cut to two letters' width as terminal calendars show them.
            const std::string_view name =
                leadingColumns(options.names.weekdays[static_cast<std::size_t>(weekdayIn(column, options) - 1)], 2);
            appendRight(text, name, columns.day);
        }
    }
    text += '\n';
    int weeks = 0;
    for (const Shown &s : months)
        weeks = std::max(weeks, s.weeks.weeks());
    for (int week = 0; week < weeks; ++week) {
        for (std::size_t i = 0; i < months.size(); ++i) {
            if (i > 0)
                appendBlanks(text, gap);
            if (week < months[i].weeks.weeks())
                appendWeek(text, months[i], week, columns, options);
            else
                text.append(static_cast<std::size_t>(columns.width()), ' ');
        }
        endLine(text);
    }
    if (!options.notes.empty())
        appendNotes(text, months, gap, options);
}

} // namespace

MonthWeeks monthWeeks(int year, int month, const CalendarSystem &calendar)
{
    if (calendar.kind() == CalendarSystem::Kind::Temporia) {
        const MonthLayout l = layout(selectionOf(year, month));
        return {year, month, l.startCell % 7, l.days};
    }
    const MonthDays days = calendar.monthDays(year, month);
    MonthWeeks weeks{year, month, 0, days.count(), days.first()};
    if (weeks.days == 0)
        return weeks;
    weeks.firstColumn = calendar.weekday({year, month, weeks.firstDay}) - 1;
    if (days.lastBeforeGap > 0 && days.firstAfterGap <= days.length) {
        weeks.gapAfter = days.lastBeforeGap;
        weeks.gapDays = days.firstAfterGap - days.lastBeforeGap - 1;
    }
    return weeks;
}

std::array<std::string, 12> englishMonths()
{
    std::array<std::string, 12> names;
    std::copy(monthName.begin(), monthName.end(), names.begin());
    return names;
}

std::string monthTitle(int year, int month, const TextNames &names)
{
    std::string title;
    const std::string &pattern = names.title;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            title += pattern[++i] == '1' ? names.months[static_cast<std::size_t>(month - 1)] : std::to_string(year);
        } else {
            title += pattern[i];
        }
    }
    return title;
}

int displayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Letter letter = letterAt(text, at);
        width += letter.width;
        at = letter.end;
    }
    return width;
}

std::string monthText(int year, int month, const TextOptions &options)
{
    const std::array<Shown, 1> months{shown(year, month, monthTitle(year, month, options.names), options)};
    std::string text;
    appendMonths(text, months, 0, options);
    return text;
}

std::string yearText(int year, const TextOptions &options)
{
    const Columns columns(options);
    const Row row = rowOf(columns, 3);
    std::string text;
    appendCentred(text, std::to_string(year), row.width(columns));
    endLine(text);
    std::vector<Shown> months;
    for (int month = 1; month <= 12; ++month)
        months.push_back(shown(year, month, options.names.months[static_cast<std::size_t>(month - 1)], options));
    for (std::size_t first = 0; first < months.size(); first += row.across) {
        text += '\n';
        appendMonths(text, std::span(months).subspan(first, std::min(row.across, months.size() - first)), row.gap,
                     options);
    }
    return text;
}

std::string threeMonthsText(int year, int month, const TextOptions &options)
{
    std::vector<Shown> months;
    for (int step = -1; step <= 1; ++step) {
        const int index = year * 12 + month - 1 + step; // months since January 0
        const int y = index / 12;
        const int m = index % 12 + 1;
        if (index >= 0 && y <= lastYear)
            months.push_back(shown(y, m, monthTitle(y, m, options.names), options));
    }
    // Each row after the first under a blank line, as a year's rows stand.
    const Row row = rowOf(Columns(options), months.size());
    std::string text;
    for (std::size_t first = 0; first < months.size(); first += row.across) {
        if (first > 0)
            text += '\n';
        appendMonths(text, std::span(months).subspan(first, std::min(row.across, months.size() - first)), row.gap,
                     options);
    }
    return text;
}

} // namespace engine
