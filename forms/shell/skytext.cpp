#include "skytext.h"

#include <cstdio>
#include <cstdlib>

std::string skyLines(const std::vector<engine::LocalSkyEvent> &events, const engine::CalendarSystem &calendar,
                     const SkyNames &names)
{
    std::string lines;
    lines.reserve(events.size() * 40);
    for (const engine::LocalSkyEvent &e : events) {
        const std::optional<engine::Date> date = calendar.dateOf(e.day);
        if (!date)
            continue;
        // The offset to the minute, towards zero: a zone's old local mean
        // time (+00:53:28 in Berlin before 1893) shows as +00:53.
        const int offset = std::abs(e.utcOffset) / 60;
        std::array<char, 48> line{};
        std::snprintf(line.data(), line.size(), "%04d-%02d-%02d %s%02d:%02d %c%02d:%02d ", date->year, date->month,
                      date->day, e.approximate ? "~" : "", e.minute / 60, e.minute % 60, e.utcOffset < 0 ? '-' : '+',
                      offset / 60, offset % 60);
        lines += line.data();
        lines += names[static_cast<std::size_t>(e.event)];
        lines += '\n';
    }
    return lines;
}
