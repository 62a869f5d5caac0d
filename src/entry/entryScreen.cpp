#include "entry/entryScreen.h"

#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

namespace entry {

// ---- opening and closing --------------------------------------------------------------------

void openOrClose(QDialog *screen, bool &openFailed, bool &closeWithoutQuestion, const std::function<void()> &startUp)
{
    openFailed = false;
    closeWithoutQuestion = false;
    try {
        startUp();
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ui::showError(e);
        openFailed = true;
        closeWithoutQuestion = true;
        QTimer::singleShot(0, screen, [screen] { screen->reject(); });
    }
}

bool mayClose(bool skip, const ClosingQuestion &question)
{
    if (skip)
        return true;
    return ui::msgBox(question.text, ui::YesNo | ui::Question, question.title) == ui::Answer::Yes;
}

bool acceptClose(QCloseEvent *event, bool mayClose, bool &answered)
{
    if (!mayClose) {
        event->ignore();
        return false;
    }
    answered = true;
    return true;
}

} // namespace entry
