#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace readability {

// Two controls a screen lays one over the other on purpose (names as their objectName; a name
// ending in "*" stands for every name it begins with).
struct Overlay
{
    QString screen;
    QString over;
    QString under;
};

// What a clerk would find unreadable on a shown window, one line per breach, each naming its
// control: a caption, label, option or group title wider than the room its control gives it (or
// made to fit by a font under 8 points),
// two visible controls of one frame that overlap (unless laid over one another on purpose),
// a control cut by the edge of its frame or of the window. A control wholly outside the window
// is parked out of view on purpose and not looked at.
QStringList breaches(QWidget &window, const QString &screen, const QList<Overlay> &overlays);

// The width our font needs for a caption (a "&" marks the access key and blanks at its end show
// nothing, so neither takes room).
int captionWidth(const QFontMetrics &fm, const QString &caption, bool accessKeys);

} // namespace readability
