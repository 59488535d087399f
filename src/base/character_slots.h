#pragma once

namespace rollwell {

// The animated characters' slots: 1 to 6 the players at seats 1 to 6, then the crew.
constexpr int characterSlotCount = 11;
constexpr int firstSeatSlot = 1;
constexpr int dealerSlot = 7;
constexpr int boxmanSlot = 8;
constexpr int stickmanSlot = 9;
constexpr int walkingDealerSlot = 10;
constexpr int tableEastSlot = 11;
// The slot of the player at a seat, by the seat's index 0 to 5.
constexpr int seatSlot(int seat) { return firstSeatSlot + seat; }
// Names the players and the crew (slots 1 to 9) together.
constexpr int everySlot = 99;

}  // namespace rollwell
