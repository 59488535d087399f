#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace rollwell::art {

// The colour of each seat's own chips, seats 1 to 6.
QColor seatChipColour(int seat);

// A casino chip seen from above: coloured disc, white edge spots, inlay.
QImage paintChip(const QColor& colour, int size);

// A marker button with a letter: the place, buy and lay markers.
QImage paintMarker(const QColor& colour, const QColor& letterColour, const QString& letter);

// Three of a seat's chips stacked, seen from the side: the win and loss piles.
QImage paintChipPile(const QColor& colour);

}  // namespace rollwell::art
