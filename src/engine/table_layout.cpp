/*
 * Fixed screen points for each seat's chips, seat markers, win and loss piles and the puck, plus
 * the picture calls that use them. chipPlace finds a place's row through rowOfPlace, a table built
 * at compile time from chipPlaces; numberRow reads the last row, which has no place number. The
 * constructor copies markerSetup into piles 1 to 12 of both marker arrays and leaves pile 0
 * unused. The show and hide calls only flip shown flags, and every one does nothing once
 * stopKeepingPictures has run.
 */
#include "engine/table_layout.h"

namespace rollwell {

namespace {

// One layout place, with the point where each seat's chip goes, indexed by seat index.
struct PlaceRow {
    int place;
    std::array<Point, seatCount> bySeat;
};

// The -1 row is found by its position in numberRow, not by place number. Places that have no row
// here, such as 2, have no chip point.
constexpr std::array<PlaceRow, 19> chipPlaces{{
    {0, {{{279, 572}, {279, 522}, {736, 522}, {736, 572}, {616, 607}, {310, 607}}}},
    {1, {{{310, 562}, {322, 555}, {670, 555}, {704, 562}, {651, 562}, {372, 562}}}},
    {3, {{{294, 540}, {294, 520}, {720, 520}, {721, 540}, {686, 591}, {362, 591}}}},
    {4, {{{300, 523}, {315, 510}, {698, 509}, {705, 521}, {698, 540}, {315, 540}}}},
    {20, {{{470, 572}, {480, 572}, {490, 572}, {500, 572}, {510, 572}, {520, 572}}}},
    {21, {{{453, 584}, {453, 564}, {564, 564}, {564, 584}, {564, 604}, {453, 604}}}},
    {22, {{{439, 579}, {439, 559}, {578, 559}, {578, 579}, {578, 599}, {439, 599}}}},
    {23, {{{506, 604}, {506, 604}, {506, 604}, {506, 604}, {506, 604}, {506, 604}}}},
    {24, {{{473, 546}, {484, 547}, {500, 547}, {500, 555}, {484, 555}, {473, 555}}}},
    {25, {{{473, 524}, {484, 525}, {500, 525}, {500, 533}, {484, 533}, {473, 533}}}},
    {26, {{{515, 524}, {526, 525}, {542, 525}, {542, 533}, {526, 533}, {515, 533}}}},
    {27, {{{515, 546}, {526, 547}, {542, 547}, {542, 555}, {526, 555}, {515, 555}}}},
    {28, {{{472, 590}, {475, 584}, {500, 584}, {500, 592}, {500, 598}, {488, 590}}}},
    {29, {{{472, 614}, {475, 608}, {500, 608}, {500, 616}, {500, 622}, {488, 614}}}},
    {30, {{{512, 590}, {515, 584}, {540, 584}, {540, 592}, {540, 598}, {528, 590}}}},
    {31, {{{295, 578}, {295, 578}, {712, 586}, {712, 586}, {712, 586}, {295, 578}}}},
    {32, {{{304, 586}, {304, 586}, {720, 573}, {720, 573}, {720, 573}, {304, 586}}}},
    {33, {{{318, 578}, {338, 578}, {660, 578}, {700, 578}, {680, 578}, {358, 578}}}},
    {-1, {{{331, 534}, {341, 523}, {575, 523}, {584, 530}, {575, 540}, {341, 540}}}},
}};

constexpr std::array<Point, seatCount> seatMarkers{
    {{207, 568}, {270, 480}, {667, 480}, {795, 568}, {687, 661}, {270, 661}}};

struct MarkerSetup {
    int primarySeat;
    Point primaryPlace;
    int alternateSeat;
    Point alternatePlace;
};

// Entry i fills pile i+1 of both arrays. The first six give each seat's own chip at its seat. The
// last six pair two seats on a mid-table pile: entry 8 makes pile 9 show seat 5's chip as primary
// and seat 4's as alternate, matching showLossMarkers.
constexpr std::array<MarkerSetup, 12> markerSetup{{
    {0, {243, 560}, 0, {243, 570}},
    {1, {271, 504}, 1, {281, 504}},
    {2, {730, 504}, 2, {740, 504}},
    {3, {764, 564}, 3, {764, 574}},
    {4, {651, 640}, 4, {661, 640}},
    {5, {297, 640}, 5, {307, 640}},
    {0, {456, 503}, 2, {541, 503}},
    {1, {466, 503}, 3, {551, 503}},
    {5, {476, 503}, 4, {561, 503}},
    {0, {456, 513}, 2, {541, 513}},
    {1, {466, 513}, 3, {551, 513}},
    {5, {476, 513}, 4, {561, 513}},
}};

// The rows of chipPlaces by place number, -1 for a place without a row; a
// chip is placed on every bet, so the row is looked up, not searched.
constexpr int placeNumberLimit = slot::field + 1;
// Built at compile time, so each chip placement is one index lookup. A place not in chipPlaces
// keeps -1.
constexpr std::array<int, placeNumberLimit> rowOfPlace = [] {
    std::array<int, placeNumberLimit> rows{};
    rows.fill(-1);
    for (std::size_t r = 0; r < chipPlaces.size(); ++r)
        if (chipPlaces[r].place >= 0) rows[static_cast<std::size_t>(chipPlaces[r].place)] = static_cast<int>(r);
    return rows;
}();

}  // namespace

// An invalid seat, a place outside 0 to field, or a place without a row each give the zero point
// {0, 0}.
Point chipPlace(int seat, int place) {
    if (!isSeatIndex(seat) || place < 0 || place >= placeNumberLimit) return {};
    const int row = rowOfPlace[static_cast<std::size_t>(place)];
    if (row < 0) return {};
    return chipPlaces[static_cast<std::size_t>(row)].bySeat[static_cast<std::size_t>(seat)];
}

Point numberRow(int seat) {
    if (!isSeatIndex(seat)) return {};
    return chipPlaces.back().bySeat[static_cast<std::size_t>(seat)];
}

Point seatMarker(int seat) {
    if (!isSeatIndex(seat)) return {};
    return seatMarkers[static_cast<std::size_t>(seat)];
}

// When off, the puck stands at its rest point. When on, it moves 20 across per number index, so
// index 2 (the 6) puts it at x 378.
Point Puck::place() const {
    if (!on) return {315, 510};
    return {338 + 20 * numberIndex, 508};
}

TableLayout::TableLayout() {
    for (std::size_t i = 0; i < markerSetup.size(); ++i) {
        primary_[i + 1].seatPicture = markerSetup[i].primarySeat;
        primary_[i + 1].place = markerSetup[i].primaryPlace;
        alternate_[i + 1].seatPicture = markerSetup[i].alternateSeat;
        alternate_[i + 1].place = markerSetup[i].alternatePlace;
    }
}

void TableLayout::hideAllChips() {
    if (!keepsPictures_) return;
    for (auto& seatChips : chips_)
        for (ChipPicture& c : seatChips) c.shown = false;
}

// A win lights both piles at the seat, so seat index 0 shows primary and alternate pile 1.
void TableLayout::showWinMarkers(int seat) {
    if (!keepsPictures_ || !isSeatIndex(seat)) return;
    // Each seat's own piles are numbered as the seat.
    const auto own = static_cast<std::size_t>(seatNumber(seat));
    alternate_[own].shown = true;
    primary_[own].shown = true;
}

// A count of 2 or more also lights the pile three further on. For example, seat index 4 with count
// 2 shows alternate piles 9 and 12.
void TableLayout::showLossMarkers(int seat, int count) {
    if (!keepsPictures_ || !isSeatIndex(seat)) return;
    // Seats 1, 2, 6 take the primary piles 7, 8, 9; seats 3, 4, 5 the alternate ones.
    static constexpr PerSeat<int> firstMarker{7, 8, 7, 8, 9, 9};
    auto& piles = (seat == 2 || seat == 3 || seat == 4) ? alternate_ : primary_;
    int m = firstMarker[static_cast<std::size_t>(seat)];
    piles[static_cast<std::size_t>(m)].shown = true;
    if (count >= 2) piles[static_cast<std::size_t>(m + 3)].shown = true;
}

// Pile 0 is never set, so only 1 to 12 are cleared.
void TableLayout::hideMarkers() {
    if (!keepsPictures_) return;
    for (std::size_t i = 1; i <= 12; ++i) {
        primary_[i].shown = false;
        alternate_[i].shown = false;
    }
}

}  // namespace rollwell
