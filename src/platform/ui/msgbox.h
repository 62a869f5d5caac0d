#pragma once

#include <QString>

#include <functional>

namespace ui {

// Buttons and icons combine as in the old message boxes: msgBox(text, YesNo | Question, "MESSAGE").
enum MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256, // the second button (No of Yes/No) is the default
};
enum class Answer { OK = 1, Cancel = 2, Yes = 6, No = 7 };

// The title of a message box that names none of its own.
QString applicationTitle(); // "Solvanta"

struct Message
{
    QString text;
    int style = OKOnly;
    QString title; // as shown: the application title when the caller gave none
    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
};

// Shows a message box and answers the button pressed.
Answer msgBox(const QString &text, int style = OKOnly, const QString &title = {});
// Asks for one line of text; answers "" when cancelled.
QString inputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {});

// Tests replace the dialogs: the handler sees every message and answers it. Only one
// handler is installed at a time; the returned function restores the previous one.
using MessageHandler = std::function<Answer(const Message &)>;
using InputHandler = std::function<QString(const QString &prompt, const QString &title, const QString &defaultText)>;
void setMessageHandler(MessageHandler handler);
void setInputHandler(InputHandler handler);

// Asked before a message, a question, an input box or a modal screen is shown (`what`: its text or
// the screen's class name), whether a handler answers it or the clerk does. Nothing is shown while a
// save holds rows locked: the test build installs a check that fails the test showing one while the
// program's connection holds an open transaction. None is installed in the program.
using ShowingCheck = std::function<void(const QString &what)>;
void setShowingCheck(ShowingCheck check);
void checkShowing(const QString &what);

} // namespace ui
