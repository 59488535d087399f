/*
 * Derives a craps layout's colours from the felt colour. Each bet area mixes the felt toward
 * white, black, gold, red or navy by a fixed share, while the lines, print and accent colours stay
 * the same whatever the felt.
 */
#include "rooms/layout_palette.h"

namespace rollwell::art {

QColor mixColours(const QColor& a, const QColor& b, double amountOfB) {
    // Each channel is interpolated and rounded half up, and alpha is not carried over. Felt (0,
    // 100, 50) mixed with white at 0.2 gives (51, 131, 91).
    auto m = [amountOfB](int x, int y) { return static_cast<int>(x + (y - x) * amountOfB + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

LayoutPalette layoutPalette(const QColor& felt) {
    const QColor white(255, 255, 255), black(0, 0, 0);
    const QColor gold(250, 204, 60), red(196, 16, 28), navy(10, 20, 70);
    LayoutPalette p;
    p.felt = felt;
    p.pass = mixColours(felt, white, 0.20);
    p.dontPass = mixColours(felt, black, 0.58);
    p.dontCome = mixColours(felt, black, 0.24);
    p.come = mixColours(felt, white, 0.09);
    p.field = mixColours(felt, gold, 0.45);
    p.numbers = mixColours(felt, white, 0.32);
    p.bigSixEight = mixColours(felt, red, 0.78);
    p.yo = mixColours(felt, white, 0.26);
    p.anyCraps = mixColours(felt, gold, 0.46);
    p.hardWays = mixColours(felt, navy, 0.50);
    p.anySeven = mixColours(felt, red, 0.66);
    p.hornNumbers = mixColours(felt, white, 0.12);
    p.hornMark = QColor(240, 196, 70);
    p.line = QColor(246, 238, 214);
    p.print = QColor(252, 248, 236);
    p.gold = QColor(255, 214, 90);
    p.red = QColor(228, 40, 40);
    return p;
}

}  // namespace rollwell::art
