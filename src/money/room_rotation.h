#pragma once

#include <string>
#include <vector>

namespace rollwell {

struct MoneyManager;

// The room pictures' file names, sorted by name, and the room the table shows.
struct GameRooms {
    std::vector<std::string> names;
    std::string current;
};

// After a game end the table moves on to the next room of the list that is
// not the current one, going round; "Craps Room" is written, so that the
// next start opens in the room the player last saw.
// With fewer than two rooms, or none to move to, the room stays.
void moveToNextRoom(MoneyManager& money, GameRooms& rooms);

}  // namespace rollwell
