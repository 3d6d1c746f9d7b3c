// One drawing of the calendar window (read five selectors, compute, write 42
// cells) against 42 bare QLineEdit::setText calls with the same texts, and
// one slideshow tick of the main frame (handing over the photograph decoded
// ahead between ticks); a month step by key against a press of the button;
// a drawing with the week numbers shown against one without; a typed date
// gone to against a month step by key; a drawing of a German month with its
// holidays against one without; the text of a day cell's tooltip; what
// the person's own days cost the start: their file read and watched; and the
// year at a glance, opened by Ctrl+Y and painted, and a year's step in it
// (PageDown, painted), against one drawing of the grid.
//
// The drawing and its baseline are timed by hand around the measured calls
// alone, with the same clock: pausing the library's timer to change months
// reads the CPU clock through a system call, and about 1.5 µs of that landed
// inside every drawing's time and in none of the baseline's.
//
// With --pairs the measures that are compared are timed in turn instead
// (A, B, B, A, ... in rounds of a few dozen calls each) and every round's
// ratio is written as JSON: on a shared two-core machine the speed changes
// from one second to the next, and only measures taken side by side give a
// ratio that holds still from run to run.
#include "calendar/dateinput.h"
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendar/owndays.h"
#include "calendar/yearwindow.h"
#include "manualclock.h"
#include "preferences.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds taken by the work alone.
template <typename Work> double timed(Work &&work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One measure: what one call of step() times, with whatever it needs made
// beforehand. Each step changes the month, so that every drawing writes
// other texts than the one before.
using Step = std::function<double()>;

// Two months with different cells, so that every drawing changes the texts.
void selectMonth(Form1 &f, bool first)
{
    f.millenium->setListIndex(first ? 2 : 1);
    f.century->setListIndex(first ? 0 : 9);
    f.decade->setListIndex(first ? 2 : 0);
    f.yearc->setListIndex(first ? 4 : 0);
    f.monthc->setListIndex(first ? 6 : 1);
}

// The window as designed (the week numbers hidden), on July 2024.
Form1 &calendar()
{
    Form1 &f = rt::form<Form1>();
    f.setVisible(true);
    f.showWeekNumbers(false);
    f.showMonth(2024, 7);
    return f;
}

// With the week numbers shown or hidden as asked. Two measures of a pair
// share the one window: the first call of each side's half-round shows or
// hides the column (the person's menu item, with its layout), outside the time.
Step drawingStep(bool weekNumbers)
{
    Form1 &f = calendar();
    return [&f, weekNumbers, first = true]() mutable {
        if (f.weekNumbersShown() != weekNumbers)
            f.showWeekNumbers(weekNumbers);
        if (f.calendarName() != QLatin1String("temporia"))
            f.chooseCalendar(QStringLiteral("temporia"));
        if (f.holidays().shownCode() != QLatin1String("none"))
            f.chooseHolidays(QStringLiteral("none"));
        if (f.skyShown())
            f.showSky(false);
        if (f.secondCalendar())
            f.chooseSecondCalendar(std::nullopt, 0);
        selectMonth(f, first);
        first = !first;
        return timed([&] { f.go_Click(); });
    };
}

Step drawingStep()
{
    return drawingStep(false);
}

// The same months with a second calendar's dates in the cells, each worked
// out for the drawing: the Umm al-Qura calendar (ICU's conversions) or the
// Chinese (the table), chosen outside the time.
Step drawingSecondCalendarStep(engine::WorldCalendar second)
{
    Form1 &f = calendar();
    return [&f, second, first = true]() mutable {
        if (f.weekNumbersShown())
            f.showWeekNumbers(false);
        if (f.calendarName() != QLatin1String("temporia"))
            f.chooseCalendar(QStringLiteral("temporia"));
        if (f.holidays().shownCode() != QLatin1String("none"))
            f.chooseHolidays(QStringLiteral("none"));
        if (f.secondCalendar() != second)
            f.chooseSecondCalendar(second, 0);
        selectMonth(f, first);
        first = !first;
        return timed([&] { f.go_Click(); });
    };
}

Step drawingUmmAlQuraStep()
{
    return drawingSecondCalendarStep(engine::WorldCalendar::IslamicUmmAlQura);
}

Step drawingChineseStep()
{
    return drawingSecondCalendarStep(engine::WorldCalendar::Chinese);
}

// May 2024 (Labour Day, Ascension Day, Whit Monday) and December 2024
// (Christmas Eve named, the two days of Christmas marked) in turn, with
// Germany's holidays shown or none: each drawing finds its month's holidays
// anew, marks their cells and names them. The place is chosen outside the time.
Step drawingHolidaysStep(bool holidays)
{
    Form1 &f = calendar();
    return [&f, holidays, first = true]() mutable {
        if (f.weekNumbersShown())
            f.showWeekNumbers(false);
        if (f.calendarName() != QLatin1String("temporia"))
            f.chooseCalendar(QStringLiteral("temporia"));
        const QString place = holidays ? QStringLiteral("DE") : QStringLiteral("none");
        if (f.holidays().shownCode() != place)
            f.chooseHolidays(place);
        if (f.skyShown())
            f.showSky(false);
        f.millenium->setListIndex(2);
        f.century->setListIndex(0);
        f.decade->setListIndex(2);
        f.yearc->setListIndex(4);
        f.monthc->setListIndex(first ? 4 : 11);
        first = !first;
        return timed([&] { f.go_Click(); });
    };
}

Step drawingHolidaysStep()
{
    return drawingHolidaysStep(true);
}

Step drawingNoHolidaysStep()
{
    return drawingHolidaysStep(false);
}

// Under the switch of 1582, its October (1-4, then 15-31) and its September
// in turn; the calendar chosen outside the time, as the week numbers are.
Step drawingSwitchMonthStep()
{
    Form1 &f = calendar();
    return [&f, first = true]() mutable {
        if (f.weekNumbersShown())
            f.showWeekNumbers(false);
        if (f.calendarName() != QLatin1String("1582"))
            f.chooseCalendar(QStringLiteral("1582"));
        f.millenium->setListIndex(1);
        f.century->setListIndex(5);
        f.decade->setListIndex(8);
        f.yearc->setListIndex(2);
        f.monthc->setListIndex(first ? 9 : 8);
        first = !first;
        return timed([&] { f.go_Click(); });
    };
}

// The same months with the moon's phases and the seasons shown: each
// drawing finds the month's events anew, on their local days, marks their
// cells and names them. Shown outside the time, as the week numbers are.
Step drawingSkyStep()
{
    Form1 &f = calendar();
    return [&f, first = true]() mutable {
        if (f.weekNumbersShown())
            f.showWeekNumbers(false);
        if (f.calendarName() != QLatin1String("temporia"))
            f.chooseCalendar(QStringLiteral("temporia"));
        if (f.holidays().shownCode() != QLatin1String("none"))
            f.chooseHolidays(QStringLiteral("none"));
        if (!f.skyShown())
            f.showSky(true);
        selectMonth(f, first);
        first = !first;
        return timed([&] { f.go_Click(); });
    };
}

Step drawingWithWeeksStep()
{
    return drawingStep(true);
}

// 42 bare line edits in a window of their own, given the texts of 2024-07
// and 1900-02 in turn.
Step bareSetTextStep()
{
    struct Cells {
        QWidget window;
        std::array<QLineEdit *, 42> cells{};
        std::array<std::array<QString, 42>, 2> texts;
        int which = 0;
    };
    auto c = std::make_shared<Cells>();
    for (auto &cell : c->cells)
        cell = new QLineEdit(&c->window);
    c->window.show();
    for (int n = 0; n < 42; ++n) {
        c->texts[0][n] = n >= 7 && n <= 37 ? QString::number(n - 6) : QString();
        c->texts[1][n] = n >= 3 && n <= 30 ? QString::number(n - 2) : QString();
    }
    return [c] {
        const double t = timed([&] {
            for (int n = 0; n < 42; ++n)
                c->cells[n]->setText(c->texts[c->which][n]);
        });
        c->which ^= 1;
        return t;
    };
}

// A month step by key (PageDown and PageUp in turn, key event to grid drawn).
Step stepByKeyStep()
{
    Form1 &f = calendar();
    return [&f, forward = true]() mutable {
        QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
        forward = !forward;
        return timed([&] { QApplication::sendEvent(f.go, &key); });
    };
}

// A typed date gone to, from the text to the grid drawn: what Enter in the
// "Go to date" field does after taking the field's text. The text is read by
// readDate() as the field reads it (the locale's names and orders), and the
// day is chosen through the window's chooseDay(), which shows its month,
// marks the day and puts the focus on its cell. Sending Key_Return to the
// field instead times the same path with the field's own key handling on top.
Step goToDateStep(std::array<QString, 2> typed)
{
    Form1 &f = calendar();
    return [&f, typed = std::move(typed), locale = QLocale(), which = 0]() mutable {
        const QString &text = typed[static_cast<std::size_t>(which)];
        which ^= 1;
        bool chosen = false;
        const double t = timed([&] {
            const std::variant<DateInput, QString> read = readDate(text, locale, 2024, 7, 1);
            if (const auto *date = std::get_if<DateInput>(&read)) {
                f.chooseDay({date->year, date->month, date->day});
                chosen = true;
            }
        });
        if (!chosen) {
            std::fprintf(stderr, "goToDate: \"%s\" was not read as a date\n", qPrintable(text));
            std::exit(1);
        }
        return t;
    };
}

// Two dates in other months and other years, typed in two forms, in turn:
// all five selectors change, where a month step changes one or two.
Step goToDateStep()
{
    return goToDateStep({QStringLiteral("14 July 1789"), QStringLiteral("2024-02-29")});
}

// Two dates a month apart, in turn: the selectors change as a month step
// changes them, so what is left is the going to a date itself.
Step goToNextMonthStep()
{
    return goToDateStep({QStringLiteral("14 July 2024"), QStringLiteral("2024-08-29")});
}

// July and August 2024 chosen in the selectors beforehand, and the button
// pressed as a person presses it: the mouse's press and release on it, from
// the press event to the grid drawn.
Step pressButtonStep()
{
    Form1 &f = calendar();
    return [&f, august = true]() mutable {
        f.monthc->setListIndex(august ? 7 : 6);
        august = !august;
        const QPointF at = QRectF(f.go->rect()).center();
        const QPointF global = f.go->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return timed([&] {
            QApplication::sendEvent(f.go, &press);
            QApplication::sendEvent(f.go, &release);
        });
    };
}

// The same, with the press made by the button's own click().
Step clickButtonStep()
{
    Form1 &f = calendar();
    return [&f, august = true]() mutable {
        f.monthc->setListIndex(august ? 7 : 6);
        august = !august;
        return timed([&] { f.go->click(); });
    };
}

// The year window painted as its backing store would paint it, into an
// image of its size made beforehand: here no window system maps it, and a
// window not yet mapped is not painted on the screen.
void paint(YearWindow &year, QImage &canvas)
{
    if (canvas.size() != year.size())
        canvas = QImage(year.size(), QImage::Format_ARGB32_Premultiplied);
    year.render(&canvas);
}

// Ctrl+Y on a day cell, from the key event to the year window painted (its
// twelve months, the marks, the holidays' list); closed again outside the
// time, so that every call makes the window anew. The print module that
// draws it is loaded by the first call, before the first round counts.
Step yearOpenStep()
{
    Form1 &f = calendar();
    return [&f, canvas = QImage(1000, 720, QImage::Format_ARGB32_Premultiplied)]() mutable {
        if (f.weekNumbersShown())
            f.showWeekNumbers(false);
        f.text1[10]->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
        const double t = timed([&] {
            QApplication::sendEvent(f.text1[10], &key);
            paint(*YearWindow::of(f), canvas);
        });
        delete YearWindow::of(f);
        return t;
    };
}

// A year's step in the open year window, PageDown and PageUp in turn, from
// the key event to the new year painted.
Step yearStepStep()
{
    Form1 &f = calendar();
    return [&f, forward = true, canvas = QImage()]() mutable {
        YearWindow *year = YearWindow::of(f);
        if (!year) {
            f.text1[10]->setFocus();
            year = YearWindow::open(f);
            paint(*year, canvas);
        }
        QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
        forward = !forward;
        return timed([&] {
            QApplication::sendEvent(year, &key);
            paint(*year, canvas);
        });
    };
}

// One drawing of the grid with no year window open, as the other measures have it.
Step drawingAloneStep()
{
    Form1 &f = calendar();
    delete YearWindow::of(f);
    return drawingStep();
}

void run(benchmark::State &state, const Step &step)
{
    for (auto _ : state)
        state.SetIterationTime(step());
}

// The pairs compared in the report, timed in turn: each round times
// `calls` calls of one, then of the other (the order swapped every round,
// so that neither always runs warm after the other), and records the ratio
// of their mean times.
struct Pair {
    const char *name;
    Step (*a)();
    Step (*b)();
};

void writePairs(int rounds, int calls)
{
    const std::array<Pair, 13> pairs{{
        {"drawing/bareSetText", drawingStep, bareSetTextStep},
        {"stepByKey/pressButton", stepByKeyStep, pressButtonStep},
        {"stepByKey/clickButton", stepByKeyStep, clickButtonStep},
        {"drawingWithWeeks/drawing", drawingWithWeeksStep, drawingStep},
        {"drawingSwitchMonth/drawing", drawingSwitchMonthStep, drawingStep},
        {"drawingHolidays/drawingNoHolidays", drawingHolidaysStep, drawingNoHolidaysStep},
        {"drawingSky/drawing", drawingSkyStep, drawingStep},
        {"drawingUmmAlQura/drawing", drawingUmmAlQuraStep, drawingStep},
        {"drawingChinese/drawing", drawingChineseStep, drawingStep},
        {"goToDate/stepByKey", goToDateStep, stepByKeyStep},
        {"goToNextMonth/stepByKey", goToNextMonthStep, stepByKeyStep},
        {"yearOpen/drawing", yearOpenStep, drawingAloneStep},
        {"yearStep/drawing", yearStepStep, drawingAloneStep},
    }};
    std::printf("{\"rounds\": %d, \"calls\": %d, \"pairs\": {", rounds, calls);
    const char *separator = "";
    for (const Pair &pair : pairs) {
        const Step a = pair.a();
        const Step b = pair.b();
        auto mean = [calls](const Step &step) {
            double sum = 0;
            for (int i = 0; i < calls; ++i)
                sum += step();
            return sum / calls;
        };
        // Warm both before the first round counts.
        mean(a);
        mean(b);
        std::vector<double> as;
        std::vector<double> bs;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                as.push_back(mean(a));
                bs.push_back(mean(b));
            } else {
                bs.push_back(mean(b));
                as.push_back(mean(a));
            }
        }
        std::printf("%s\n  \"%s\": {\"a\": [", separator, pair.name);
        for (std::size_t i = 0; i < as.size(); ++i)
            std::printf("%s%.1f", i ? ", " : "", as[i] * 1e9);
        std::printf("], \"b\": [");
        for (std::size_t i = 0; i < bs.size(); ++i)
            std::printf("%s%.1f", i ? ", " : "", bs[i] * 1e9);
        std::printf("]}");
        separator = ",";
    }
    std::printf("\n}}\n");
}

} // namespace

// Each measure alone, for its absolute figure.
static void drawing(benchmark::State &state)
{
    run(state, drawingStep());
}
BENCHMARK(drawing)->UseManualTime();

static void bareSetText(benchmark::State &state)
{
    run(state, bareSetTextStep());
}
BENCHMARK(bareSetText)->UseManualTime();

static void stepByKey(benchmark::State &state)
{
    run(state, stepByKeyStep());
}
BENCHMARK(stepByKey)->UseManualTime();

static void drawingWithWeeks(benchmark::State &state)
{
    run(state, drawingWithWeeksStep());
}
BENCHMARK(drawingWithWeeks)->UseManualTime();

static void drawingHolidays(benchmark::State &state)
{
    run(state, drawingHolidaysStep());
}
BENCHMARK(drawingHolidays)->UseManualTime();

static void drawingUmmAlQura(benchmark::State &state)
{
    run(state, drawingUmmAlQuraStep());
}
BENCHMARK(drawingUmmAlQura)->UseManualTime();

static void drawingChinese(benchmark::State &state)
{
    run(state, drawingChineseStep());
}
BENCHMARK(drawingChinese)->UseManualTime();

static void goToDate(benchmark::State &state)
{
    run(state, goToDateStep());
}
BENCHMARK(goToDate)->UseManualTime();

// A day cell's tooltip text, as the cell makes it when the tooltip is about
// to show: a day far from today, beside a chosen day, two days in turn.
static void dayFactsText(benchmark::State &state)
{
    static const std::array<engine::Date, 2> days{{{1789, 7, 14}, {2027, 1, 1}}};
    const engine::Date today{2026, 12, 11};
    const engine::Date chosen{2024, 2, 29};
    std::size_t which = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DayFacts::text(days[which], today, chosen));
        which ^= 1U;
    }
}
BENCHMARK(dayFactsText);

// The person's own days as the window reads them at its start: no file
// (argument 0), or a file of a dozen days (1), read, parsed and watched.
static void ownDaysAtStart(benchmark::State &state)
{
    QTemporaryDir folder;
    const rt::Preferences preferences(folder.filePath(QStringLiteral("temporia.conf")));
    if (state.range(0) != 0) {
        QFile file(preferences.ownDaysFile());
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the file of days");
        for (int month = 1; month <= 12; ++month)
            file.write(QStringLiteral("%1 May, 1990-: Day %1 (1975)\n").arg(month).toUtf8());
    }
    for (auto _ : state) {
        const OwnDays days(preferences);
        benchmark::DoNotOptimize(days.rules());
    }
}
BENCHMARK(ownDaysAtStart)->Arg(0)->Arg(1);

static void pressButton(benchmark::State &state)
{
    run(state, pressButtonStep());
}
BENCHMARK(pressButton)->UseManualTime();

static void clickButton(benchmark::State &state)
{
    run(state, clickButtonStep());
}
BENCHMARK(clickButton)->UseManualTime();

static void slideshowTick(benchmark::State &state)
{
    rt::ManualClock clock;
    rt::Services services = rt::realServices();
    services.clock = &clock;
    const rt::Services saved = std::exchange(rt::services(), services);
    rt::form<Form1>().setVisible(true);
    MDIForm1 &frame = rt::form<MDIForm1>();
    for (auto _ : state) {
        // What the program does in the twenty seconds between two ticks:
        // the next photograph is decoded ahead on a worker thread.
        state.PauseTiming();
        rt::runIdleJobs();
        rt::finishPreparedPictures();
        state.ResumeTiming();
        frame.Timer1_Timer();
    }
    rt::Forms::destroyAll();
    rt::services() = saved;
}
BENCHMARK(slideshowTick);

static void yearOpen(benchmark::State &state)
{
    run(state, yearOpenStep());
}
BENCHMARK(yearOpen)->UseManualTime();

static void yearStep(benchmark::State &state)
{
    run(state, yearStepStep());
}
BENCHMARK(yearStep)->UseManualTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::installFonts();
    // The preferences in memory: the window starts as designed, whatever the
    // person's file says, and showing the week numbers writes nothing.
    rt::Preferences preferences;
    rt::services().preferences = &preferences;
    // --pairs[=ROUNDS]: the compared measures in turn, as JSON on stdout.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pairs" || arg.starts_with("--pairs=")) {
            const int rounds = arg == "--pairs" ? 2000 : std::max(10, std::atoi(argv[i] + 8));
            writePairs(rounds, 20);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
