#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/bet_family.h"
#include "engine/seats.h"

namespace rollwell {

constexpr int slotCount = 51;      // bet slots 0..50; 48..50 are spare and always 0
constexpr int betSlotLimit = 48;   // slots 0..47 hold bets
constexpr int travelledCount = 13; // a seat's travelled line bets 1..12
constexpr int lineCount = 63;      // result lines 0..62
constexpr int chipCount = 51;      // chip ids 0..50

// Bet slots by name (the first slot of each number group).
namespace slot {
constexpr int passLine = 0;     // names the pass line chip; never holds money
constexpr int comeBox = 1;
constexpr int rightOdds = 2;    // + number index
constexpr int place = 8;
constexpr int buy = 14;
constexpr int anySeven = 20;
constexpr int anyCraps = 21;
constexpr int yo = 22;
constexpr int horn = 23;
constexpr int hard4 = 24;
constexpr int hard6 = 25;
constexpr int hard8 = 26;
constexpr int hard10 = 27;
constexpr int two = 28;
constexpr int three = 29;
constexpr int twelve = 30;
constexpr int big6 = 31;
constexpr int big8 = 32;
constexpr int field = 33;
constexpr int dontPass = 34;
constexpr int dontCome = 35;
constexpr int freeOddsOnNo = 36; // + number index
constexpr int lay = 42;          // + number index
}  // namespace slot

// Indexes of a seat's travelled line bets: pass/come bets on a number, don't bets behind it.
constexpr int travelledPass(int numberIndex) { return 1 + numberIndex; }
constexpr int travelledDont(int numberIndex) { return 7 + numberIndex; }

// Result lines that are no slot's: the come box's decisions, the pass or come
// bets on the numbers and the don't bets behind them (by where the bet
// stands, not by kind), and the odds laid behind a don't bet.
namespace line {
constexpr int comeBox = 0;
constexpr int dontOn(int numberIndex) { return 36 + numberIndex; }
constexpr int betOn(int numberIndex) { return 51 + numberIndex; }
constexpr int layOdds(int numberIndex) { return 57 + numberIndex; }
}  // namespace line

// The box numbers 4, 5, 6, 8, 9, 10 as number index 0..5.
constexpr std::array<int, 6> boxNumbers{4, 5, 6, 8, 9, 10};
constexpr bool isBoxNumber(int total) {
    return total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10;
}
// -1 for a total that is not a box number.
constexpr int numberIndexOf(int total) {
    switch (total) {
    case 4: return 0;
    case 5: return 1;
    case 6: return 2;
    case 8: return 3;
    case 9: return 4;
    case 10: return 5;
    default: return -1;
    }
}

// The name of a slot in results and history texts (empty for 48..50): the
// title of its kind in the catalogue (engine/bet_catalogue.h).
std::string_view betName(int slot);

// The family and row by which placement addresses a slot; none for slot 0
// and the human-only slots 36..47.
struct FamilyRow {
    Family family;
    int row;
};
std::optional<FamilyRow> familyRowOfSlot(int slot);

}  // namespace rollwell
