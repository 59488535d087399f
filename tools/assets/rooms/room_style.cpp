/*
 * Holds the fixed list of four rooms. The list is built once in a function-local static and
 * returned by reference, so the reference stays valid for the whole run.
 */
#include "rooms/room_style.h"

namespace rollwell::art {

const std::vector<RoomStyle>& roomStyles() {
    // Colours follow RoomStyle's field order: felt, rail, wood, wall, wallAccent, floor,
    // floorAccent, light. The three kinds come after. The scheme number is part of the file name,
    // as in "Purple Palace 1.jpg".
    static const std::vector<RoomStyle> rooms{
        {"Green Apple", 0, QColor(22, 112, 56), QColor(58, 30, 20), QColor(96, 56, 30),
         QColor(30, 72, 44), QColor(150, 104, 52), QColor(120, 24, 30), QColor(214, 170, 70),
         QColor(255, 214, 140), WallKind::woodPanels, FloorKind::patternedCarpet,
         LightKind::brassChandeliers},
        {"Purple Palace", 1, QColor(86, 36, 120), QColor(30, 20, 34), QColor(60, 30, 56),
         QColor(70, 26, 84), QColor(214, 176, 90), QColor(230, 226, 220), QColor(36, 30, 40),
         QColor(236, 226, 255), WallKind::goldArches, FloorKind::marbleChecks,
         LightKind::crystalChandeliers},
        {"Copper Canyon", 2, QColor(150, 62, 34), QColor(52, 34, 22), QColor(120, 76, 40),
         QColor(168, 96, 56), QColor(92, 54, 30), QColor(132, 84, 46), QColor(96, 58, 30),
         QColor(255, 190, 110), WallKind::canyonWindows, FloorKind::woodPlanks,
         LightKind::lanterns},
        {"Midnight Blue", 3, QColor(24, 64, 140), QColor(18, 20, 30), QColor(40, 44, 60),
         QColor(16, 20, 40), QColor(255, 60, 170), QColor(20, 28, 58), QColor(70, 130, 230),
         QColor(170, 210, 255), WallKind::nightSkyline, FloorKind::starCarpet,
         LightKind::spotlights},
    };
    return rooms;
}

}  // namespace rollwell::art
