/*
 * Shows message and input boxes, or hands them to installed handlers instead. Both paths fill in a
 * missing title and call checkShowing first, then ask the handler, and open a Qt dialog only when
 * there is none. The two handlers and the check are process-wide state, each empty until its
 * setter is called.
 */
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

MessageHandler &messageHandler()
{
    // Created on first use, so a setter may run during static initialisation of another source
    // file.
    static MessageHandler handler;
    return handler;
}

InputHandler &inputHandler()
{
    static InputHandler handler;
    return handler;
}

ShowingCheck &showingCheck()
{
    static ShowingCheck check;
    return check;
}

} // namespace

void setShowingCheck(ShowingCheck check)
{
    showingCheck() = std::move(check);
}

void checkShowing(const QString &what)
{
    if (showingCheck())
        showingCheck()(what);
}

QString applicationTitle()
{
    return QStringLiteral("Solvanta");
}

void setMessageHandler(MessageHandler handler)
{
    // An empty handler brings the Qt dialogs back.
    messageHandler() = std::move(handler);
}

void setInputHandler(InputHandler handler)
{
    inputHandler() = std::move(handler);
}

Answer msgBox(const QString &text, int style, const QString &title)
{
    Message m{text, style, title.isEmpty() ? applicationTitle() : title};
    // Comes before the handler, so the check also sees messages that no dialog shows.
    checkShowing(text);
    if (messageHandler())
        return messageHandler()(m);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.title);
    box.setText(text);
    // The masked value is compared whole: Exclamation (48) contains the bits of both Critical (16)
    // and Question (32).
    switch (m.icon()) {
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (m.buttons()) {
    case OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // YesNo | Question | DefaultButton2 is 292: buttons() gives 4, icon() gives 32, and bit 256
    // makes No the default. Other button sets ignore that bit.
    if ((m.style & DefaultButton2) && m.buttons() == YesNo)
        box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::OK;
    }
}

QString inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    checkShowing(prompt);
    if (inputHandler())
        return inputHandler()(prompt, shownTitle, defaultText);
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), shownTitle, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancel and an accepted empty line both give an empty text.
    return ok ? text : QString();
}

} // namespace ui
