/*
 * Declares the painters for what hangs on or opens through the wall: framed pictures, desert and
 * city windows, and neon signs, each drawn into a given box.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace rollwell::art {

// Views and pictures on the walls.
enum class PictureSubject { greenApple, aceOfSpades, aceOfHearts };
void paintFramedPicture(QPainter& p, const QRectF& box, const QColor& frame, PictureSubject subject);
void paintDesertWindow(QPainter& p, const QRectF& box, const QColor& wood);
void paintCityWindow(QPainter& p, const QRectF& box);
void paintNeonSign(QPainter& p, const QRectF& box, const QString& text, const QColor& colour);

}  // namespace rollwell::art
