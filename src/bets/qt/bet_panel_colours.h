#pragma once

#include <QColor>

namespace rollwell::betColour {

inline const QColor lineCaption{0, 192, 192};
inline const QColor placeRow{255, 128, 255};
inline const QColor buyRow{192, 192, 0};
inline const QColor oddsRow{0, 0, 255};
inline const QColor propositionOneRoll{255, 128, 0};
inline const QColor propositionHardway{192, 192, 0};
inline const QColor propositionSingle{192, 0, 192};
inline const QColor pointedRow{255, 0, 0};
inline const QColor pointedBigRow{192, 0, 0};

// The cells a bet's amount shows in: the green boxes the first lesson names.
inline const QColor betBox{0, 100, 0};

inline const QColor amountNormal{0, 128, 128};
inline const QColor amountPointed{0, 192, 192};
inline const QColor amountChosen{128, 255, 128};

}  // namespace rollwell::betColour
