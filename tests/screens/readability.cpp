/*
 * Measures the widgets of a window as they stand and collects one text line for each problem it
 * meets. The walk starts at the window, drops children that are hidden, empty or outside it,
 * checks the rest one by one, descends into those that only hold others, and then compares
 * siblings in pairs. Caption checks set the room a widget's style or margins leave against the
 * width its font needs. Findings gather in one list in walk order, which is handed back at the
 * end. Sizes are read and not computed, so the window must be laid out beforehand.
 */
#include "readability.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace readability {

namespace {

// A caption the screens shrank to fit below this size is too small to read comfortably.
constexpr qreal SmallestReadable = 8.0;

// A control is looked at as a whole; anything else holds controls and is looked into.
bool isControl(const QWidget *w)
{
    // Group boxes are not listed, so their children are visited too; a scroll area is listed, so
    // what it scrolls is not.
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QProgressBar *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QTabBar *>(w) || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w);
}

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString text;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    // The two-argument arg() fills both places in one pass, so a "%1" inside a caption is left
    // alone. An unnamed push button captioned Save becomes QPushButton "Save".
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

bool managedByLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    // indexOf() searches the layout's own items only, so a widget in a nested layout counts as
    // unmanaged and stays subject to the overlap check.
    return parent && parent->layout() && parent->layout()->indexOf(w) >= 0;
}

bool matches(const QString &pattern, const QString &name)
{
    // "lbl*" fits "lblRVS" and also "lbl" itself; a lone "*" fits any name, even an empty one.
    if (pattern.endsWith(QLatin1Char('*')))
        return name.startsWith(pattern.chopped(1));
    return pattern == name;
}

bool laidOverOnPurpose(const QList<Overlay> &overlays, const QString &screen, const QString &a, const QString &b)
{
    for (const Overlay &o : overlays) {
        if (o.screen != screen && o.screen != QLatin1String("*"))
            continue;
        // Tried both ways round, because the caller's pair follows child order and does not tell
        // which widget lies on top.
        if ((matches(o.over, a) && matches(o.under, b)) || (matches(o.over, b) && matches(o.under, a)))
            return true;
    }
    return false;
}

// The room a caption has, and the width it needs; 0 room where the control shows no caption.
struct Room
{
    int available = 0;
    int needed = 0;
};

// An empty result has 0 for both numbers, so neither caption test in lookAt reports it.
Room captionRoom(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        // A wrapping label breaks its text to the width it has, so a single-line width would say
        // nothing about it.
        if (l->text().trimmed().isEmpty() || l->wordWrap())
            return {};
        // contentsRect() already leaves out the frame; the margin is taken from both sides and the
        // indent from one. A contents width of 100 with margin 2 and indent 5 leaves 91.
        int room = l->contentsRect().width() - 2 * l->margin();
        // A negative indent means QLabel picks its own: half an "x" when there is a frame,
        // otherwise none.
        if (l->indent() > 0)
            room -= l->indent();
        else if (l->indent() < 0 && l->frameWidth() > 0)
            room -= fm.horizontalAdvance(QLatin1Char('x')) / 2;
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        // Markup must be laid out, or its tags would be measured as visible text. The document's
        // default margin is set to 0 so that it does not add to the width, and a fraction of a
        // pixel is rounded up.
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            return {room, int(std::ceil(doc.idealWidth()))};
        }
        // A label treats "&" as an access key only when it has a buddy; without one the character
        // is drawn and takes room.
        return {room, captionWidth(fm, l->text(), l->buddy() != nullptr)};
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty())
            return {};
        QStyleOptionButton opt;
        // Copies the button's rectangle, font metrics and state, from which the style works out
        // the contents rectangle.
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        int needed = captionWidth(fm, b->text(), true);
        int room = 0;
        if (qobject_cast<const QCheckBox *>(b))
            room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
        else if (qobject_cast<const QRadioButton *>(b))
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
        else if (qobject_cast<const QPushButton *>(b)) {
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
            // The icon shares the contents rectangle with the text, so it counts as needed width:
            // a 16 px icon adds 20.
            if (!b->icon().isNull())
                needed += b->iconSize().width() + 4;
        } else if (const auto *t = qobject_cast<const QToolButton *>(b)) {
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || !t->icon().isNull())
                return {}; // a toolbar's buttons: sized by their bar
            room = b->contentsRect().width() - 4;
        }
        return {room, needed};
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().trimmed().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The check box takes part of the title line, so the style must know of it to place the
        // label.
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        // With a box 100 wide and a label starting at 10 with width 120, the room is min(120, 90)
        // = 90.
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // the title's room ends at the box's right edge
        const int room = std::min(label.width(), g->width() - label.left());
        return {room, captionWidth(fm, g->title(), true)};
    }
    return {};
}

class Walk
{
public:
    Walk(QWidget &window, const QString &screen, const QList<Overlay> &overlays)
        : m_window(window), m_screen(screen), m_overlays(overlays)
    {}

    // Calls itself for nested containers, so a widget's own lines come before those of its
    // descendants, and a container's overlaps come last.
    void look(QWidget *container)
    {
        QList<QWidget *> shown;
        for (QObject *o : container->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Child dialogs are windows of their own and are skipped. Visibility is asked relative
            // to the window, so a page hidden by any parent in between is left out.
            if (!w || w->isWindow() || !w->isVisibleTo(&m_window) || w->width() <= 0 || w->height() <= 0)
                continue;
            // A child's geometry is relative to its parent, so it is mapped to window coordinates
            // before being compared with the window.
            const QRect inWindow(w->mapTo(&m_window, QPoint(0, 0)), w->size());
            if (!inWindow.intersects(m_window.rect()))
                continue; // parked out of view
            shown << w;
            lookAt(w, container, inWindow);
            if (!isControl(w))
                look(w);
        }
        // Starting at i + 1 takes each pair once and never compares a widget with itself. Siblings
        // share a parent, so their geometries are directly comparable.
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                overlap(shown[i], shown[j]);
    }

    QStringList lines;

private:
    void lookAt(QWidget *w, QWidget *container, const QRect &inWindow)
    {
        const Room room = captionRoom(w);
        // An exact fit passes: 80 px needed in 80 is fine, 81 is reported. The font size is looked
        // at only when the text fits, so a caption gets one of the two lines at most.
        if (room.needed > room.available)
            lines << QStringLiteral("%1: text needs %2 px, has %3").arg(nameOf(w)).arg(room.needed).arg(room.available);
        else if (room.needed > 0 && w->font().pointSizeF() < SmallestReadable)
            lines << QStringLiteral("%1: text shrunk to %2 points to fit").arg(nameOf(w)).arg(w->font().pointSizeF());
        if (const auto *bar = qobject_cast<const QTabBar *>(w))
            lookAtTabs(bar);
        // The window's edge goes first, so a widget cut by both edges is reported once. The second
        // test uses the container's coordinates and is skipped for the window, where it would
        // repeat the first.
        if (!m_window.rect().contains(inWindow))
            lines << QStringLiteral("%1: cut by the edge of the window").arg(nameOf(w));
        else if (container != &m_window && !container->rect().contains(w->geometry()))
            lines << QStringLiteral("%1: cut by the edge of %2").arg(nameOf(w), nameOf(container));
    }

    // Every tab's caption whole and in view, none reached only through the bar's scroll arrows.
    void lookAtTabs(const QTabBar *bar)
    {
        // The scroll arrows are tool buttons the bar creates as its children; one visible arrow is
        // enough for a report.
        for (const QToolButton *arrow : bar->findChildren<const QToolButton *>())
            if (arrow->isVisibleTo(bar)) {
                lines << QStringLiteral("%1: tabs reached through scroll arrows").arg(nameOf(bar));
                break;
            }
        // A tab's rectangle includes the style's horizontal padding, so it is added to the text: a
        // 60 px caption with 24 px padding needs 84.
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            const QString caption = bar->tabText(i);
            const int needed = captionWidth(bar->fontMetrics(), caption, true) + padding;
            if (!bar->rect().contains(tab))
                lines << QStringLiteral("%1: tab \"%2\" out of view").arg(nameOf(bar), caption);
            else if (tab.width() < needed)
                lines << QStringLiteral("%1: tab \"%2\" needs %3 px, has %4")
                             .arg(nameOf(bar), caption)
                             .arg(needed)
                             .arg(tab.width());
        }
    }

    void overlap(QWidget *a, QWidget *b)
    {
        // Items of the same layout are placed apart by it; a pair with at least one widget
        // positioned by hand goes on to the geometry test.
        if (managedByLayout(a) && managedByLayout(b))
            return;
        if (!a->geometry().intersects(b->geometry()))
            return;
        // Uses the bare objectName, not the fallback of nameOf, so an unnamed widget is excused
        // only by a pattern that fits an empty name.
        if (laidOverOnPurpose(m_overlays, m_screen, a->objectName(), b->objectName()))
            return;
        lines << QStringLiteral("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
    }

    QWidget &m_window;
    QString m_screen;
    // Held by reference, so the list must outlive the walk; breaches keeps to this by using the
    // walk within one call.
    const QList<Overlay> &m_overlays;
};

} // namespace

int captionWidth(const QFontMetrics &fm, const QString &caption, bool accessKeys)
{
    // A caption of several lines needs the width of its widest line; an empty caption needs 0.
    int widest = 0;
    for (QString line : caption.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1); // blanks at the end take no room on the screen
        if (accessKeys) {
            // A doubled "&" shows as one, so it is parked as a control character while the single
            // ones are removed, then put back. "R&&D &list" is measured as "R&D list"; removing
            // first would lose both.
            line.replace(QLatin1String("&&"), QString(QChar(0x1)));
            line.remove(QLatin1Char('&'));
            line.replace(QChar(0x1), QLatin1Char('&'));
        }
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

QStringList breaches(QWidget &window, const QString &screen, const QList<Overlay> &overlays)
{
    // A new walk per call starts with no lines, so an empty result means nothing was found.
    Walk walk(window, screen, overlays);
    walk.look(&window);
    return walk.lines;
}

} // namespace readability
