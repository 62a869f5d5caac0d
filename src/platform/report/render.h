#pragma once

#include "platform/report/engine.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QPagedPaintDevice;
class QPageLayout;

// Rendering: the layout places each band of a report page by page and hands every placed
// item to a sink (a painter on a PDF writer or printer, or a text dump). Pages stream:
// a page is finished and handed on before the next one is laid out.
namespace report {

// Positions and sizes are twips from the page's top-left corner.
class PageSink
{
public:
    virtual ~PageSink() = default;
    virtual void beginPage(int number) = 0;
    virtual void endPage() = 0;
    virtual void text(const QString &band, const QRect &rect, const QString &text, const Item &item) = 0;
    virtual void line(const QString &band, const QPoint &from, const QPoint &to, int width) = 0;
    virtual void box(const QString &band, const QRect &rect, int width) = 0;
    virtual void picture(const QString &band, const QRect &rect, const QString &file) = 0;
    virtual void barcode(const QString &band, const QRect &rect, const QString &symbology, const QString &data) = 0;
};

// Lays the report out into the sink; answers the number of pages. Throws Error (a query
// that fails, a column the query lacks, a formula that cannot be evaluated).
int render(Report &report, PageSink &sink);

// Each page's placed items as text, one per line (band, kind, position and size in
// twips, font, value): for tests and for checking a definition from a terminal.
QString dump(Report &report);

// Writes the report as a PDF file; on any failure nothing is left at the path.
int writePdf(Report &report, const QString &path);

// Writes the first page as a PNG image at the given resolution (dots per inch); answers
// the number of pages the report has.
int writePng(Report &report, const QString &path, int dpi = 150);
// Writes each page as a PNG image at the resolution given: the path's "%1" becomes the page
// number (a path without it keeps the last page). Answers the number of pages.
int writePngPages(Report &report, const QString &pathPattern, int dpi = 100);

// Prints on the printer (or the preview's printer) with the definition's page size.
int print(Report &report, QPrinter &printer);
QPageLayout pageLayoutOf(const Definition &definition);

// The detail rows as the spreadsheet export writes them: the detail band's fields from
// left to right, one call per row with their values.
struct DetailColumn
{
    QString caption;
    QString format;
};
void visitDetailRows(Report &report, const std::function<void(const std::vector<DetailColumn> &)> &columns,
                     const std::function<void(const QVariantList &)> &row);

// Draws a barcode into a painter's rectangle (in the painter's units); throws Error when
// the data cannot be encoded in that symbology.
// The number inside an old Code 128 font text: of the value's texts, the first that starts
// with the start character; empty when none does. Throws Error when its check character
// does not match.
QString fontBarcodeData(const QVariant &value);
void drawBarcode(QPainter &painter, const QRectF &rect, const QString &symbology, const QString &data);

} // namespace report
