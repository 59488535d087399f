/*
 * Advances the table to the next room when a room change is pending, keeping its place in the list
 * in the money manager.
 */
#include "money/room_rotation.h"

#include <algorithm>

#include "money/money_manager.h"
#include "settings/setting_values.h"

namespace rollwell {

void moveToNextRoom(MoneyManager& money, GameRooms& rooms) {
    if (!money.roomChangePending || rooms.names.size() < 2) return;
    // An empty name ends the list; the rooms after it are never reached.
    const auto end = std::find(rooms.names.begin(), rooms.names.end(), std::string());
    // This check also guarantees that the loop below finds a different name and ends.
    if (std::all_of(rooms.names.begin(), end, [&](const std::string& name) { return name == rooms.current; })) {
        money.roomChangePending = false;
        return;
    }
    const int count = static_cast<int>(end - rooms.names.begin());
    int& position = money.roomRotationPosition; // 1..count, 0 before the first
    // Example: names A, B, C, current B, position 1. Position 2 names B, so the loop moves on to 3
    // and picks C.
    do {
        position += 1;
        if (position > count) position = 1;
    } while (rooms.names[static_cast<std::size_t>(position - 1)] == rooms.current);
    rooms.current = rooms.names[static_cast<std::size_t>(position - 1)];
    if (money.settings) writeText(*money.settings, setting::crapsRoom, rooms.current);
    money.roomChangePending = false;
    money.events().roomChanged(rooms.current);
}

}  // namespace rollwell
