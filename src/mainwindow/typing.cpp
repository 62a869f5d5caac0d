/*
 * Rewrites single key presses in a line edit through an event filter that inserts the replacement
 * itself and swallows the original key.
 */
#include "mainwindow/typing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace typing {

namespace typing_impl {

class CapitalsFilter final : public QObject
{
public:
    // The box is also the parent, so Qt deletes the filter together with it and no separate
    // clean-up is needed.
    CapitalsFilter(QLineEdit *box, Quote quote, std::function<bool(QKeyEvent *)> onKey)
        : QObject(box), m_box(box), m_quote(quote), m_onKey(std::move(onKey))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress)
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        if (m_onKey && m_onKey(ke))
            return true;
        const QString text = ke->text();
        // Shortcuts, control keys and multi-character input pass on to the box unchanged.
        if (text.size() != 1 || !text.at(0).isPrint() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QChar c = text.at(0);
        if (c == QLatin1Char('\'') && m_quote != Quote::Keep) {
            if (m_quote == Quote::ToBlank)
                m_box->insert(QStringLiteral(" "));
            return true;
        }
        if (c.isLower()) {
            // insert() replaces the selection as typing would; returning true keeps the small
            // letter from following.
            m_box->insert(QString(c.toUpper()));
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_box;
    Quote m_quote;
    std::function<bool(QKeyEvent *)> m_onKey;
};

} // namespace typing_impl

void capitals(QLineEdit *box, Quote quote, std::function<bool(QKeyEvent *)> onKey)
{
    box->installEventFilter(new typing_impl::CapitalsFilter(box, quote, std::move(onKey)));
}

} // namespace typing
