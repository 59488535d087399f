#pragma once

#include <array>

#include "engine/bet_slots.h"

namespace rollwell {

// What a chip picture shows.
enum class ChipKind {
    none = 0,
    placeMarker = 3, // place bets
    buyMarker = 4,   // buy bets
    seatChip = 5,    // the seat's own chip: line, don't, centre, big 6/8, field
    oddsChip = 6,    // right odds and free odds on "No"
    layMarker = 7,   // lay bets
};

struct ChipPicture {
    bool shown = false;
    int x = 0;
    int y = 0;
    ChipKind kind = ChipKind::none;
};

struct Point {
    int x = 0;
    int y = 0;
};

// Places on the layout where a seat's chips go, by place number (0 pass
// line, 1 come, 3 don't pass, 4 don't come, 20..33 the centre, big 6/8 and
// field), plus the start of the seat's number row.
Point chipPlace(int seat, int place);
Point numberRow(int seat);
// Where the seat markers stand.
Point seatMarker(int seat);

// The 24 chip piles that show after a roll who won and who lost:
// primary and alternate markers 1..12 (1..6 at the seats numbered so,
// 7..12 mid-table).
struct WinLossMarker {
    bool shown = false;
    int seatPicture = 0; // the seat (index) whose own chip the pile shows
    Point place;
};

struct Puck {
    bool on = false;      // "ON" over the point, else "OFF" at its rest place
    int numberIndex = -1; // the point's number index while on
    Point place() const;
};

// The picture model of the table: every chip of every seat, the markers,
// the puck and the big dice. The view draws this and nothing else decides it.
class TableLayout {
public:
    TableLayout();

    const ChipPicture& chip(int seat, int chipId) const { return chips_[seat][chipId]; }
    // A table nobody looks at (the simulator's) keeps no chip or pile
    // pictures, nor where a chip last stood; the money never depends on them.
    void stopKeepingPictures() { keepsPictures_ = false; }
    bool keepsPictures() const { return keepsPictures_; }
    // The chip calls run for every bet of every roll, so they are inline.
    void showChip(int seat, Point place, ChipKind kind, int chipId) {
        if (!keepsPictures_ || !validChip(seat, chipId)) return;
        chips_[seat][chipId] = ChipPicture{true, place.x, place.y, kind};
    }
    // Hides a chip and remembers where it stood.
    void removeChip(int seat, int chipId) {
        if (!keepsPictures_ || !validChip(seat, chipId)) return;
        ChipPicture& c = chips_[seat][chipId];
        c.shown = false;
        lastRemovedChip_ = {c.x, c.y};
    }
    // Hides a chip that moves on with its bet.
    void hideChip(int seat, int chipId) {
        if (!keepsPictures_ || !validChip(seat, chipId)) return;
        chips_[seat][chipId].shown = false;
    }
    void hideAllChips();
    Point lastRemovedChip() const { return lastRemovedChip_; }

    const WinLossMarker& primaryMarker(int index) const { return primary_[index]; }
    const WinLossMarker& alternateMarker(int index) const { return alternate_[index]; }
    void showWinMarkers(int seat);
    void showLossMarkers(int seat, int count);
    void hideMarkers();

    Puck puck;
    std::array<int, 2> bigDiceFaces{0, 0}; // 0 = not shown

private:
    static bool validChip(int seat, int chipId) {
        return isSeatIndex(seat) && chipId >= 0 && chipId < chipCount;
    }

    std::array<std::array<ChipPicture, chipCount>, seatCount> chips_{};
    std::array<WinLossMarker, 13> primary_{};
    std::array<WinLossMarker, 13> alternate_{};
    Point lastRemovedChip_{};
    bool keepsPictures_ = true;
};

}  // namespace rollwell
