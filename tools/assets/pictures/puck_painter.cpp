/*
 * Paints the point puck at puckSize through supersampled. The off puck is near-black with light
 * lettering and the on puck is off-white with dark lettering. Both have a radial highlight set
 * towards the upper left and a rim in a contrasting grey.
 */
#include "pictures/puck_painter.h"

#include <QFont>
#include <QRadialGradient>

#include "pictures/supersampled.h"

namespace rollwell::art {

QImage paintPuck(bool on) {
    return supersampled(QSize(puckSize, puckSize), [on](QPainter& p, const QRectF& area) {
        const QColor face = on ? QColor(250, 250, 246) : QColor(22, 22, 24);
        const QColor print = on ? QColor(20, 20, 20) : QColor(250, 250, 246);
        const QRectF disc = area.adjusted(2, 2, -2, -2);
        QRadialGradient g(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.2), disc.width() * 0.7);
        // Near-black barely changes under a small lightening, so the off puck's highlight lightens
        // it threefold; the on puck keeps its face colour at the highlight and darkens towards the
        // rim.
        g.setColorAt(0, face.lighter(on ? 100 : 300));
        g.setColorAt(1, on ? face.darker(125) : face);
        p.setPen(QPen(on ? QColor(120, 120, 120) : QColor(200, 200, 200), 3));
        p.setBrush(g);
        p.drawEllipse(disc);
        QFont f("DejaVu Sans Condensed");
        f.setBold(true);
        // The area is 64 units tall, so "ON" is 29 units high and the three-letter "OFF" is 24,
        // which lets it fit across the disc.
        f.setPixelSize(static_cast<int>(area.height() * (on ? 0.46 : 0.38)));
        p.setFont(f);
        p.setPen(print);
        p.drawText(area, Qt::AlignCenter, on ? "ON" : "OFF");
    });
}

}  // namespace rollwell::art
