#pragma once

#include <QColor>

namespace rollwell::moneyColour {

inline const QColor chooser{128, 64, 0};      // the bankroll choosers, white text
inline const QColor lightYellow{255, 255, 192};
inline const QColor redBrown{128, 64, 64};    // the result window's purse, bankroll and amount
inline const QColor darkGreen{0, 64, 0};
inline const QColor notice{255, 255, 0};      // the new-table notice's text and the extra band
inline const QColor warning{255, 0, 0};
inline const QColor windowFace{236, 226, 200};

}  // namespace rollwell::moneyColour
