#include "money/room_rotation.h"

#include "money_fixture.h"
#include "settings/setting_values.h"
#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

// The rooms the table shows after each of `gameEnds` game ends.
std::vector<std::string> roomsAfterGameEnds(GameRooms rooms, int gameEnds, HeardEvents& heard) {
    MoneyManager money;
    money.listener = &heard;
    money.voices = &heard;
    std::vector<std::string> shown;
    for (int i = 0; i < gameEnds; ++i) {
        money.roomChangePending = true;
        moveToNextRoom(money, rooms);
        shown.push_back(rooms.current);
    }
    return shown;
}

TEST(RoomRotation, EachGameEndMovesToTheNextRoomGoingRound) {
    struct Case {
        const char* name;
        GameRooms rooms;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"three rooms", {{"A", "B", "C"}, "A"}, {"B", "C", "A", "B"}},
        {"two rooms", {{"A", "B"}, "A"}, {"B", "A", "B"}},
        {"current room not in the list", {{"A", "B"}, "Z"}, {"A", "B", "A"}},
        {"one room stays", {{"A"}, "A"}, {"A", "A"}},
        {"no rooms", {{}, "A"}, {"A"}},
        // An empty name ends the list, and a list with no other room keeps the room.
        {"empty name ends the list", {{"A", "", "C"}, "A"}, {"A", "A"}},
        {"only the current room", {{"A", "A"}, "A"}, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeardEvents heard;
        EXPECT_EQ(roomsAfterGameEnds(c.rooms, static_cast<int>(c.shown.size()), heard), c.shown);
    }
}

TEST(RoomRotation, OnlyAGameEndMovesTheTableAndEveryMoveIsAnnouncedAndKept) {
    HeardEvents heard;
    MemorySettingsStore settings;
    MoneyManager money;
    money.listener = &heard;
    money.voices = &heard;
    money.settings = &settings;
    GameRooms rooms{{"A", "B"}, "A"};
    moveToNextRoom(money, rooms);
    EXPECT_EQ(rooms.current, "A");

    money.roomChangePending = true;
    moveToNextRoom(money, rooms);
    EXPECT_EQ(rooms.current, "B");
    EXPECT_FALSE(money.roomChangePending);
    EXPECT_EQ(heard.rooms, std::vector<std::string>{"B"});
    // The next start opens in the room the player last saw.
    EXPECT_EQ(readText(settings, setting::crapsRoom), "B");
}

}  // namespace
}  // namespace rollwell
