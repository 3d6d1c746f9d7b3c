// The public holidays of the place the person chose, and their own days, as
// the calendar window shows them, and while the person wants them, the
// moon's phases and the seasons on their local days (engine/sky.h): what each day of the month shown is named,
// for the marks in the grid, the cells' tooltips and descriptions, the copied
// month and the printed page.
//
// The place is a country's or region's code as the holiday tables name it
// ("DE-BY"), "none", or empty where the person never chose: then the
// country of their locale (LC_ALL, else LC_TIME, else LANG), whose national
// holidays are shown; the C locale has none. A code that names no region
// shows none, and says so once on stderr. Nothing is read until a month is
// drawn: in the C locale no table is read at all.
//
// Days are day numbers, so a holiday falls on its day in whichever calendar
// the grid shows (a Julian month, a switch's gap). A month's days are found
// once when it is drawn, never by a paint.
#pragma once

#include "engine/holidays.h"
#include "engine/sky.h"
#include "textbox.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What a day of the month shown is, besides its date.
struct DayNote {
    enum class Kind : std::uint8_t {
        DayOff,     // a public holiday (substitute days among them)
        Observance, // kept widely, but no day off: named, not marked
        OwnDay,     // one of the person's own days
        Sky,        // a moon's phase, an equinox or a solstice: `sky`, and when
    };
    int day = 0; // of the month shown
    Kind kind = Kind::DayOff;
    QString name; // for the sky, what and when: "Full moon at 14:32"
    engine::SkyEvent sky{};
};

// The symbol a cell and the printed page show for the sky's event.
[[nodiscard]] rt::TextBox::SkyMark skyMarkOf(engine::SkyEvent event);

class MonthHolidays {
public:
    // Takes the choice as the preferences keep it; nothing is read yet.
    void choose(const QString &code);
    // The person's own days (a rules object with an empty country code), or
    // nullptr for none. Kept by its owner for as long as it is shown.
    void setOwnDays(const engine::HolidayRules *rules);
    [[nodiscard]] const engine::HolidayRules *ownDays() const { return m_ownDays; }
    // The moon's phases and the seasons among the notes, or not.
    void showSky(bool shown);
    [[nodiscard]] bool skyShown() const { return m_sky; }

    // The days of a month of `calendar` that are holidays or the person's,
    // in date order (on a day with several, in the order the tables give
    // them); found when the month is not the one found last.
    const std::vector<DayNote> &find(int year, int month, const engine::CalendarSystem &calendar);
    // The notes of the month found last, and of one of its days.
    [[nodiscard]] const std::vector<DayNote> &notes() const { return m_notes; }
    [[nodiscard]] QList<DayNote> notesOn(int day) const;
    [[nodiscard]] bool isDayOff(int day) const;
    [[nodiscard]] bool isOwnDay(int day) const;
    // The sky's event on a day, the first where there are two.
    [[nodiscard]] std::optional<engine::SkyEvent> skyOn(int day) const;
    // What a sky's note says, in the windows' language: "Full moon at
    // 14:32", "March equinox at 15:46, spring begins in the northern
    // hemisphere"; "at about 14:32" for a time that is approximate.
    [[nodiscard]] static QString skyText(const engine::LocalSkyEvent &event);

    // The code of the place shown ("DE-BY"), "none" when there is none. The
    // place is made out from the choice on first use.
    [[nodiscard]] QString shownCode() const;
    // Its name in the windows' language ("Germany: Bavaria"); empty for none.
    [[nodiscard]] QString shownName() const;
    // The years its table knows, none without a place.
    [[nodiscard]] std::optional<engine::YearRange> knownYears() const;

    // The country of the person's locale as the holiday tables have it
    // ("DE" for de_DE.UTF-8), empty for none (the C locale).
    [[nodiscard]] static QString localeCountry();
    // A place's name in the windows' language: the country's ("Germany"),
    // or the country's and the region's ("Germany: Bavaria").
    [[nodiscard]] static QString placeName(const engine::HolidayRules &rules, const engine::HolidayRegion &region);
    // A name of the tables in the windows' language (English where it has none).
    [[nodiscard]] static QString nameOf(const engine::HolidayNames &names);
    // The windows' language as the tables name languages ("de").
    [[nodiscard]] static std::string tableLanguage();

private:
    void resolve() const;

    QString m_choice;
    mutable bool m_resolved = false;
    mutable engine::HolidayPlace m_place;
    const engine::HolidayRules *m_ownDays = nullptr;
    bool m_sky = false;

    // The holidays of the years shown last (two: stepping across a year's
    // turn goes back and forth), so that a month of a year already seen
    // costs a look through its holidays and no more.
    struct Year {
        int year = 0;
        engine::CalendarSystem::Kind kind{};
        engine::Date firstGregorian;
        const engine::HolidayRegion *region = nullptr;
        const engine::HolidayRules *ownDays = nullptr;
        std::vector<engine::Holiday> place;
        std::vector<engine::Holiday> own;
    };
    const Year &yearOf(int year, const engine::CalendarSystem &calendar);
    std::array<std::optional<Year>, 2> m_years;
    std::size_t m_nextYear = 0;

    // The sky's events of the years shown last, on their local days, with
    // their words: a year's are found in the time of a few drawings.
    struct SkyYear {
        engine::Jdn first = 0; // the year's first and last day in the calendar shown
        engine::Jdn last = 0;
        std::string language;
        std::vector<std::pair<engine::LocalSkyEvent, QString>> events;
    };
    const SkyYear &skyYearOf(int year, const engine::CalendarSystem &calendar);
    std::array<std::optional<SkyYear>, 2> m_skyYears;
    std::size_t m_nextSkyYear = 0;

    // The month found last, to find it again only when it changes.
    struct Key {
        int year = 0;
        int month = 0;
        engine::CalendarSystem::Kind kind{};
        engine::Date firstGregorian;
        const engine::HolidayRegion *region = nullptr;
        const engine::HolidayRules *ownDays = nullptr;
        bool sky = false;
        std::string language;

        friend bool operator==(const Key &, const Key &) = default;
    };
    std::optional<Key> m_found;
    std::vector<DayNote> m_notes;
};
