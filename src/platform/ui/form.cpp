/*
 * Shows errors in message boxes, runs handlers behind an exception guard, and carries each screen
 * through opening, loading, key handling and closing. Showing a form fits its button captions and
 * then runs Form_Load; done() runs Form_Unload and clears the loaded mark, so the next showing
 * loads again. Event filters spread down the widget tree as children are added, which lets Enter
 * move the focus from any depth. Modal showing either enters the event loop or hands the visible
 * form to a stored handler. Single screens are kept in a map by type until releaseScreens()
 * deletes them.
 */
#include "platform/ui/form.h"

#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <map>

namespace ui {

void showError(const QString &description)
{
    msgBox(description, Critical, applicationTitle());
}

void showError(const std::exception &e)
{
    showError(db::deskText(e));
}

void guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        showError(e);
    }
}

Form::Form(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::load()
{
    // Set before Form_Load runs, so a Form_Load that shows the form does not load it twice. If
    // Form_Load throws, the guard shows the error and the form still counts as loaded, so done()
    // will run Form_Unload.
    m_loaded = true;
    guard([this] { Form_Load(); });
}

void fitCaptions(QWidget &root)
{
    constexpr qreal smallest = 6.5;
    for (QAbstractButton *b : root.findChildren<QAbstractButton *>()) {
        const QWidget *parent = b->parentWidget();
        if (b->text().isEmpty() || b->width() <= 0 || (parent && parent->layout() && parent->layout()->indexOf(b) >= 0))
            continue;
        if (b->sizeHint().width() <= b->width())
            continue;
        const QFont own = b->font();
        QFont f = own;
        // Works down in half points: from 8 it tries 7.5, 7, 6.5 and stops. A font sized in pixels
        // has a point size of -1, so the loop does not run and the font stays.
        while (b->sizeHint().width() > b->width() && f.pointSizeF() > smallest) {
            f.setPointSizeF(std::max(smallest, f.pointSizeF() - 0.5));
            b->setFont(f);
        }
        if (b->sizeHint().width() > b->width())
            b->setFont(own); // a smaller font would not make it fit: keep it readable
    }
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitCaptions(*this);
    if (!m_loaded)
        load();
}

void Form::done(int result)
{
    if (m_loaded) {
        // Cleared first, so a Form_Unload that closes the form again does not run itself a second
        // time.
        m_loaded = false;
        guard([this] { Form_Unload(); });
    }
    QDialog::done(result);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_escapeCloses) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::childEvent(QChildEvent *event)
{
    QDialog::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        auto *ce = static_cast<QChildEvent *>(event);
        if (ce->child()->isWidgetType())
            ce->child()->installEventFilter(this);
    }
    if (m_enterMoves && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        const bool movesFocus = qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched) ||
                                qobject_cast<QAbstractSpinBox *>(watched);
        if (enter && movesFocus && ke->modifiers() == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

ModalHandler &modalHandler()
{
    static ModalHandler handler;
    return handler;
}

std::map<std::type_index, QPointer<QDialog>> &singles()
{
    // QPointer turns null when a screen is deleted elsewhere; findSingle() then answers null and
    // single() makes a new one.
    static std::map<std::type_index, QPointer<QDialog>> map;
    return map;
}

} // namespace

void setModalHandler(ModalHandler handler)
{
    modalHandler() = std::move(handler);
}

int showModal(QDialog &form)
{
    checkShowing(QString::fromLatin1(form.metaObject()->className()));
    if (!modalHandler())
        return form.exec();
    // exec() resets the result by itself, but this path does not use it. Without the reset, the
    // result of an earlier showing could be returned.
    form.setResult(0);
    form.setModal(true);
    form.show();
    modalHandler()(form);
    if (form.isVisible())
        form.reject();
    return form.result();
}

QDialog *detail::findSingle(std::type_index type)
{
    auto it = singles().find(type);
    return it == singles().end() ? nullptr : it->second.data();
}

void detail::storeSingle(std::type_index type, QDialog *form)
{
    singles()[type] = form;
}

void releaseScreens()
{
    for (auto &[type, form] : singles())
        delete form.data();
    singles().clear();
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace ui
