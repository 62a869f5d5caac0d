/*
 * Turns a text into a Code 128, Code 39 or QR symbol with zint and paints its bars into a given
 * rectangle. fontBarcodeData recovers the plain data from a barcode font text, and drawBarcode
 * takes data and a symbology name and paints with the caller's painter. Both throw Error on
 * failure.
 */
#include "platform/report/render.h"

#include "platform/report/barcodefont.h"
#include "platform/report/formula.h"

#include <QPainter>

#include <zint.h>

#include <memory>

namespace report {

namespace barcode_impl {

// Frees the symbol through zint, also when an Error is thrown halfway through drawBarcode.
struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

// Names must be in lower case; an unknown one falls back to Code 128.
int symbologyOf(const QString &name)
{
    if (name == QLatin1String("code39"))
        return BARCODE_CODE39;
    if (name == QLatin1String("qrcode"))
        return BARCODE_QRCODE;
    if (name == QLatin1String("code128font"))
        return BARCODE_CODE128B; // the old font's text, read back to its number: set B
    return BARCODE_CODE128;
}

} // namespace barcode_impl

// The first value that begins with the start character decides: it is decoded or refused, and
// later ones are not looked at. Without such a value the result is a null string.
QString fontBarcodeData(const QVariant &value)
{
    const QVariantList values = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value};
    for (const QVariant &v : values) {
        const QString text = plainText(v);
        if (!text.startsWith(QChar(code128font::StartB)))
            continue;
        QString data;
        if (!code128font::decode(text, &data))
            throw Error(QStringLiteral("The barcode text \"%1\" has no valid check character.").arg(text));
        return data;
    }
    return {};
}

void drawBarcode(QPainter &painter, const QRectF &rect, const QString &symbology, const QString &data)
{
    std::unique_ptr<zint_symbol, barcode_impl::SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw Error(QStringLiteral("The barcode cannot be made: out of memory."));
    symbol->symbology = barcode_impl::symbologyOf(symbology);
    symbol->show_hrt = 0; // the form prints the readable text itself where it wants it
    // Claim form tracking texts are single-byte (Windows-1252) characters.
    const QByteArray bytes = data.toLatin1();
    const int rc =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    // Codes below ZINT_ERROR are warnings, and the symbol can still be drawn.
    if (rc >= ZINT_ERROR)
        throw Error(
            QStringLiteral("The barcode \"%1\" cannot be made: %2").arg(data, QString::fromLatin1(symbol->errtxt)));
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        throw Error(
            QStringLiteral("The barcode \"%1\" cannot be drawn: %2").arg(data, QString::fromLatin1(symbol->errtxt)));
    const zint_vector *v = symbol->vector;
    // A zero size would divide by zero below.
    if (v->width <= 0 || v->height <= 0)
        return;
    // The two axes scale apart: 200 units across 400 give a factor of 2.
    const double sx = rect.width() / v->width;
    const double sy = rect.height() / v->height;
    painter.save();
    // A pen would add its outline to the bars and narrow the gaps.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7) // only the bars (foreground or black)
            continue;
        painter.drawRect(QRectF(rect.left() + r->x * sx, rect.top() + r->y * sy, r->width * sx, r->height * sy));
    }
    painter.restore();
}

} // namespace report
