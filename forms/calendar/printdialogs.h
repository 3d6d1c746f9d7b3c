// Printing a page of the calendar window. The printer, the platform's print
// dialogs and the painting on the printer live in a module of their own
// (printmodule/), loaded when the person first prints or previews: until
// then the program has none of the print support in memory. The module also
// draws the year's page (yearpage.h), for the year window as for paper, and
// writes pages as PDF files. The real
// dialogs are modal; tests install a double (installedPrintDialogs()) that
// chooses a PDF file instead, so that nothing waits for a person.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QWidget;
struct YearGeometry;
struct YearPage;

class PrintDialogs {
public:
    using Paint = std::function<void(QPrinter &)>;

    virtual ~PrintDialogs() = default;
    // Lets the person choose the printer and its settings; false when they cancel.
    [[nodiscard]] virtual bool setUp(QPrinter &printer, QWidget *parent) = 0;
    // Shows the pages `paint` draws until the person closes the preview. Printing
    // from the preview paints again, on the printer chosen there.
    virtual void preview(QPrinter &printer, QWidget *parent, const Paint &paint) = 0;
};

// The dialogs a test installs; null for the platform's.
PrintDialogs *&installedPrintDialogs();

// One page to print.
struct PrintPage {
    QString docName;
    QWidget *parent = nullptr;
    bool landscape = false;
    // Paints the page within `area`, in the coordinates of `painter` (on the printer).
    std::function<void(QPainter &painter, const QRect &area)> paint;
    // The page could not be printed: on the printer named, or into the file
    // named when it went to a file.
    std::function<void(const QString &printer, const QString &file)> failed;
};

// What the print module offers the program.
class PrintModule {
public:
    virtual ~PrintModule() = default;
    // The person chooses the printer in `dialogs` (the platform's when null)
    // and the page is printed there, unless they cancel.
    virtual void print(const PrintPage &page, PrintDialogs *dialogs) = 0;
    // The page in a preview, printed again from there if the person asks.
    virtual void preview(const PrintPage &page, PrintDialogs *dialogs) = 0;
    // The page as a PDF document of one page, A4 or Letter (turned as
    // `page.landscape` says), everything at least 12 mm inside the paper's
    // edges, its text real text; empty, with the reason in `error`, when it
    // cannot be made.
    [[nodiscard]] virtual QByteArray pdf(const PrintPage &page, bool letter, QString &error) = 0;
    // Where the year's page puts its parts in an area of `size`, and the
    // page drawn within `area` in the coordinates of `painter`.
    [[nodiscard]] virtual YearGeometry yearGeometry(const QSizeF &size, const YearPage &page) = 0;
    virtual void paintYear(QPainter &painter, const QRectF &area, const YearPage &page) = 0;
};
#define TEMPORIA_PRINTMODULE_IID "org.temporia.PrintModule/2"
Q_DECLARE_INTERFACE(PrintModule, TEMPORIA_PRINTMODULE_IID)

// The print module, loaded from beside the program (or where it is
// installed) on the first call and kept; null when it cannot be loaded,
// with the reason in `error`.
[[nodiscard]] PrintModule *printModule(QString &error);

// The print module from the first of `folders` that holds one; null when
// none does, with each folder's reason in `error`.
[[nodiscard]] PrintModule *loadPrintModule(const QStringList &folders, QString &error);
