#pragma once

#include <QPixmap>

#include "engine/table_layout.h"

namespace rollwell {

// The dealer's white "OFF" button, a little wider than a chip.
inline constexpr int offButtonSize = 14;

// Drawn finer than the table's pixels, so it stays sharp on a scaled screen.
QPixmap offButtonPicture();
// Where the button lies on the chip whose top-left corner is `chip`: over
// its top right, so the chip still shows whose it is.
inline Point offButtonPlace(Point chip) { return {chip.x + 5, chip.y - 5}; }

}  // namespace rollwell
