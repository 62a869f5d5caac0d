#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace support {

// The child control of that objectName and type; fails the test naming a missing one.
template<class T>
T *child(QObject &parent, const QString &name)
{
    T *c = parent.findChild<T *>(name);
    EXPECT_NE(c, nullptr) << "no control " << name.toStdString() << " of the expected type in "
                          << parent.objectName().toStdString();
    return c;
}

// Opens a screen as showing it would (Form_Load runs), offscreen.
void open(QWidget &form);

void type(QWidget *w, const QString &text); // key clicks into the control
void pressEnter(QWidget *w);
void pressEscape(QWidget *w);
void pressKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void click(QWidget *w);                     // a mouse click on a button, box or option

// Answers the modal screens a test opens: each ui::showModal takes the next hand-off in
// order (it runs against the shown screen, which is closed after unless it closed itself).
// Without a hand-off left, a modal screen is closed at once (as Cancel).
class ModalScript
{
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    ModalScript &then(std::function<void(QDialog &)> handOff);
    int shownCount() const { return m_shown; }
    QStringList shownNames() const { return m_names; }

private:
    std::deque<std::function<void(QDialog &)>> m_handOffs;
    int m_shown = 0;
    QStringList m_names;
};

// The main window's status line for a screen tested without the main window: notes each text
// the screen writes there, for as long as it lives.
class StatusLine
{
public:
    StatusLine();
    ~StatusLine();
    StatusLine(const StatusLine &) = delete;
    StatusLine &operator=(const StatusLine &) = delete;

    QStringList texts;
};

} // namespace support
