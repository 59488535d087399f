/*
 * Declares the wall pieces. Each draws with the caller's painter in the caller's coordinates and,
 * except the raised panel, leaves pen and brush changed.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace rollwell::art {

// Pieces the walls are built from.

void paintMoulding(QPainter& p, const QColor& colour, double top, double height);
void paintCrownMoulding(QPainter& p, const QColor& colour, double top, double height);
void paintRaisedPanel(QPainter& p, const QRectF& box, const QColor& wood);
void paintLily(QPainter& p, const QPointF& centre, double size);
void paintPilaster(QPainter& p, const QRectF& box, const QColor& gold);
void paintArchedMirror(QPainter& p, const QRectF& box, const QColor& wall, const QColor& gold);
void paintBeamEnd(QPainter& p, const QPointF& centre, const QColor& wood);

}  // namespace rollwell::art
