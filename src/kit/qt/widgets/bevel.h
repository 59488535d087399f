#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace rollwell {

// The 3-D edge of panels, buttons and boxes: light on the top and left and
// dark on the bottom and right when raised, the other way round when sunken.
enum class BevelLook { flat, raised, sunken };

// A face with a soft top-to-bottom sheen, as lit from above.
void paintFace(QPainter& painter, const QRect& rect, const QColor& face);
// An edge `depth` pixels wide just inside `rect`, shaded from `face`.
void paintBevel(QPainter& painter, const QRect& rect, const QColor& face, BevelLook look, int depth = 2);

}  // namespace rollwell
