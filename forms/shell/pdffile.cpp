#include "pdffile.h"

#include "calendar/calendarnames.h"
#include "calendar/monthholidays.h"
#include "calendar/monthsheet.h"
#include "calendar/owndays.h"
#include "calendar/printdialogs.h"
#include "calendar/yearsheet.h"
#include "fonts.h"
#include "language.h"
#include "preferences.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// One line on stderr: "temporia: cannot write year.pdf: Permission denied".
int fail(const QString &program, const QString &file, const QString &reason)
{
    const QString where = file == QStringLiteral("-")
                              ? QCoreApplication::translate("PdfFile", "standard output", "where --pdf=- writes")
                              : file;
    const QString line =
        QCoreApplication::translate("PdfFile", "%1: cannot write %2: %3", "the program, the file, the reason")
            .arg(program, where, reason);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
}

// What Qt says while it sets up without a display (a runtime folder it
// would not use, say) is not the person's concern: a run that works says nothing.
void quietly(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, text);
}

bool writeAll(const QByteArray &bytes, const QString &file, QString &reason)
{
    if (file == QStringLiteral("-")) {
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
                                 == static_cast<std::size_t>(bytes.size())
                             && std::fflush(stdout) == 0;
        if (!written)
            reason = QString::fromLocal8Bit(std::strerror(errno));
        return written;
    }
    // Into a file beside it, renamed over it once complete: a full disk or
    // an error midway leaves the file that was there as it was.
    // Unbuffered, so that a write that fails fails here, and says why: the
    // device's own error says no more than that it failed.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = out.errorString();
        return false;
    }
    errno = 0;
    if (out.write(bytes) != bytes.size()) {
        const int error = errno;
        reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : out.errorString();
        return false; // and what was written goes with `out`
    }
    if (!out.commit()) {
        reason = out.errorString();
        return false;
    }
    return true;
}

} // namespace

int writePdf(int &argc, char **argv, const PdfRequest &request)
{
    const QString program =
        argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("temporia");
    // Never a display, whatever the session has: the page is drawn off
    // the screen, over ssh and in a build script alike.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(quietly);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(previous);
    rt::substituteFonts();
    rt::chooseLanguage(request.language);

    QString error;
    PrintModule *module = printModule(error);
    if (!module)
        return fail(program, request.file, error);
    // The holidays chosen in the windows (else the locale's) and the
    // person's own days, as the window marks and lists them.
    const rt::Preferences preferences(rt::Preferences::standardFile());
    MonthHolidays holidays;
    holidays.choose(preferences.holidays());
    const OwnDays ownDays(preferences);
    holidays.setOwnDays(ownDays.rules());
    // The moon and the seasons and a second calendar, while the window shows them.
    holidays.showSky(preferences.sky());
    const std::optional<engine::WorldCalendar> second =
        engine::worldCalendarNamed(preferences.secondCalendar().toStdString());

    PrintPage page;
    YearPage year;
    std::vector<DayNote> notes;
    SecondDates secondDates;
    if (request.month != 0) {
        page.docName = calendarnames::monthTitle(request.year, request.month);
        notes = holidays.find(request.year, request.month, request.calendar);
        secondDates = secondDatesOf(request.year, request.month, request.calendar, second, preferences.islamicOffset());
        // Seven columns are wider than six weeks are high.
        page.landscape = request.landscape.value_or(true);
        page.paint = [&](QPainter &painter, const QRect &area) {
            paintMonth(painter, area, request.year, request.month, request.weekNumbers, request.calendar, notes,
                       secondDates);
        };
    } else {
        page.docName = QString::number(request.year);
        year = yearPage(request.year, request.calendar, request.weekNumbers, holidays, {}, second,
                        preferences.islamicOffset());
        page.landscape = request.landscape.value_or(yearFitsBetterAcross(*module, year, request.letter));
        page.paint = [&](QPainter &painter, const QRect &area) { module->paintYear(painter, area, year); };
    }
    const QByteArray bytes = module->pdf(page, request.letter, error);
    if (bytes.isEmpty())
        return fail(program, request.file, error);
    if (!writeAll(bytes, request.file, error))
        return fail(program, request.file, error);
    return 0;
}
