#pragma once

#include <QPoint>
#include <QSize>

namespace rollwell::moneyPlaces {

// The sign-in panel stands centred on the 1024 by 768 table, 13 pixels low;
// the money panels are placed by it.
inline constexpr QSize signInSize{177, 163};
inline constexpr QPoint signInPlace{(1024 - signInSize.width()) / 2, (768 - signInSize.height()) / 2 + 13};

inline constexpr QSize moneyManagerSize{177, 209};
// Its foot lines up with the sign-in panel's.
inline constexpr QPoint moneyManagerPlace{signInPlace.x(), signInPlace.y() - 46};

inline constexpr QSize previousGameSize = signInSize;
inline constexpr QPoint previousGamePlace = signInPlace;

// The game-result window, at the top of the screen and centred across 1024 pixels.
inline constexpr QSize winGoalSize{381, 158};
inline constexpr int winGoalGrowth = 55;
inline constexpr QPoint winGoalPlace{(1024 - winGoalSize.width()) / 2, 0};

}  // namespace rollwell::moneyPlaces
