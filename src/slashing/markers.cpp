/*
 * Paints the two 14 by 14 marker pictures with QPainter and hands out one shared copy of each.
 */
#include "slashing/markers.h"

#include <QPainter>
#include <QPen>

namespace slashing {

namespace {

QPixmap draw(bool cross)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(cross ? QColor(200, 0, 0) : QColor(0, 128, 0), 2.2));
    if (cross) {
        g.drawLine(3, 3, 11, 11);
        g.drawLine(11, 3, 3, 11);
    } else {
        g.drawLine(2, 7, 6, 11);
        g.drawLine(6, 11, 12, 3);
    }
    return p;
}

} // namespace

const QPixmap &imgCheck()
{
    // Drawn on the first call and not at program start, since a QPixmap needs the application
    // object to exist.
    static const QPixmap p = draw(false);
    return p;
}

const QPixmap &imgCross()
{
    static const QPixmap p = draw(true);
    return p;
}

} // namespace slashing
