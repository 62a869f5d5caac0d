/*
 * Works widgets as a user would and answers the screens that a tested form opens. The input
 * helpers send Qt test events, while ModalScript and StatusLine install a handler in their
 * constructor and remove it in their destructor, so each must outlive the forms that rely on it.
 */
#include "support/screens.h"

#include "platform/ui/screenRequests.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace support {

void open(QWidget &form)
{
    form.show();
    QApplication::processEvents();
}

void type(QWidget *w, const QString &text)
{
    // A null widget records a fatal failure and leaves this helper only; the calling test goes on.
    ASSERT_NE(w, nullptr);
    w->setFocus();
    QTest::keyClicks(w, text);
}

void pressEnter(QWidget *w)
{
    pressKey(w, Qt::Key_Return);
}

void pressEscape(QWidget *w)
{
    pressKey(w, Qt::Key_Escape);
}

void pressKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key, modifiers);
}

void click(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

ModalScript::ModalScript()
{
    ui::setModalHandler([this](QDialog &form) {
        ++m_shown;
        m_names << form.objectName();
        if (m_handOffs.empty())
            return;
        // Taken off the queue before it runs, so a modal screen opened inside the hand-off gets
        // the next one and not this one again.
        auto handOff = std::move(m_handOffs.front());
        m_handOffs.pop_front();
        handOff(form);
    });
}

ModalScript::~ModalScript()
{
    ui::setModalHandler({});
}

ModalScript &ModalScript::then(std::function<void(QDialog &)> handOff)
{
    m_handOffs.push_back(std::move(handOff));
    return *this;
}

StatusLine::StatusLine()
{
    screenRequests::registerScreen(screens::frmSolvanta_Status, [this](const screenRequests::Request &r) {
        texts << r.properties.value(QStringLiteral("Text")).toString();
        return screenRequests::Result{true, {}};
    });
}

StatusLine::~StatusLine()
{
    screenRequests::unregisterScreen(screens::frmSolvanta_Status);
}

} // namespace support
