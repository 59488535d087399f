/*
 * Paints the shading shared by the table's panels and buttons. paintFace fills a rectangle with a
 * top-to-bottom gradient, and paintBevel draws nested one-pixel outlines over it, light on one
 * pair of sides and dark on the other. Callers paint the face first and the edge after it, so the
 * edge lies on top.
 */
#include "kit/qt/widgets/bevel.h"

#include <QLinearGradient>
#include <QPainter>

namespace rollwell {

void paintFace(QPainter& painter, const QRect& rect, const QColor& face) {
    QLinearGradient sheen(rect.topLeft(), rect.bottomLeft());
    sheen.setColorAt(0.0, face.lighter(125));
    sheen.setColorAt(0.45, face);
    sheen.setColorAt(1.0, face.darker(125));
    painter.fillRect(rect, sheen);
}

void paintBevel(QPainter& painter, const QRect& rect, const QColor& face, BevelLook look, int depth) {
    if (look == BevelLook::flat) return;
    const QColor light = face.lighter(175);
    const QColor shadow = face.darker(260);
    const QColor& topLeft = look == BevelLook::raised ? light : shadow;
    const QColor& bottomRight = look == BevelLook::raised ? shadow : light;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Each pass draws one ring a pixel further in: with depth 2 on a 100×40 rect, the first ring
    // is 100×40 and the second 98×38. A depth of zero or less draws nothing.
    for (int i = 0; i < depth; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    painter.restore();
}

}  // namespace rollwell
