// Copying and printing the month the calendar window shows: Ctrl+C, Ctrl+P
// and the grid's context menu. Printing goes to a PDF file through a double
// of the print dialogs and is read back with pdftotext, and with pdftoppm for
// where it lies on the paper.
#include "calendar/calendarnames.h"
#include "calendar/form1.h"
#include "calendar/printdialogs.h"
#include "calendarcells.h"
#include "doubles.h"
#include "engine/monthtext.h"
#include "language.h"
#include "webdouble.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace {

struct Fixture {
    testing::ProgramDoubles doubles;
    testing::FakePrintDialogs &dialogs = doubles.printing;
    QTemporaryDir folder;

    Fixture() { dialogs.file = folder.filePath(QStringLiteral("month.pdf")); }
};

// The window in the active frame, drawn on `year`-`month`; then the selectors
// changed to another month without drawing it.
Form1 &shownOn(int year, int month)
{
    Form1 &f = testing::shownCalendar();
    f.showMonth(year, month);
    testing::choose(f, 2001, 1);
    return f;
}

QWidget *control(Form1 &f, const QString &name)
{
    if (name == QStringLiteral("go"))
        return f.go;
    if (name.startsWith(QStringLiteral("text1")))
        return f.text1[static_cast<std::size_t>(name.mid(6).chopped(1).toInt())];
    return f.client()->findChild<rt::ComboBox *>(name);
}

void deselect(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->lineEdit()->deselect();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->deselect();
}

// The ISO week of each week of the month, Monday first, as Qt counts them
// (proleptic Gregorian: not for the years the 3200 rule changes).
QList<int> isoWeeks(int year, int month)
{
    QList<int> weeks;
    const QDate first(year, month, 1);
    for (QDate monday = first.addDays(1 - first.dayOfWeek()); monday <= first.addMonths(1).addDays(-1);
         monday = monday.addDays(7))
        weeks << std::max(monday, first).weekNumber();
    return weeks;
}

// The clipboard's HTML as a word processor takes it: its table, cell by cell.
class PastedTable {
public:
    explicit PastedTable(const QString &html)
    {
        m_document.setHtml(html);
        for (QTextFrame *frame : m_document.rootFrame()->childFrames()) {
            if ((m_table = qobject_cast<QTextTable *>(frame)))
                break;
        }
    }
    [[nodiscard]] QTextTable *table() const { return m_table; }
    [[nodiscard]] QString text(int row, int column) const
    {
        const QTextTableCell cell = m_table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    }

private:
    QTextDocument m_document;
    QTextTable *m_table = nullptr;
};

// The printed page as pdftoppm draws it, in grey and without smoothing: a
// pixel is white exactly where nothing is drawn.
constexpr int pageDpi = 150;

double millimetres(double pixels)
{
    return pixels * 25.4 / pageDpi;
}

QImage pageImage(const QString &file)
{
    const QString stem = file.chopped(4);
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral(PDFTOPPM), {QStringLiteral("-r"), QString::number(pageDpi), QStringLiteral("-gray"),
                                              QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                              QStringLiteral("no"), QStringLiteral("-singlefile"), file, stem});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// A word pdftotext finds on the page, where it lies in pageImage's pixels.
struct Word {
    QString text;
    QRectF box;
};

// The page's words, and how many pages there are.
QList<Word> pdfWords(const QString &file, int &pages)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    pages = 0;
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    pages = static_cast<int>(xhtml.count(QStringLiteral("<page ")));
    QList<Word> words;
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double pixels = pageDpi / 72.0; // pdftotext measures in points
    for (const QRegularExpressionMatch &m : word.globalMatch(xhtml)) {
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * pixels,
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * pixels)});
    }
    return words;
}

// The middles of the lines at least `least` pixels long that cross `page`
// down (`across` false) or across.
QList<int> linesOf(const QImage &page, bool across, int least)
{
    const int length = across ? page.width() : page.height();
    const int count = across ? page.height() : page.width();
    QList<int> lines;
    int first = -1;
    for (int at = 0; at <= count; ++at) {
        int run = 0;
        int longest = 0;
        for (int along = 0; at < count && along < length; ++along) {
            const uchar grey = across ? page.constScanLine(at)[along] : page.constScanLine(along)[at];
            run = grey < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (at < count && longest >= least) {
            first = first < 0 ? at : first;
        } else if (first >= 0) {
            lines << (first + at - 1) / 2;
            first = -1;
        }
    }
    return lines;
}

// The printed month read back: the lines of its grid, the words of its
// title above it and of each of its cells, row 0 the weekdays' header.
struct PrintedPage {
    int pages = 0;
    QImage image;
    QList<int> columns; // the grid's vertical lines, left to right
    QList<int> rows;    // its horizontal lines, top to bottom
    QList<Word> title;
    QList<Word> stray; // beside the grid and not above it
    QList<QList<QList<Word>>> cells;

    [[nodiscard]] static QString join(const QList<Word> &words)
    {
        QStringList texts;
        for (const Word &word : words)
            texts << word.text;
        return texts.join(QLatin1Char(' '));
    }
    [[nodiscard]] QString text(int row, int column) const { return join(cells[row][column]); }
    [[nodiscard]] QRect cell(int row, int column) const
    {
        return QRect(QPoint(columns[column], rows[row]), QPoint(columns[column + 1], rows[row + 1]));
    }
    // How much of the inside of a cell is grey: shaded, neither white nor ink.
    [[nodiscard]] double shaded(int row, int column) const
    {
        const QRect inside = cell(row, column).adjusted(4, 4, -4, -4);
        int grey = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const uchar at = image.constScanLine(y)[x];
                grey += at >= 128 && at < 250 ? 1 : 0;
            }
        }
        return double(grey) / (inside.width() * inside.height());
    }
};

PrintedPage readPage(const QString &file)
{
    PrintedPage page;
    page.image = pageImage(file);
    if (page.image.isNull())
        return page;
    page.columns = linesOf(page.image, false, page.image.height() / 3);
    page.rows = linesOf(page.image, true, page.image.width() / 3);
    if (page.columns.size() < 2 || page.rows.size() < 2)
        return page;
    page.cells.resize(page.rows.size() - 1);
    for (auto &row : page.cells)
        row.resize(page.columns.size() - 1);
    const auto slot = [](const QList<int> &lines, double at) {
        const auto after = std::upper_bound(lines.begin(), lines.end(), at);
        return after == lines.begin() || after == lines.end() ? -1 : int(after - lines.begin()) - 1;
    };
    QList<Word> words = pdfWords(file, page.pages);
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    for (const Word &word : words) {
        const int row = slot(page.rows, word.box.center().y());
        const int column = slot(page.columns, word.box.center().x());
        if (row >= 0 && column >= 0)
            page.cells[row][column] << word;
        else
            (word.box.bottom() < page.rows.first() ? page.title : page.stray) << word;
    }
    return page;
}

// The printed page: one page, the title, the weekdays Monday to Sunday in
// the language, and every day of the month in its cell of six weeks; with
// `weekNumbers`, a column headed `weekHeader` left of Monday with each
// week's number in its row.
void verifyPrinted(const QString &file, int year, int month, bool weekNumbers = false,
                   const QString &weekHeader = QStringLiteral("Wk"))
{
    const PrintedPage page = readPage(file);
    QCOMPARE(page.pages, 1);
    QCOMPARE(page.columns.size(), weekNumbers ? 9 : 8);
    QCOMPARE(page.rows.size(), 8);
    QCOMPARE(PrintedPage::join(page.title), calendarnames::monthTitle(year, month));
    QVERIFY2(page.stray.isEmpty(), qPrintable(PrintedPage::join(page.stray)));
    const int days = weekNumbers ? 1 : 0;
    if (weekNumbers)
        QCOMPARE(page.text(0, 0), weekHeader);
    for (int column = 0; column < 7; ++column)
        QCOMPARE(page.text(0, days + column), calendarnames::weekdayName(column + 1));
    const engine::MonthWeeks m = engine::monthWeeks(year, month);
    const QList<int> weeks = weekNumbers ? isoWeeks(year, month) : QList<int>();
    if (weekNumbers)
        QCOMPARE(weeks.size(), m.weeks());
    for (int week = 0; week < 6; ++week) {
        if (weekNumbers)
            QCOMPARE(page.text(1 + week, 0), week < m.weeks() ? QString::number(weeks[week]) : QString());
        for (int column = 0; column < 7; ++column) {
            const int day = week < m.weeks() ? m.dayAt(week, column) : 0;
            QCOMPARE(page.text(1 + week, days + column), day ? QString::number(day) : QString());
        }
    }
}

struct Drawn {
    QRect ink;  // every pixel that is not white
    QRect grid; // the outermost rows and columns crossed by a black line a third of the page long
};

Drawn drawnOn(const QImage &page)
{
    Drawn drawn;
    const int width = page.width();
    const int height = page.height();
    std::vector<int> runDown(static_cast<std::size_t>(width), 0);
    std::vector<int> longestDown(static_cast<std::size_t>(width), 0);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uchar *line = page.constScanLine(y);
        int runAcross = 0;
        int longestAcross = 0;
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(x);
            if (line[x] < 255)
                drawn.ink |= QRect(x, y, 1, 1);
            const bool black = line[x] < 128;
            runAcross = black ? runAcross + 1 : 0;
            longestAcross = std::max(longestAcross, runAcross);
            runDown[at] = black ? runDown[at] + 1 : 0;
            longestDown[at] = std::max(longestDown[at], runDown[at]);
        }
        if (longestAcross >= width / 3) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    const auto vertical = [&](int longest) { return longest >= height / 3; };
    const auto left = std::find_if(longestDown.begin(), longestDown.end(), vertical);
    const auto right = std::find_if(longestDown.rbegin(), longestDown.rend(), vertical);
    if (top >= 0 && left != longestDown.end())
        drawn.grid = QRect(QPoint(static_cast<int>(left - longestDown.begin()), top),
                           QPoint(static_cast<int>(longestDown.rend() - right) - 1, bottom));
    return drawn;
}

QMenu *openContextMenu(QWidget *target)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestMonthActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { rt::installFonts(); }

    // Wherever the focus is, with nothing selected: the month drawn last, not
    // the one the selectors were changed to since.
    void copyPutsTheShownMonthOnTheClipboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("locked cell") << QStringLiteral("text1(3)");
        QTest::newRow("cell that takes notes") << QStringLiteral("text1(25)");
        QTest::newRow("month selector") << QStringLiteral("monthc");
        QTest::newRow("digit selector") << QStringLiteral("yearc");
        QTest::newRow("button") << QStringLiteral("go");
    }
    void copyPutsTheShownMonthOnTheClipboard()
    {
        QFETCH(QString, focus);
        Fixture fx;
        Form1 &f = shownOn(1900, 2);
        QWidget *w = control(f, focus);
        QVERIFY(w);
        w->setFocus();
        deselect(w);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString::fromStdString(engine::monthText(1900, 2)));

        // As a word processor takes the HTML: one table, title across, weekdays, five weeks.
        const PastedTable pasted(data->html());
        QTextTable *table = pasted.table();
        QVERIFY(table);
        QCOMPARE(table->columns(), 7);
        QCOMPARE(table->rows(), 2 + 5);
        QCOMPARE(table->cellAt(0, 0).columnSpan(), 7);
        auto cellText = [&](int row, int column) { return pasted.text(row, column); };
        QCOMPARE(cellText(0, 0), QStringLiteral("February 1900"));
        QCOMPARE(cellText(1, 0), QStringLiteral("Monday"));
        QCOMPARE(cellText(1, 6), QStringLiteral("Sunday"));
        QCOMPARE(cellText(2, 2), QString());           // Wednesday before the 1st
        QCOMPARE(cellText(2, 3), QStringLiteral("1")); // Thursday
        QCOMPARE(cellText(6, 2), QStringLiteral("28"));
        QCOMPARE(cellText(6, 3), QString());
    }

    void selectedTextCopiesAsUsual_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("copied");
        QTest::newRow("locked cell") << QStringLiteral("text1(3)") << QStringLiteral("1");
        QTest::newRow("cell that takes notes") << QStringLiteral("text1(25)") << QStringLiteral("23");
        QTest::newRow("selector") << QStringLiteral("monthc") << QStringLiteral("January");
    }
    void selectedTextCopiesAsUsual()
    {
        QFETCH(QString, focus);
        QFETCH(QString, copied);
        Fixture fx;
        Form1 &f = shownOn(1900, 2);
        QWidget *w = control(f, focus);
        w->setFocus();
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->lineEdit()->selectAll();
        else
            qobject_cast<QLineEdit *>(w)->selectAll();
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
    }

    // Four, five and six weeks; April 2024 stands in cell 7 on the screen.
    void printsTheShownMonthOnOnePage_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("2021-02") << 2021 << 2;
        QTest::newRow("1900-02") << 1900 << 2;
        QTest::newRow("2024-04") << 2024 << 4;
        QTest::newRow("2026-08") << 2026 << 8;
        QTest::newRow("0-01") << 0 << 1;
    }
    void printsTheShownMonthOnOnePage()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        Fixture fx;
        Form1 &f = shownOn(year, month);
        f.text1[10]->setFocus();
        QTest::keyClick(f.text1[10], Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx.dialogs.setUps, 1);
        verifyPrinted(fx.dialogs.file, year, month);
        QVERIFY(fx.doubles.messages.shown.empty());
    }

    // While the window shows the week numbers, the copied text has the
    // terminal's "Wk" column, the table a first column headed "Wk" and the
    // printed page one left of Monday; each week's number before its days,
    // across the turn of the year too.
    void copyAndPrintTakeTheWeekNumbersAlong_data()
    {
        QTest::addColumn<bool>("weekNumbers");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("hidden, 1900-02") << false << 1900 << 2;
        QTest::newRow("hidden, 2024-12") << false << 2024 << 12;
        QTest::newRow("shown, 1900-02") << true << 1900 << 2;
        QTest::newRow("shown, 2021-01: week 53 of 2020 first") << true << 2021 << 1;
        QTest::newRow("shown, 2024-12: six weeks, week 1 of 2025 last") << true << 2024 << 12;
        QTest::newRow("shown, 2024-04: a row left blank on the screen") << true << 2024 << 4;
    }
    void copyAndPrintTakeTheWeekNumbersAlong()
    {
        QFETCH(bool, weekNumbers);
        QFETCH(int, year);
        QFETCH(int, month);
        Fixture fx;
        Form1 &f = shownOn(year, month);
        f.showWeekNumbers(weekNumbers);
        f.text1[10]->setFocus();
        QTest::keyClick(f.text1[10], Qt::Key_C, Qt::ControlModifier);

        const QMimeData *data = QApplication::clipboard()->mimeData();
        engine::TextOptions options;
        options.weekNumbers = weekNumbers;
        QCOMPARE(data->text(), QString::fromStdString(engine::monthText(year, month, options)));

        const PastedTable pasted(data->html());
        QTextTable *table = pasted.table();
        QVERIFY(table);
        const int columns = weekNumbers ? 8 : 7;
        const QList<int> weeks = isoWeeks(year, month);
        QCOMPARE(table->columns(), columns);
        QCOMPARE(table->rows(), 2 + weeks.size());
        QCOMPARE(table->cellAt(0, 0).columnSpan(), columns);
        QCOMPARE(pasted.text(1, 0), weekNumbers ? QStringLiteral("Wk") : QStringLiteral("Monday"));
        QCOMPARE(pasted.text(1, columns - 7), QStringLiteral("Monday"));
        QCOMPARE(pasted.text(1, columns - 1), QStringLiteral("Sunday"));
        const engine::MonthWeeks m = engine::monthWeeks(year, month);
        for (int week = 0; week < m.weeks(); ++week) {
            if (weekNumbers)
                QCOMPARE(pasted.text(2 + week, 0), QString::number(weeks[week]));
            for (int column = 0; column < 7; ++column) {
                const int day = m.dayAt(week, column);
                QCOMPARE(pasted.text(2 + week, columns - 7 + column), day ? QString::number(day) : QString());
            }
        }

        QTest::keyClick(f.text1[10], Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx.dialogs.setUps, 1);
        verifyPrinted(fx.dialogs.file, year, month, weekNumbers);
        QVERIFY(fx.doubles.messages.shown.empty());
    }

    // A printed "9" in the week column must not read as a day, in black and
    // white too: the column half a day's wide and shaded, its numbers
    // smaller than the days', headed with the language's abbreviation, the
    // title centred over the whole table. The copied table marks the column
    // the same way: its own header, shading and smaller type.
    void weekNumbersStandApartFromTheDays_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        QTest::newRow("en") << "en"
                            << "Wk";
        QTest::newRow("de") << "de"
                            << "KW";
        QTest::newRow("fr") << "fr"
                            << "Sem.";
        QTest::newRow("es") << "es"
                            << "Sem.";
        QTest::newRow("it") << "it"
                            << "Sett.";
        QTest::newRow("pt") << "pt"
                            << "Sem.";
    }
    void weekNumbersStandApartFromTheDays()
    {
        QFETCH(QString, language);
        QFETCH(QString, header);
        rt::chooseLanguage(language);
        const auto english = qScopeGuard([] { rt::chooseLanguage(QStringLiteral("en")); });
        Fixture fx;
        // Six weeks, from week 48 to week 1 of the next year.
        Form1 &f = shownOn(2024, 12);
        f.showWeekNumbers(true);
        QTest::keyClick(f.go, Qt::Key_P, Qt::ControlModifier);
        verifyPrinted(fx.dialogs.file, 2024, 12, true, header);

        const PrintedPage page = readPage(fx.dialogs.file);
        const int week = page.columns[1] - page.columns[0];
        for (int column = 1; column <= 7; ++column) {
            const int day = page.columns[column + 1] - page.columns[column];
            QVERIFY2(week * 5 < day * 3,
                     qPrintable(QStringLiteral("week column %1 px, a day's %2 px").arg(week).arg(day)));
        }
        // pdftotext's boxes are as high as their type.
        double tallestWeek = 0;
        double shortestDay = page.image.height();
        for (int row = 1; row <= 6; ++row) {
            for (const Word &word : page.cells[row][0])
                tallestWeek = std::max(tallestWeek, word.box.height());
            for (int column = 1; column <= 7; ++column) {
                for (const Word &word : page.cells[row][column])
                    shortestDay = std::min(shortestDay, word.box.height());
            }
            QVERIFY2(page.shaded(row, 0) > 0.6, qPrintable(QString::number(page.shaded(row, 0))));
            QVERIFY2(page.shaded(row, 1) < 0.05, qPrintable(QString::number(page.shaded(row, 1))));
        }
        QVERIFY(page.shaded(0, 0) > 0.6);
        QVERIFY2(tallestWeek < shortestDay * 0.75,
                 qPrintable(QStringLiteral("week numbers %1 px high, days %2 px").arg(tallestWeek).arg(shortestDay)));
        // Centred over the whole table, to a millimetre.
        QRectF title;
        for (const Word &word : page.title)
            title |= word.box;
        const double middle = (page.columns.first() + page.columns.last()) / 2.0;
        QVERIFY2(
            std::abs(millimetres(title.center().x() - middle)) < 1,
            qPrintable(
                QStringLiteral("title's middle at %1 px, the table's at %2 px").arg(title.center().x()).arg(middle)));

        QTest::keyClick(f.go, Qt::Key_C, Qt::ControlModifier);
        const PastedTable pasted(QApplication::clipboard()->mimeData()->html());
        QTextTable *table = pasted.table();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0).columnSpan(), 8);
        QCOMPARE(pasted.text(1, 0), header);
        const auto look = [&](int row, int column) {
            const QTextTableCell cell = table->cellAt(row, column);
            const QTextCharFormat type = cell.firstCursorPosition().charFormat();
            return std::pair{cell.format().background().style() != Qt::NoBrush,
                             type.intProperty(QTextFormat::FontSizeAdjustment) < 0};
        };
        for (int row = 1; row < table->rows(); ++row) {
            QCOMPARE(look(row, 0), std::pair(true, true));
            QCOMPARE(look(row, 1), std::pair(false, false));
        }
    }

    // With holidays shown, the copied text, the table and the printed page
    // list the month's days off and the person's own days under the month
    // (observances stay out, as the grid does not mark them); the table's
    // and the page's holiday numbers stand in the holiday red.
    void copyAndPrintNameTheHolidays()
    {
        static const engine::ParsedHolidayRules own = engine::parseHolidayRules("14 December: Pay day\n");
        Fixture fx;
        fx.doubles.preferences.setHolidaysForThisRun(QStringLiteral("DE"));
        Form1 &f = testing::shownCalendar();
        f.setOwnDays(&own.rules);
        f.showMonth(2026, 12);
        f.text1[10]->setFocus();
        QTest::keyClick(f.text1[10], Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QApplication::clipboard()->mimeData();
        const QStringList list{QStringLiteral("14  Pay day (my day)"), QStringLiteral("25  Christmas Day"),
                               QStringLiteral("26  Second Day of Christmas")};
        QCOMPARE(data->text(), QString::fromStdString(engine::monthText(2026, 12)) + QLatin1Char('\n')
                                   + list.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(data->html().contains(QStringLiteral("<td align=\"right\" style=\"color:#c00000\"><b>25</b></td>")));
        QVERIFY(!data->html().contains(QStringLiteral("<b>24</b>")));
        QTextDocument pasted;
        pasted.setHtml(data->html());
        // A line a day under the table.
        const QStringList lines =
            pasted.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')).trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{"14 Pay day (my day)", "25 Christmas Day", "26 Second Day of Christmas"}));

        QTest::keyClick(f.text1[10], Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx.dialogs.setUps, 1);
        const PrintedPage page = readPage(fx.dialogs.file);
        QCOMPARE(page.pages, 1);
        QCOMPARE(page.rows.size(), 8);
        QCOMPARE(page.text(4, 4), QStringLiteral("25"));
        // Under the grid in two columns: the words, whatever their order.
        QStringList under = PrintedPage::join(page.stray).split(QLatin1Char(' '));
        QStringList listed = list.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        under.sort();
        listed.sort();
        QCOMPARE(under, listed);
        QVERIFY(std::all_of(page.stray.begin(), page.stray.end(),
                            [&](const auto &word) { return word.box.top() > page.rows.last(); }));
        // The holiday's triangle in the top right corner of the 25th, and of no other day.
        auto inkInCorner = [&](int row, int column) {
            const QRect cell = page.cell(row, column).adjusted(4, 4, -4, -4);
            int ink = 0;
            for (int y = cell.top(); y < cell.top() + cell.height() / 3; ++y) {
                for (int x = cell.right() - cell.width() / 3; x <= cell.right(); ++x)
                    ink += qGray(page.image.pixel(x, y)) < 128;
            }
            return ink;
        };
        QVERIFY(inkInCorner(4, 4) > 10);
        QCOMPARE(inkInCorner(4, 3), 0);
        f.setOwnDays(nullptr);
    }

    // With a second calendar, the printed page has its dates in the cells,
    // under the days, and its months under the title, as words on the page.
    void printCarriesTheSecondDates()
    {
        Fixture fx;
        Form1 &f = testing::shownCalendar();
        f.chooseSecondCalendar(engine::WorldCalendar::Hebrew, 0);
        f.showMonth(2024, 3);
        f.text1[10]->setFocus();
        QTest::keyClick(f.text1[10], Qt::Key_P, Qt::ControlModifier);
        const PrintedPage page = readPage(fx.dialogs.file);
        QCOMPARE(page.pages, 1);
        // Friday 1 March is 21 Adar I, Monday 11 March 1 Adar II.
        QCOMPARE(page.text(1, 4), QStringLiteral("1 21"));
        QCOMPARE(page.text(3, 0), QStringLiteral("11 1 Adar II"));
        // The title's two lines, word by word, whatever their order.
        QStringList title = PrintedPage::join(page.title).split(QLatin1Char(' '));
        QStringList expected = QStringLiteral("March 2024 Hebrew: Adar I \u2013 Adar II 5784").split(QLatin1Char(' '));
        title.sort();
        expected.sort();
        QCOMPARE(title, expected);
        f.chooseSecondCalendar(std::nullopt, 0);
    }

    // On the cells and the weekday headers, in place of a text box's own menu;
    // the window's commands (going to a date, the own days, the year) first.
    void contextMenuOffersCopyAndPrint_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("entries");
        const QStringList month{"&Go to date...", "&Edit My Days...", "Yea&r at a glance", "-",
                                "&Copy month",    "&Print month...",  "Print pre&view..."};
        const QStringList help{"-", "&Week numbers", "Ca&lendar", "Seco&nd calendar", "Holida&ys", "-", "&Help"};
        QTest::newRow("locked cell") << QStringLiteral("cell 3") << month + help;
        QTest::newRow("weekday header") << QStringLiteral("header") << month + help;
        QTest::newRow("cell that takes notes")
            << QStringLiteral("cell 25") << month + QStringList{"-", "Cu&t", "C&opy", "P&aste"} + help;
    }
    void contextMenuOffersCopyAndPrint()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, entries);
        Fixture fx;
        Form1 &f = shownOn(1900, 2);
        QWidget *w = target == QStringLiteral("header") ? static_cast<QWidget *>(f.Label1[3])
                                                        : f.text1[static_cast<std::size_t>(target.mid(5).toInt())];

        QMenu *menu = openContextMenu(w);
        QVERIFY(menu);
        QCOMPARE(actionTexts(*menu), entries);
        actionNamed(*menu, QStringLiteral("Print pre&view..."))->trigger();
        menu->close();
        QCOMPARE(fx.dialogs.previews, 1);
        verifyPrinted(fx.dialogs.file, 1900, 2);

        menu = openContextMenu(w);
        QVERIFY(menu);
        actionNamed(*menu, QStringLiteral("&Copy month"))->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(engine::monthText(1900, 2)));
    }

    // Whatever the paper and its orientation: margins of 12 mm at least, or
    // the wider ones of the page's settings or the printer's unprintable
    // border, and the grid in the same place for four (February 2021), five
    // (July 2024) and six weeks (March 2026), room for six weeks always; with
    // the week numbers too, the grid then a column wider.
    void printsEveryMonthInOnePlaceWithinTheMargins_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<double>("chosenMargin"); // millimetres; 0 leaves the printer's own
        QTest::addColumn<double>("leastMargin");  // millimetres the printer cannot print on; 0 leaves its own
        QTest::addColumn<bool>("fullPage");
        QTest::addColumn<bool>("weekNumbers");
        const auto A4 = QPageSize::A4;
        const auto Letter = QPageSize::Letter;
        const auto landscape = QPageLayout::Landscape;
        const auto portrait = QPageLayout::Portrait;
        QTest::newRow("A4 landscape") << A4 << landscape << 0.0 << 0.0 << false << false;
        QTest::newRow("A4 portrait") << A4 << portrait << 0.0 << 0.0 << false << false;
        QTest::newRow("Letter landscape") << Letter << landscape << 0.0 << 0.0 << false << false;
        QTest::newRow("Letter portrait") << Letter << portrait << 0.0 << 0.0 << false << false;
        QTest::newRow("A4 landscape, margins 20 mm") << A4 << landscape << 20.0 << 0.0 << false << false;
        QTest::newRow("Letter portrait, margins 5 mm") << Letter << portrait << 5.0 << 0.0 << false << false;
        QTest::newRow("A4 landscape, full page") << A4 << landscape << 0.0 << 0.0 << true << false;
        QTest::newRow("A4 portrait, full page, printer's least 15 mm")
            << A4 << portrait << 0.0 << 15.0 << true << false;
        QTest::newRow("A4 landscape, week numbers") << A4 << landscape << 0.0 << 0.0 << false << true;
        QTest::newRow("A4 portrait, week numbers") << A4 << portrait << 0.0 << 0.0 << false << true;
        QTest::newRow("Letter portrait, margins 5 mm, week numbers")
            << Letter << portrait << 5.0 << 0.0 << false << true;
        QTest::newRow("A4 portrait, full page, printer's least 15 mm, week numbers")
            << A4 << portrait << 0.0 << 15.0 << true << true;
    }
    void printsEveryMonthInOnePlaceWithinTheMargins()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(double, chosenMargin);
        QFETCH(double, leastMargin);
        QFETCH(bool, fullPage);
        QFETCH(bool, weekNumbers);
        Fixture fx;
        fx.dialogs.paper = QPageSize(paper);
        fx.dialogs.orientation = orientation;
        if (chosenMargin > 0)
            fx.dialogs.margins = QMarginsF(chosenMargin, chosenMargin, chosenMargin, chosenMargin);
        if (leastMargin > 0)
            fx.dialogs.leastMargins = QMarginsF(leastMargin, leastMargin, leastMargin, leastMargin);
        fx.dialogs.fullPage = fullPage;
        const double least = std::max({12.0, fullPage ? 0.0 : chosenMargin, leastMargin});
        QSizeF expected = QPageSize(paper).size(QPageSize::Millimeter);
        if (orientation == QPageLayout::Landscape)
            expected.transpose();

        QRect grid;
        for (const auto &[year, month] : {std::pair{2021, 2}, std::pair{2024, 7}, std::pair{2026, 3}}) {
            Form1 &f = shownOn(year, month);
            f.showWeekNumbers(weekNumbers);
            fx.dialogs.file = fx.folder.filePath(QStringLiteral("%1-%2.pdf").arg(year).arg(month));
            QTest::keyClick(f.go, Qt::Key_P, Qt::ControlModifier);
            QVERIFY(fx.doubles.messages.shown.empty());
            const QImage page = pageImage(fx.dialogs.file);
            QVERIFY(!page.isNull());
            QVERIFY(std::abs(millimetres(page.width()) - expected.width()) < 1);
            QVERIFY(std::abs(millimetres(page.height()) - expected.height()) < 1);

            // A pixel on the margin's edge may be drawn; none inside it.
            const Drawn drawn = drawnOn(page);
            const double margins[] = {millimetres(drawn.ink.left() + 1), millimetres(drawn.ink.top() + 1),
                                      millimetres(page.width() - drawn.ink.right()),
                                      millimetres(page.height() - drawn.ink.bottom())};
            const QString where = QStringLiteral("%1-%2: margins %3, %4, %5, %6 mm (left, top, right, bottom)")
                                      .arg(year)
                                      .arg(month)
                                      .arg(margins[0], 0, 'f', 1)
                                      .arg(margins[1], 0, 'f', 1)
                                      .arg(margins[2], 0, 'f', 1)
                                      .arg(margins[3], 0, 'f', 1);
            for (const double margin : margins)
                QVERIFY2(margin >= least, qPrintable(where));

            QVERIFY2(drawn.grid.isValid() && drawn.ink.contains(drawn.grid), qPrintable(where));
            if (grid.isNull())
                grid = drawn.grid;
            const QString moved = QStringLiteral("grid %1,%2 %3x%4 px, the first month's %5,%6 %7x%8")
                                      .arg(drawn.grid.x())
                                      .arg(drawn.grid.y())
                                      .arg(drawn.grid.width())
                                      .arg(drawn.grid.height())
                                      .arg(grid.x())
                                      .arg(grid.y())
                                      .arg(grid.width())
                                      .arg(grid.height());
            QVERIFY2(std::abs(drawn.grid.left() - grid.left()) <= 1 && std::abs(drawn.grid.top() - grid.top()) <= 1
                         && std::abs(drawn.grid.right() - grid.right()) <= 1
                         && std::abs(drawn.grid.bottom() - grid.bottom()) <= 1,
                     qPrintable(where + QStringLiteral("; ") + moved));
        }
    }

    void printFailureIsAMessage()
    {
        Fixture fx;
        Form1 &f = shownOn(1900, 2);
        fx.dialogs.file = fx.folder.filePath(QStringLiteral("no such folder/month.pdf"));
        QTest::keyClick(f.go, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx.doubles.messages.shown.size(), std::size_t(1));
        QVERIFY2(fx.doubles.messages.shown[0].text.contains(QStringLiteral("February 1900")),
                 qPrintable(fx.doubles.messages.shown[0].text));
        QVERIFY(f.Visible());
        QVERIFY(fx.doubles.endings.empty());
    }

    // The print module sits beside the program; where it is missing, the
    // reason names every folder it was looked for in.
    void printModuleIsFoundOrEachFolderSaysWhyNot()
    {
        QTemporaryDir empty, other;
        QString error;
        QVERIFY(!loadPrintModule({empty.path(), other.path()}, error));
        for (const QString &folder : {empty.path(), other.path()})
            QVERIFY2(error.contains(QDir::toNativeSeparators(folder) + QStringLiteral(": ")), qPrintable(error));
        QVERIFY2(loadPrintModule({empty.path(), QCoreApplication::applicationDirPath()}, error), qPrintable(error));
        QVERIFY(error.isEmpty());
    }

    void cancelledPrintPrintsNothing()
    {
        Fixture fx;
        Form1 &f = shownOn(1900, 2);
        fx.dialogs.cancel = true;
        QTest::keyClick(f.go, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fx.dialogs.setUps, 1);
        QVERIFY(!QFile::exists(fx.dialogs.file));
        QVERIFY(fx.doubles.messages.shown.empty());
    }
};

QTEST_MAIN(TestMonthActions)
#include "tst_monthactions.moc"
