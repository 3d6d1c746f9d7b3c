// The print module: the printer, the platform's print dialogs and the page
// painted on the printer, built as a plugin of its own so that the program
// loads the print support only when the person first prints (printdialogs.h
// loads it); and what only the year's page and PDF files need, the year's
// page drawn and a page written as PDF. It reaches nothing of the program but
// that interface.
#include "calendar/printdialogs.h"
#include "yearpainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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

int pixelsOf(double points, int dpi)
{
    return qCeil(points * dpi / 72);
}

// The paper less 12 mm on every side.
QRect withinEdges(const QRect &paper, int dpi)
{
    const int edge = pixelsOf(leastMarginMm * 72 / 25.4, dpi);
    return paper.marginsRemoved({edge, edge, edge, edge});
}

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
    auto pixels = [dpi](double points) { return pixelsOf(points, dpi); };
    const QRect area = withinEdges(paper, dpi) & printable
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
    Q_PLUGIN_METADATA(IID "org.temporia.PrintModule/2")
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
    QByteArray pdf(const PrintPage &page, bool letter, QString &error) override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // As finely as a printer is drawn on: the same fonts' sizes, the same lines.
        constexpr int dpi = 1200;
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setTitle(page.docName);
        writer.setCreator(QStringLiteral("TEMPORIA"));
        const QPageLayout layout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                 page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QCoreApplication::translate("PrintModule", "the PDF document could not be made");
            return {};
        }
        page.paint(painter, withinEdges(layout.fullRectPixels(dpi), dpi));
        if (!painter.end()) {
            error = QCoreApplication::translate("PrintModule", "the PDF document could not be made");
            return {};
        }
        return bytes;
    }
    YearGeometry yearGeometry(const QSizeF &size, const YearPage &page) override { return layOutYear(size, page); }
    void paintYear(QPainter &painter, const QRectF &area, const YearPage &page) override
    {
        paintYearPage(painter, area, page);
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
