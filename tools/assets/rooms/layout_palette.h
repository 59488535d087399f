#pragma once

#include <QColor>

namespace rollwell::art {

// Colours of the bet areas, all tints of the room's felt so every room's
// layout keeps one look; neighbouring areas differ enough to tell apart.
struct LayoutPalette {
    QColor felt;
    QColor pass, dontPass, dontCome, come, field, numbers, bigSixEight;
    QColor yo, anyCraps, hardWays, anySeven, hornNumbers, hornMark;
    QColor line, print, gold, red;
};

LayoutPalette layoutPalette(const QColor& felt);

QColor mixColours(const QColor& a, const QColor& b, double amountOfB);

}  // namespace rollwell::art
