#pragma once

#include <QPixmap>

#include "base/colour.h"
#include "table/rooms_colour_table.h"

namespace rollwell {

// What a room changes on the main window.
class RoomSurface {
public:
    virtual ~RoomSurface() = default;
    // The small dice, both pucks and the two big dice.
    virtual void hideDiceAndPucks() = 0;
    virtual void setElementColour(RoomElement element, Rgb colour) = 0;
    virtual void setBackground(const QPixmap& picture) = 0;
    virtual void setTableSign(const QPixmap& picture, int left) = 0;
    // OFF while the table is coming out, ON otherwise.
    virtual void showPuck() = 0;
};

}  // namespace rollwell
