/*
 * Encodes a text once when it is set and redraws from the stored bars on every paint, so resizing
 * never runs the encoder again. The text editor keeps the text it was given beside the document
 * and uses the document's modified flag to choose between them. The flat button is only a tool
 * button with a preset look.
 */
#include "platform/components/controls.h"

#include <QPainter>
#include <QTextDocument>

#include <zint.h>

#include <memory>

BarcodeControl::BarcodeControl(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(40);
}

void BarcodeControl::setBarcode(const QString &text)
{
    m_text = text;
    m_bars.clear();
    m_modules = 0;
    m_error.clear();
    const QByteArray data = text.trimmed().toLatin1();
    if (!data.isEmpty()) {
        std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
        symbol->symbology = BARCODE_CODE128;
        symbol->show_hrt = 0; // the text is drawn by the control, in the widget's font
        const int rc =
            ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
        // Zint's warning codes lie below ZINT_ERROR, so a symbol with a warning is still drawn.
        if (rc < ZINT_ERROR && ZBarcode_Buffer_Vector(symbol.get(), 0) < ZINT_ERROR && symbol->vector) {
            // The vector is drawn in its own units; the symbol's width is in modules.
            m_modules = symbol->width;
            // Converts vector units to modules: a vector 180 wide for 90 modules gives unit 2, so
            // a bar at x 4, width 2 is stored as (2, 1).
            const double unit = m_modules > 0 ? symbol->vector->width / m_modules : 1.0;
            for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
                m_bars.emplace_back(r->x / unit, r->width / unit);
        } else {
            m_error = QString::fromLatin1(symbol->errtxt);
        }
    }
    update();
}

void BarcodeControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int textHeight = fontMetrics().height();
    const QRect barArea = rect().adjusted(4, 4, -4, -4 - textHeight);
    if (m_modules > 0 && barArea.width() > 0) {
        // At 260 pixels wide the bar area is 252, so 90 modules get 2.8 pixels each.
        const double unit = barArea.width() / m_modules;
        for (const auto &[x, w] : m_bars)
            p.fillRect(QRectF(barArea.left() + x * unit, barArea.top(), w * unit, barArea.height()), Qt::black);
    }
    p.setPen(Qt::black);
    p.drawText(QRect(0, height() - textHeight - 2, width(), textHeight), Qt::AlignHCenter, m_text);
}

KorvelTextEditor::KorvelTextEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

QString KorvelTextEditor::DocumentText() const
{
    if (!document()->isModified())
        return m_set;
    // After an edit, the kind of text that was set decides the format; an editor that started
    // empty answers HTML.
    return Qt::mightBeRichText(m_set) || m_set.isEmpty() ? toHtml() : toPlainText();
}

void KorvelTextEditor::setDocumentText(const QString &text)
{
    m_set = text;
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(text);
    // Must follow the load: DocumentText takes a cleared flag to mean that m_set still stands.
    document()->setModified(false);
}

FlatButton::FlatButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
}

FlatButton::FlatButton(const QString &caption, QWidget *parent) : FlatButton(parent)
{
    setText(caption);
}
