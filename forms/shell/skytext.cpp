#include "skytext.h"

#include <algorithm>
#include <cstdlib>

namespace {

// `value` as `digits` digits, zeros in front: the lines are written by hand,
// a hundred thousand of them for --moon 1-9999.
void put(std::string &out, int value, int digits)
{
    char text[4];
    for (int i = digits - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(text, static_cast<std::size_t>(digits));
}

} // namespace

std::string skyLines(const std::vector<engine::LocalSkyEvent> &events, const engine::CalendarSystem &calendar,
                     const SkyNames &names)
{
    std::string lines;
    std::size_t longest = 0;
    for (const std::string &name : names)
        longest = std::max(longest, name.size());
    lines.reserve(events.size() * (26 + longest));
    for (const engine::LocalSkyEvent &e : events) {
        const std::optional<engine::Date> date = calendar.dateOf(e.day);
        if (!date)
            continue;
        // The offset to the minute, towards zero: a zone's old local mean
        // time (+00:53:28 in Berlin before 1893) shows as +00:53.
        const int offset = std::abs(e.utcOffset) / 60;
        put(lines, date->year, 4);
        lines += '-';
        put(lines, date->month, 2);
        lines += '-';
        put(lines, date->day, 2);
        lines += e.approximate ? " ~" : " ";
        put(lines, e.minute / 60, 2);
        lines += ':';
        put(lines, e.minute % 60, 2);
        lines += e.utcOffset < 0 ? " -" : " +";
        put(lines, offset / 60, 2);
        lines += ':';
        put(lines, offset % 60, 2);
        lines += ' ';
        lines += names[static_cast<std::size_t>(e.event)];
        lines += '\n';
    }
    return lines;
}
