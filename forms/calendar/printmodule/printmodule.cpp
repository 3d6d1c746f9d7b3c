// The print module: the printer, the platform's print dialogs and the page
// painted on the printer, built as a plugin of its own so that the program
// loads the print support only when the person first prints (printdialogs.h
// loads it). It reaches nothing of the program but that interface.
#include "calendar/printdialogs.h"

#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRect>
#include <QtMath>

namespace {

class PlatformPrintDialogs final : public PrintDialogs {
public:
    bool setUp(QPrinter &printer, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    void preview(QPrinter &printer, QWidget *parent, const Paint &paint) override
    {
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter *target) { paint(*target); });
        dialog.exec();
    }
};

// Few printers print to the paper's edge: the page keeps at least this far
// from every edge.
constexpr double leastMarginMm = 12;

// Where the page goes on `printer`'s paper, in the coordinates of a painter
// on it: the paper less the widest of 12 mm, the margins set for the page
// and the least the printer can print to, on each side.
QRect printArea(const QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi); // the whole paper in full-page mode
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    auto pixels = [dpi](double points) { return qCeil(points * dpi / 72); };
    const int edge = pixels(leastMarginMm * 72 / 25.4);
    const QRect area = paper.marginsRemoved({edge, edge, edge, edge}) & printable
                       & paper.marginsRemoved(
                           {pixels(least.left()), pixels(least.top()), pixels(least.right()), pixels(least.bottom())});
    // A painter starts at the corner of the printable part (of the paper in full-page mode).
    return area.translated(-printable.topLeft());
}

void printOn(QPrinter &printer, const PrintPage &page)
{
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        page.paint(painter, printArea(printer));
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (!printed && page.failed)
        page.failed(printer.printerName(), printer.outputFileName());
}

class TemporiaPrintModule final : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.temporia.PrintModule/1")
    Q_INTERFACES(PrintModule)
public:
    void print(const PrintPage &page, PrintDialogs *dialogs) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPage(printer, page);
        if (dialogsOr(dialogs).setUp(printer, page.parent))
            printOn(printer, page);
    }
    void preview(const PrintPage &page, PrintDialogs *dialogs) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPage(printer, page);
        dialogsOr(dialogs).preview(printer, page.parent, [&page](QPrinter &target) { printOn(target, page); });
    }

private:
    static void setUpPage(QPrinter &printer, const PrintPage &page)
    {
        printer.setDocName(page.docName);
        if (page.landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
    }
    PrintDialogs &dialogsOr(PrintDialogs *dialogs) { return dialogs ? *dialogs : m_platform; }

    PlatformPrintDialogs m_platform;
};

} // namespace

#include "printmodule.moc"
