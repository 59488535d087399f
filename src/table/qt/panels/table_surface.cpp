/*
 * A plain widget that paints the room picture stretched over its whole rectangle, or bareColour
 * while the picture is null. Mouse tracking is on, so every pointer move it receives, not only
 * drags, emits pointerOverBackground.
 */
#include "table/qt/panels/table_surface.h"

#include <QPainter>

namespace rollwell {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tableSurface"));
    setMouseTracking(true);
}

void TableSurface::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // Schedules a repaint so the new picture, or the return to bare green, shows.
    update();
}

void TableSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), bareColour);
    else
        painter.drawPixmap(rect(), picture_);
}

void TableSurface::mouseMoveEvent(QMouseEvent*) {
    emit pointerOverBackground();
}

}  // namespace rollwell
