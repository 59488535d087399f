#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace rollwell::art {

// Small drawing helpers for the print on the felt.

QFont feltFont(int pixelSize, bool bold = true);

// Text centred in a box, optionally turned by a quarter (rotation -90 or 90).
void printText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
               int pixelSize, int rotation = 0, bool bold = true);

// A die seen from above showing a face, as printed on layouts.
void printDie(QPainter& p, const QRectF& box, int face, const QColor& body, const QColor& pips);

// Two dice side by side (or stacked) filling a box.
void printDicePair(QPainter& p, const QRectF& box, int a, int b, const QColor& body, const QColor& pips);

// The widest part of an area, across, that keeps clear of the given chips.
QRectF widestClearSpan(const QRectF& area, const std::vector<QPointF>& chips, double clearance);

// Rectangles snapped to whole pixels so outlines fall on one pixel.
QRectF snapped(const QRectF& r);

}  // namespace rollwell::art
