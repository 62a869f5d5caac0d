#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Small widget helpers the payment screens share.
namespace paymentWidgets {

// A caption whose "&" letter moves the focus to its box.
inline QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

inline bool isEnter(const QKeyEvent *ke)
{
    return ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
}

// Typed letters become capitals; the caret stays where it was.
inline void toUpper(QLineEdit *box)
{
    const int caret = box->cursorPosition();
    const QString upper = box->text().toUpper();
    if (upper != box->text()) {
        box->setText(upper);
        box->setCursorPosition(caret);
    }
}

} // namespace paymentWidgets
