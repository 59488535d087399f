#pragma once

#include <QPainter>
#include <QRectF>

#include "characters/character_definition.h"

namespace rollwell {

// The room a figure of this appearance needs with its arms raised.
QSizeF figureBox(const CharacterAppearance& appearance);

// Paints the figure standing on the bottom middle of `box`.
void paintFigure(QPainter& painter, const CharacterAppearance& appearance, const CharacterPose& pose,
                 const QRectF& box);

// Where the top of the head is in `box`, for a balloon's tail.
QPointF figureHeadTop(const CharacterAppearance& appearance, const CharacterPose& pose, const QRectF& box);

}  // namespace rollwell
