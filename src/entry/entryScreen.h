#pragma once

#include <QString>

#include <functional>

class QCloseEvent;
class QDialog;

// The screen plumbing that the claim entry screens of every generation share: opening, the
// closing question, the tabs, the keys and the member page's frames. Each screen keeps its own
// handlers and flags; where two screens differ, the difference is a parameter here.
namespace entry {

// ---- opening and closing --------------------------------------------------------------------

// Opens the screen by running `startUp`. A start-up that fails shows its error, sets
// `openFailed` and `closeWithoutQuestion`, and closes the screen as soon as the event loop runs:
// a half-loaded claim must not stay open, or Save could write it over the stored one.
void openOrClose(QDialog *screen, bool &openFailed, bool &closeWithoutQuestion, const std::function<void()> &startUp);

// The question a screen asks before it closes; an empty title keeps the message box's own.
struct ClosingQuestion
{
    QString text;
    QString title;
};
// Whether the screen may close: at once when `skip`, otherwise on the clerk's Yes.
bool mayClose(bool skip, const ClosingQuestion &question);
// A close the clerk declined is ignored; one that goes on sets `answered`, so that the close
// that follows asks no second time. True when the close goes on.
bool acceptClose(QCloseEvent *event, bool mayClose, bool &answered);

} // namespace entry
