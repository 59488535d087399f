/*
 * Paints every panel in three layers: the sheen face, then a near-black outline with a two-pixel
 * raised bevel inside it, then a darkened brass line just inside the bevel as the inlay.
 */
#include "kit/qt/widgets/panel_3d.h"

#include <QPainter>

#include "kit/qt/widgets/bevel.h"

namespace rollwell {

namespace {
const QColor brass(201, 162, 74);
}

Panel3D::Panel3D(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void Panel3D::setFaceColour(const QColor& colour) {
    face_ = colour;
    update();
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, rect(), face_);
    painter.setPen(QColor(10, 6, 4));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    paintBevel(painter, rect().adjusted(1, 1, -1, -1), face_, BevelLook::raised, 2);
    painter.setPen(QPen(brass.darker(140), 1));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

}  // namespace rollwell
