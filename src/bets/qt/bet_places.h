#pragma once

#include <QPoint>
#include <QSize>

namespace rollwell::betPlaces {

// The bet menu stands in the table's top left corner.
inline constexpr QPoint menuPlace{0, 0};
inline constexpr QSize menuSize{175, 249};
// Most category panels open beside the menu, their tops level with the
// bottom of the money-out panel (G) that stands there.
inline constexpr int categoryLeft = menuSize.width();
inline constexpr int categoryTop = 63;
// A panel of one column of cells (the proposition bets), and the amount
// panel that opens beside a category panel.
inline constexpr int oneColumnPanelWidth = 258;
inline constexpr int amountPanelWidth = 220;

}  // namespace rollwell::betPlaces
