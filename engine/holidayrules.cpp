#include "holidayrules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

// Marks a reason for the program's translations (lupdate finds it by this
// name): the windows look its text up in that context. The engine itself
// has no Qt and keeps the English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace engine {
namespace {

// Why a line cannot be read, as HolidayParseError keeps it: the text, with
// %1, %2 ... for the words of the line, and those words.
struct Reason {
    std::string_view text;
    std::vector<std::string> arguments;
};

constexpr std::array<std::string_view, 12> monthNames{"january",   "february", "march",    "april",
                                                      "may",       "june",     "july",     "august",
                                                      "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 7> weekdayNames{"monday", "tuesday",  "wednesday", "thursday",
                                                       "friday", "saturday", "sunday"};
constexpr std::array<std::string_view, 5> ordinalNames{"first", "second", "third", "fourth", "fifth"};

// The longest offset from a base day: a year and a day.
constexpr int maxOffset = 366;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The no-break spaces French puts before a colon, as some editors type
// them (U+00A0, U+202F), are blanks like the others.
constexpr std::array<std::string_view, 2> noBreakSpaces{"\xC2\xA0", "\xE2\x80\xAF"};

std::size_t blankAtFront(std::string_view s)
{
    if (!s.empty() && isSpace(s.front()))
        return 1;
    for (const std::string_view space : noBreakSpaces) {
        if (s.starts_with(space))
            return space.size();
    }
    return 0;
}

std::size_t blankAtBack(std::string_view s)
{
    if (!s.empty() && isSpace(s.back()))
        return 1;
    for (const std::string_view space : noBreakSpaces) {
        if (s.ends_with(space))
            return space.size();
    }
    return 0;
}

std::string_view trimmed(std::string_view s)
{
    while (const std::size_t blank = blankAtFront(s))
        s.remove_prefix(blank);
    while (const std::size_t blank = blankAtBack(s))
        s.remove_suffix(blank);
    return s;
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string uppered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::size_t characterAt(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    if (c < 0x80)
        return c < 0x20 || c == 0x7f ? 0 : 1;
    std::size_t more = 0;
    std::uint32_t code = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        more = 1;
        code = c & 0x1fU;
    } else if (c >= 0xe0 && c <= 0xef) {
        more = 2;
        code = c & 0x0fU;
    } else if (c >= 0xf0 && c <= 0xf4) {
        more = 3;
        code = c & 0x07U;
    } else {
        return 0;
    }
    if (more >= s.size())
        return 0;
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(s[k]);
        if ((next & 0xc0U) != 0x80U)
            return 0;
        code = (code << 6U) | (next & 0x3fU);
    }
    const bool overlong = (more == 2 && code < 0x800) || (more == 3 && code < 0x10000);
    if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return 0;
    return more + 1;
}

// Whole, well-formed UTF-8 and no control characters.
bool isCleanUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = characterAt(s.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// A word of the line quoted in a reason: shortened, so that a long line
// stays one line, and each byte that is no character shown as U+FFFD, so
// that the reason is whole UTF-8 whatever the line held.
std::string quoted(std::string_view word)
{
    constexpr std::size_t longest = 40;
    std::string out;
    std::size_t i = 0;
    for (std::size_t shown = 0; i < word.size() && shown < longest; ++shown) {
        const std::size_t length = characterAt(word.substr(i));
        out += length == 0 ? std::string_view("\xEF\xBF\xBD") : word.substr(i, length);
        i += std::max<std::size_t>(length, 1);
    }
    return out + (i < word.size() ? "..." : "");
}

std::optional<int> wholeNumber(std::string_view s, int largest)
{
    int value = 0;
    if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(s.data(), s.data() + s.size(), value);
    if (value > largest)
        return std::nullopt;
    return value;
}

template <std::size_t N> std::optional<int> indexIn(const std::array<std::string_view, N> &names, std::string_view word)
{
    const std::string w = lowered(word);
    for (std::size_t i = 0; i < N; ++i) {
        // The whole name, or its first three letters ("Jan", "Mon").
        if (w == names[i] || (w.size() == 3 && names[i].substr(0, 3) == w))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// Words, numbers and the signs + and -, as a rule's day is written.
std::optional<std::vector<std::string_view>> tokens(std::string_view s, Reason &error)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (const std::size_t blank = blankAtFront(s.substr(i))) {
            i += blank;
        } else if (c == '+' || c == '-') {
            out.push_back(s.substr(i, 1));
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            std::size_t j = i;
            const bool digits = std::isdigit(static_cast<unsigned char>(c)) != 0;
            while (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j])) != 0
                   && (std::isdigit(static_cast<unsigned char>(s[j])) != 0) == digits)
                ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
        } else {
            std::size_t j = i + 1;
            while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xc0U) == 0x80U)
                ++j;
            error = {QT_TRANSLATE_NOOP("HolidayReader", "unexpected '%1'"), {quoted(s.substr(i, j - i))}};
            return std::nullopt;
        }
    }
    return out;
}

bool isOrdinalSuffix(std::string_view word)
{
    const std::string w = lowered(word);
    return w == "st" || w == "nd" || w == "rd" || w == "th";
}

// "[WEEKDAY (on or after | after | on or before | before)] BASE [(+|-) DAYS]"
std::optional<DayRule> dayRule(std::string_view text, Reason &error)
{
    const auto words = tokens(text, error);
    if (!words)
        return std::nullopt;
    const std::vector<std::string_view> &w = *words;
    std::size_t at = 0;
    const auto word = [&](std::size_t i) { return i < w.size() ? lowered(w[i]) : std::string(); };
    DayRule rule;
    // "of May" or "of every month" at `at`: the month, or nothing said when there is none.
    const auto ofMonth = [&](std::string_view after) {
        if (word(at) != "of") {
            //: The words in quotes, but for the one from the line, are written so in every language.
            error = {QT_TRANSLATE_NOOP("HolidayReader", "'of' and a month must follow '%1'"), {quoted(after)}};
            return false;
        }
        if (word(at + 1) == "every" && word(at + 2) == "month") {
            rule.month = DayRule::everyMonth;
            at += 3;
        } else if (const auto month = at + 1 < w.size() ? indexIn(monthNames, w[at + 1]) : std::nullopt) {
            rule.month = *month;
            at += 2;
        } else {
            error = {QT_TRANSLATE_NOOP("HolidayReader", "no month after 'of'"), {}};
            return false;
        }
        return true;
    };

    if (const auto weekday = w.size() > 1 ? indexIn(weekdayNames, w[0]) : std::nullopt) {
        const std::string second = word(1);
        if (second == "after" || second == "before") {
            rule.relation = second == "after" ? DayRule::Relation::After : DayRule::Relation::Before;
            at = 2;
        } else if (second == "on" && word(2) == "or" && (word(3) == "after" || word(3) == "before")) {
            rule.relation = word(3) == "after" ? DayRule::Relation::OnOrAfter : DayRule::Relation::OnOrBefore;
            at = 4;
        }
        if (at > 0)
            rule.weekday = *weekday;
    }

    const std::string first = word(at);
    if (at >= w.size()) {
        // Short enough that a reason quoting the day stays a line: '15th of
        // every month' stands for the forms of Fixed days, 'Easter + 1' for
        // the offsets.
        //: The days in quotes are written so in every language: the file's words are English.
        error = {
            QT_TRANSLATE_NOOP("HolidayReader",
                              "no day: a day is written as '1 January', '15th of every month', 'first Monday of "
                              "May', 'last Friday of every month', 'Easter + 1' or 'Wednesday before 23 November'"),
            {}};
        return std::nullopt;
    }
    if (first == "easter" || (first == "orthodox" && word(at + 1) == "easter")) {
        rule.base = DayRule::Base::Easter;
        rule.computus = first == "easter" ? Computus::Western : Computus::Orthodox;
        at += first == "easter" ? 1 : 2;
    } else if (const auto ordinal = indexIn(ordinalNames, w[at]);
               (ordinal || first == "last") && word(at + 1) == "day") {
        // "first day of every month", "last day of February" (the 28th or the 29th).
        rule.base = DayRule::Base::Fixed;
        rule.day = ordinal ? *ordinal : DayRule::lastDay;
        at += 2;
        if (!ofMonth(w[at - 1]))
            return std::nullopt;
    } else if (ordinal || first == "last") {
        rule.base = DayRule::Base::NthWeekday;
        rule.nth = ordinal ? *ordinal : DayRule::lastNth;
        const auto weekday = at + 1 < w.size() ? indexIn(weekdayNames, w[at + 1]) : std::nullopt;
        if (!weekday) {
            error = {QT_TRANSLATE_NOOP("HolidayReader", "no weekday after '%1'"), {quoted(w[at])}};
            return std::nullopt;
        }
        rule.baseWeekday = *weekday;
        at += 2;
        if (!ofMonth(w[at - 1]))
            return std::nullopt;
    } else {
        // "25 December", "25th of December", "December 25th", "15th of every month".
        const bool dayFirst = std::isdigit(static_cast<unsigned char>(w[at][0])) != 0;
        const std::size_t dayAt = dayFirst ? at : at + 1;
        const std::string_view dayWord = dayAt < w.size() ? w[dayAt] : std::string_view();
        const auto day = wholeNumber(dayWord, 31);
        const bool suffix = day && dayAt + 1 < w.size() && isOrdinalSuffix(w[dayAt + 1]);
        std::optional<int> month;
        std::string_view monthWord;
        if (dayFirst) {
            at = dayAt + (suffix ? 2 : 1);
            if (day && word(at) == "of") {
                if (!ofMonth(w[at - 1]))
                    return std::nullopt;
                month = rule.month;
                monthWord = w[at - 1];
            } else if (at < w.size()) {
                monthWord = w[at];
                month = indexIn(monthNames, monthWord);
                ++at;
            }
        } else {
            monthWord = w[at];
            month = indexIn(monthNames, monthWord);
            at = dayAt + (suffix ? 2 : 1);
        }
        if (!month || !day) {
            //: The days in quotes, but for the one from the line, are written so in every language.
            error = {QT_TRANSLATE_NOOP("HolidayReader",
                                       "'%1' is no day: a day is written as '1 January', '15th of every month', "
                                       "'first Monday of May', 'last Friday of every month', 'Easter + 1' or "
                                       "'Wednesday before 23 November'"),
                     {quoted(trimmed(text))}};
            return std::nullopt;
        }
        // 29 February stays: it comes in leap years; the 31st of every month
        // in the months that have one.
        constexpr std::array<int, 12> longest{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int most = *month == DayRule::everyMonth ? 31 : longest[static_cast<std::size_t>(*month - 1)];
        if (*day < 1 || *day > most) {
            //: A month as the line names it, then a number: 'April' has no day 31
            error = {QT_TRANSLATE_NOOP("HolidayReader", "'%1' has no day %2"),
                     {quoted(monthWord), std::string(dayWord)}};
            return std::nullopt;
        }
        rule.base = DayRule::Base::Fixed;
        rule.month = *month;
        rule.day = *day;
    }

    if (at < w.size() && (w[at] == "+" || w[at] == "-")) {
        const auto days = at + 1 < w.size() ? wholeNumber(w[at + 1], maxOffset) : std::nullopt;
        if (!days) {
            //: After the greatest number, the sign from the line, + or -
            error = {QT_TRANSLATE_NOOP("HolidayReader", "a number of days from 0 to %1 must follow '%2'"),
                     {std::to_string(maxOffset), quoted(w[at])}};
            return std::nullopt;
        }
        rule.offset = w[at] == "+" ? *days : -*days;
        at += 2;
    }
    if (at < w.size()) {
        error = {QT_TRANSLATE_NOOP("HolidayReader", "unexpected '%1' after the day"), {quoted(w[at])}};
        // "14 July 1975": a year where the day ends.
        if (std::isdigit(static_cast<unsigned char>(w[at][0])) != 0) {
            //: The days in quotes are written so in every language; the name may be translated.
            error.text = QT_TRANSLATE_NOOP("HolidayReader",
                                           "unexpected '%1' after the day: years come after a comma, as '14 July, "
                                           "1975-', or in brackets after a name of your own days, as '14 July: "
                                           "Mum's birthday (1975)'");
        }
        return std::nullopt;
    }
    return rule;
}

// "1954-1990", "1990-", "-1994", "2017", several apart by spaces.
std::optional<std::vector<YearRange>> yearRanges(std::string_view text, Reason &error)
{
    std::vector<YearRange> out;
    const auto fail = [&](std::string_view part) {
        error = {
            QT_TRANSLATE_NOOP("HolidayReader",
                              "'%1' are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999"),
            {quoted(part)}};
        return std::nullopt;
    };
    while (!(text = trimmed(text)).empty()) {
        const std::size_t end = std::min(text.find(' '), text.find('\t'));
        const std::string_view part = text.substr(0, end);
        text.remove_prefix(part.size());
        const std::size_t dash = part.find('-');
        YearRange range;
        if (dash == std::string_view::npos) {
            const auto year = wholeNumber(part, lastYear);
            if (!year)
                return fail(part);
            range = {*year, *year};
        } else {
            const std::string_view from = part.substr(0, dash);
            const std::string_view to = part.substr(dash + 1);
            const auto first = from.empty() ? std::optional<int>(firstYear) : wholeNumber(from, lastYear);
            const auto last = to.empty() ? std::optional<int>(lastYear) : wholeNumber(to, lastYear);
            if (!first || !last || (from.empty() && to.empty()))
                return fail(part);
            if (*first > *last) {
                error = {QT_TRANSLATE_NOOP("HolidayReader", "'%1' runs backwards"), {quoted(part)}};
                return std::nullopt;
            }
            range = {*first, *last};
        }
        out.push_back(range);
    }
    return out;
}

class Reader {
public:
    explicit Reader(bool ownDays)
        : m_own(ownDays)
    {
    }

    ParsedHolidayRules result;

    void line(int number, std::string_view text)
    {
        m_line = number;
        text = trimmed(text);
        if (text.empty() || text.front() == '#')
            return;
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            fail(QT_TRANSLATE_NOOP("HolidayReader", "no ':' between the day and its name"));
            return;
        }
        const std::string_view head = trimmed(text.substr(0, colon));
        const std::string_view tail = trimmed(text.substr(colon + 1));
        const std::size_t space = std::min(head.find(' '), head.find('\t'));
        const std::string keyword = lowered(head.substr(0, space == std::string_view::npos ? head.size() : space));
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : trimmed(head.substr(space));
        if (keyword == "country")
            countryLine(rest, tail);
        else if (keyword == "region")
            regionLine(rest, tail);
        else if (keyword == "languages" && rest.empty())
            languagesLine(tail);
        else if (keyword == "substitute")
            substituteLine(rest, tail);
        else
            ruleLine(head, tail);
    }

private:
    void fail(Reason reason)
    {
        std::string english = withArguments(reason.text, reason.arguments);
        result.errors.push_back({m_line, std::move(english), reason.text, std::move(reason.arguments)});
    }
    void fail(std::string_view text, std::vector<std::string> arguments = {})
    {
        fail(Reason{text, std::move(arguments)});
    }

    [[nodiscard]] bool hasCountry() const { return !result.rules.country.code.empty(); }

    // A line or a word of a country's table: said, in a person's own days,
    // as `inOwnDays`, and in a table before its 'country' line.
    bool needCountry(std::string_view inOwnDays, std::string_view what)
    {
        if (hasCountry())
            return true;
        if (m_own)
            fail(inOwnDays);
        else
            fail("%1 needs a 'country' line before it", {std::string(what)});
        return false;
    }

    // "English | de Deutsch | fr Français": every name a country's table
    // gives in the program's languages and the country's own.
    std::optional<HolidayNames> names(std::string_view text)
    {
        HolidayNames out;
        std::size_t start = 0;
        for (bool firstPart = true;; firstPart = false) {
            const std::size_t bar = text.find('|', start);
            const std::string_view part =
                trimmed(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
            std::string language = "en";
            std::string_view name = part;
            if (!firstPart) {
                const bool coded = part.size() > 3 && std::islower(static_cast<unsigned char>(part[0])) != 0
                                   && std::islower(static_cast<unsigned char>(part[1])) != 0 && isSpace(part[2]);
                if (!coded) {
                    fail(QT_TRANSLATE_NOOP("HolidayReader", "a name after '|' starts with its language's two "
                                                            "letters, as in '| de Neujahr', not '%1'"),
                         {quoted(part)});
                    return std::nullopt;
                }
                language = std::string(part.substr(0, 2));
                name = trimmed(part.substr(3));
            }
            if (name.empty()) {
                if (firstPart) {
                    fail(QT_TRANSLATE_NOOP("HolidayReader", "no name after ':'"));
                } else {
                    //: After the two letters of a language: no name after 'de'
                    fail(QT_TRANSLATE_NOOP("HolidayReader", "no name after '%1'"), {language});
                }
                return std::nullopt;
            }
            if (!isCleanUtf8(name)) {
                fail(QT_TRANSLATE_NOOP("HolidayReader", "the name '%1' is not plain UTF-8 text"), {quoted(name)});
                return std::nullopt;
            }
            if (out.has(language)) {
                //: The two letters of a language: two names in 'de'
                fail(QT_TRANSLATE_NOOP("HolidayReader", "two names in '%1'"), {language});
                return std::nullopt;
            }
            out.byLanguage.emplace_back(std::move(language), std::string(name));
            if (bar == std::string_view::npos)
                break;
            start = bar + 1;
        }
        if (hasCountry()) {
            std::vector<std::string_view> wanted(std::begin(programLanguages), std::end(programLanguages));
            wanted.insert(wanted.end(), result.rules.languages.begin(), result.rules.languages.end());
            for (const std::string_view language : wanted) {
                if (!out.has(language)) {
                    fail("no name in '%1'", {std::string(language)});
                    return std::nullopt;
                }
            }
        }
        return out;
    }

    std::optional<YearRange> singleRange(std::string_view text)
    {
        Reason error;
        const auto ranges = yearRanges(text, error);
        if (!ranges || ranges->size() != 1) {
            fail(ranges ? Reason{"one range of years, as 1954-", {}} : error);
            return std::nullopt;
        }
        return ranges->front();
    }

    // "DE, 1954-" (the years are those the table knows)
    std::optional<HolidayRegion> codeAndYears(std::string_view text, bool isCountry)
    {
        const std::size_t comma = text.find(',');
        const std::string code = uppered(trimmed(text.substr(0, comma)));
        HolidayRegion region;
        const std::string_view country = result.rules.country.code;
        const auto isCodeChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        const bool good = isCountry ? code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) != 0
                                          && std::isalpha(static_cast<unsigned char>(code[1])) != 0
                                    : code.size() > country.size() + 1 && code.size() <= country.size() + 4
                                          && code.starts_with(country) && code[country.size()] == '-'
                                          && std::all_of(code.begin() + static_cast<std::ptrdiff_t>(country.size()) + 1,
                                                         code.end(), isCodeChar);
        if (!good) {
            if (isCountry)
                fail("'%1' is no country code: two letters, as DE", {quoted(code)});
            else
                fail("'%1' is no region code of %2: as %2-XY", {quoted(code), std::string(country)});
            return std::nullopt;
        }
        region.code = code;
        if (comma != std::string_view::npos) {
            const auto years = singleRange(text.substr(comma + 1));
            if (!years)
                return std::nullopt;
            region.years = *years;
        }
        return region;
    }

    void countryLine(std::string_view rest, std::string_view tail)
    {
        if (m_own) {
            needCountry(QT_TRANSLATE_NOOP("HolidayReader",
                                          "the 'country' line belongs in a country's table, not in your own days"),
                        "the 'country' line");
            return;
        }
        if (hasCountry() || !result.rules.rules.empty()) {
            fail("the 'country' line comes once, before the holidays");
            return;
        }
        auto country = codeAndYears(rest, true);
        if (!country)
            return;
        auto countryNames = names(tail);
        if (!countryNames)
            return;
        country->names = std::move(*countryNames);
        result.rules.country = std::move(*country);
    }

    void regionLine(std::string_view rest, std::string_view tail)
    {
        if (!needCountry(
                QT_TRANSLATE_NOOP("HolidayReader", "a region belongs in a country's table, not in your own days"),
                "a region"))
            return;
        auto region = codeAndYears(rest, false);
        if (!region)
            return;
        if (result.rules.region(region->code) != nullptr) {
            fail("'%1' comes twice", {quoted(region->code)});
            return;
        }
        auto regionNames = names(tail);
        if (!regionNames)
            return;
        region->names = std::move(*regionNames);
        result.rules.regions.push_back(std::move(*region));
    }

    void languagesLine(std::string_view tail)
    {
        if (!needCountry(
                QT_TRANSLATE_NOOP("HolidayReader", "'languages' belongs in a country's table, not in your own days"),
                "'languages'"))
            return;
        if (!result.rules.rules.empty() || !result.rules.regions.empty()) {
            fail("'languages' comes before the regions and the holidays");
            return;
        }
        std::vector<std::string> languages;
        Reason error;
        const auto words = tokens(tail, error);
        if (!words || words->empty()) {
            fail("'languages' names the country's languages by their two letters, as 'languages: de'");
            return;
        }
        for (const std::string_view w : *words) {
            if (w.size() != 2 || lowered(w) != w || !std::isalpha(static_cast<unsigned char>(w[0]))
                || !std::isalpha(static_cast<unsigned char>(w[1]))) {
                fail("'%1' is no language: two small letters, as de", {quoted(w)});
                return;
            }
            if (std::find(std::begin(programLanguages), std::end(programLanguages), w) == std::end(programLanguages))
                languages.emplace_back(w);
        }
        result.rules.languages = std::move(languages);
    }

    // "Saturday to Friday, Sunday to Monday: %1 (substitute day) | de %1 (Ersatztag)"
    void substituteLine(std::string_view rest, std::string_view tail)
    {
        if (!needCountry(QT_TRANSLATE_NOOP("HolidayReader",
                                           "the substitute rule belongs in a country's table, not in your own days"),
                         "the substitute rule"))
            return;
        SubstituteRule rule;
        Reason error;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = rest.find(',', start);
            const std::string_view part = rest.substr(start, comma == std::string_view::npos ? comma : comma - start);
            const auto words = tokens(part, error);
            const std::optional<int> from =
                words && words->size() == 3 ? indexIn(weekdayNames, (*words)[0]) : std::nullopt;
            const std::optional<int> to = words && words->size() == 3 && lowered((*words)[1]) == "to"
                                              ? indexIn(weekdayNames, (*words)[2])
                                              : std::nullopt;
            if (!from || !to || *from < 6 || (*to != 1 && *to != 5)) {
                fail("the substitute rule says where a weekend's holiday goes, as 'substitute Saturday to Friday, "
                     "Sunday to Monday'");
                return;
            }
            // Back to the weekdays before the weekend, or on to those after it.
            (*from == 6 ? rule.saturday : rule.sunday) = *to == 5 ? -1 : +1;
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        auto pattern = names(tail);
        if (!pattern)
            return;
        for (const auto &[language, name] : pattern->byLanguage) {
            const std::size_t at = name.find("%1");
            if (at == std::string::npos || name.find("%1", at + 1) != std::string::npos) {
                // The first argument is the text's own "%1".
                fail("the substitute day's name holds '%1' once, for the holiday's name ('%2')", {"%1", language});
                return;
            }
        }
        rule.pattern = std::move(*pattern);
        result.rules.substitute = std::move(rule);
    }

    void ruleLine(std::string_view head, std::string_view tail)
    {
        HolidayRule rule;
        rule.line = m_line;
        Reason error;
        const std::size_t comma = head.find(',');
        const auto when = dayRule(head.substr(0, comma), error);
        if (!when) {
            fail(std::move(error));
            return;
        }
        rule.when = *when;
        std::size_t start = comma;
        while (start != std::string_view::npos) {
            const std::size_t next = head.find(',', start + 1);
            const std::string_view part =
                trimmed(head.substr(start + 1, next == std::string_view::npos ? next : next - start - 1));
            start = next;
            const std::string word = lowered(part);
            if (!part.empty() && (std::isdigit(static_cast<unsigned char>(part[0])) != 0 || part[0] == '-')) {
                const auto years = yearRanges(part, error);
                if (!years) {
                    fail(std::move(error));
                    return;
                }
                rule.years.insert(rule.years.end(), years->begin(), years->end());
            } else if (word.starts_with("on ") || word.starts_with("not on ")) {
                const bool on = word.starts_with("on ");
                const auto other = dayRule(part.substr(on ? 3 : 7), error);
                if (!other) {
                    fail(std::move(error));
                    return;
                }
                (on ? rule.onDays : rule.notOnDays).push_back(*other);
            } else if (word.starts_with("in ") || word.starts_with("in\t")) {
                if (!needCountry(
                        QT_TRANSLATE_NOOP("HolidayReader", "'in' belongs in a country's table, not in your own days"),
                        "'in'")
                    || !regionsOf(part.substr(3), rule.regions))
                    return;
            } else if (word == "substitute") {
                if (!needCountry(QT_TRANSLATE_NOOP("HolidayReader",
                                                   "'substitute' belongs in a country's table, not in your own days"),
                                 "'substitute'"))
                    return;
                if (result.rules.substitute.pattern.byLanguage.empty()) {
                    fail("'substitute' needs the country's substitute rule before it");
                    return;
                }
                rule.substitute = true;
            } else if (word == "observance") {
                rule.observance = true;
            } else if (word.starts_with("moves ") || word.starts_with("moves\t")) {
                if (!moves(part, rule.when))
                    return;
            } else {
                //: The words in quotes, but for the one from the line, are written so in every language.
                fail(QT_TRANSLATE_NOOP("HolidayReader",
                                       "'%1' is not understood: after the day come years (1990-), 'in' and regions, "
                                       "'on' or 'not on' and a day, 'substitute', 'observance' or 'moves'"),
                     {quoted(part)});
                return;
            }
        }
        auto ruleNames = names(tail);
        if (!ruleNames)
            return;
        if (m_own && !takeSince(*ruleNames, rule.since))
            return;
        rule.names = std::move(*ruleNames);
        result.rules.rules.push_back(std::move(rule));
    }

    // "moves Sunday to the Saturday before", "moves Saturday Sunday to the Monday after".
    bool moves(std::string_view text, DayRule &rule)
    {
        Reason error;
        const auto words = tokens(text, error);
        const std::size_t n = words ? words->size() : 0;
        std::size_t at = 1;
        unsigned from = 0;
        while (at < n) {
            const auto weekday = indexIn(weekdayNames, (*words)[at]);
            if (!weekday)
                break;
            from |= 1U << *weekday;
            ++at;
        }
        const auto word = [&](std::size_t i) { return i < n ? lowered((*words)[i]) : std::string(); };
        const auto to = at + 2 < n ? indexIn(weekdayNames, (*words)[at + 2]) : std::nullopt;
        if (from == 0 || word(at) != "to" || word(at + 1) != "the" || !to
            || (word(at + 3) != "before" && word(at + 3) != "after") || at + 4 != n) {
            //: The words in quotes, but for the one from the line, are written so in every language.
            fail(QT_TRANSLATE_NOOP("HolidayReader", "'%1': a day's move is written as 'moves Sunday to the Saturday "
                                                    "before'"),
                 {quoted(text)});
            return false;
        }
        rule.movesFrom = from;
        rule.moveRelation = word(at + 3) == "after" ? DayRule::Relation::After : DayRule::Relation::Before;
        rule.moveWeekday = *to;
        return true;
    }

    // "Mum's birthday (1975)": the year off the end of the names that give
    // one, the same in each.
    bool takeSince(HolidayNames &ruleNames, std::optional<int> &since)
    {
        for (auto &[language, name] : ruleNames.byLanguage) {
            constexpr std::size_t bracketed = 6; // "(1975)"
            const std::string_view end = std::string_view(name).substr(name.size() - std::min(name.size(), bracketed));
            const bool isYear =
                end.size() == bracketed && end.front() == '(' && end.back() == ')'
                && std::all_of(end.begin() + 1, end.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
            if (!isYear)
                continue;
            const auto year = wholeNumber(end.substr(1, 4), lastYear);
            if (since && since != year) {
                fail(QT_TRANSLATE_NOOP("HolidayReader", "two years in brackets, %1 and %2"),
                     {std::to_string(*since), std::to_string(*year)});
                return false;
            }
            since = year;
            std::string bracket(end);
            name.resize(trimmed(std::string_view(name).substr(0, name.size() - bracketed)).size());
            if (name.empty()) {
                //: A year in brackets: no name before the year (1975)
                fail(QT_TRANSLATE_NOOP("HolidayReader", "no name before the year %1"), {std::move(bracket)});
                return false;
            }
        }
        return true;
    }

    bool regionsOf(std::string_view text, std::vector<std::string> &out)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            while (start < text.size() && isSpace(text[start]))
                ++start;
            std::size_t end = start;
            while (end < text.size() && !isSpace(text[end]))
                ++end;
            if (end == start)
                break;
            const HolidayRegion *region = result.rules.region(text.substr(start, end - start));
            if (region == nullptr || region == &result.rules.country) {
                fail("'%1' is not one of the regions given before", {quoted(text.substr(start, end - start))});
                return false;
            }
            out.push_back(region->code);
            start = end;
        }
        if (out.empty()) {
            fail("'in' names regions, as 'in %1-XY'", {result.rules.country.code});
            return false;
        }
        return true;
    }

    bool m_own = false;
    int m_line = 0;
};

} // namespace

std::string_view HolidayNames::english() const
{
    return byLanguage.empty() ? std::string_view() : std::string_view(byLanguage.front().second);
}

std::string_view HolidayNames::in(std::string_view language) const
{
    for (const auto &[code, name] : byLanguage) {
        if (code == language)
            return name;
    }
    return english();
}

bool HolidayNames::has(std::string_view language) const
{
    return std::any_of(byLanguage.begin(), byLanguage.end(), [&](const auto &n) { return n.first == language; });
}

bool HolidayRule::holdsIn(int year) const
{
    if (since && year < *since)
        return false;
    return years.empty() || std::any_of(years.begin(), years.end(), [&](const YearRange &r) { return r.has(year); });
}

const HolidayRegion *HolidayRules::region(std::string_view code) const
{
    const std::string wanted = uppered(code);
    // A person's own days have no code: the empty one is theirs.
    if (wanted == country.code)
        return &country;
    for (const HolidayRegion &r : regions) {
        if (r.code == wanted)
            return &r;
    }
    return nullptr;
}

std::string withArguments(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && n <= arguments.size()) {
            out += arguments[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

ParsedHolidayRules parse(std::string_view text, bool ownDays)
{
    Reader reader(ownDays);
    // A byte order mark some editors write is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        reader.line(++number, line);
    }
    return std::move(reader.result);
}

} // namespace

ParsedHolidayRules parseHolidayRules(std::string_view text)
{
    return parse(text, false);
}

ParsedHolidayRules parseOwnDays(std::string_view text)
{
    return parse(text, true);
}

} // namespace engine
