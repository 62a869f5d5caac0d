#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>
#include <typeindex>
#include <utility>

namespace ui {

// Makes a child widget with its objectName set, so each control's given name is written once.
template<class W, class... Args> W *make(QWidget *parent, const QString &name, Args &&...args)
{
    W *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    return w;
}

// Shows an unexpected error (a database failure, a run-time error) with its description:
// the operation in progress stops, the screen stays usable.
void showError(const std::exception &e);
void showError(const QString &description);

// Runs a handler; an exception leaving it is shown and swallowed (an exception must not
// leave a Qt slot).
void guard(const std::function<void()> &handler);

// A handler connected through the error guard:
//   connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmX::cmdSave_Click));
// The signal's arguments are dropped; a handler that needs them is wrapped in a lambda
// that calls guard() itself.
template<class T, class M> auto slot(T *self, M method)
{
    return [self, method](auto &&...) { guard([&] { (self->*method)(); }); };
}

// The base of every screen. Enter moves to the next field, Escape closes (unless the
// screen says otherwise); Form_Load runs each time the screen opens, so a screen can be
// built in tests without a database.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    bool escapeCloses() const { return m_escapeCloses; }
    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    bool enterMovesFocus() const { return m_enterMoves; }
    void setEnterMovesFocus(bool on) { m_enterMoves = on; }
    bool loaded() const { return m_loaded; }

    // Runs Form_Load as showing the screen would (the tests' way to open a screen).
    void load();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    bool m_escapeCloses = true;
    bool m_enterMoves = true;
    bool m_loaded = false;
};

// Screens keep the old twip geometry, and a caption drawn in our font can be wider than the
// button, check box or option that holds it. Each such caption (outside a layout) gets a
// smaller font, down to 6.5 points, until it fits; one that would not fit even then keeps its
// own. Forms do this every time they show.
void fitCaptions(QWidget &root);

// Shows a screen modally and answers its result. In tests a hand-off takes the place of
// the event loop: it runs against the shown screen, then the screen is closed.
int showModal(QDialog &form);
using ModalHandler = std::function<void(QDialog &)>;
void setModalHandler(ModalHandler handler);

// Every screen exists once per run: single<frmX>() makes it on first use.
template<class T> T &single();
void releaseScreens(); // deletes every single screen (at shut-down)

namespace detail {
QDialog *findSingle(std::type_index type);
void storeSingle(std::type_index type, QDialog *form);
} // namespace detail

template<class T> T &single()
{
    if (QDialog *f = detail::findSingle(std::type_index(typeid(T))))
        return *static_cast<T *>(f);
    T *f = new T();
    detail::storeSingle(std::type_index(typeid(T)), f);
    return *f;
}

// The busy pointer while a long task runs, restored on every way out.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Twips, the unit of the old screens and forms: 15 to a pixel, 1440 to an inch.
constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace ui
