#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bet_slots.h"
#include "engine/human_cells.h"
#include "engine/money.h"
#include "engine/result_lines.h"
#include "engine/roll_decisions.h"
#include "engine/seat_record.h"
#include "engine/table_layout.h"
#include "engine/table_listener.h"
#include "engine/table_rules.h"

namespace rollwell {

class RandomSource;


// Status line texts of the four switches.
namespace statusText {
inline constexpr const char* placeOn = "Place Bets Are On";
inline constexpr const char* placeOffShort = "Place Bets Are OFF";
inline constexpr const char* placeOffComeOut = "Place Bets Off on come out";
inline constexpr const char* oddsOn = "Free Odds Are On";
inline constexpr const char* oddsOff = "Free Odds Are Off This Roll";
inline constexpr const char* noBetsIdle = "The \"No\" Bets Do Not Play On The Come Out Roll";
inline constexpr const char* noBetsPlay = "The \"No\" Bets Play On The Come Out Roll";
inline constexpr const char* buyOn = "Buy Bets Are On";
inline constexpr const char* buyOff = "Buy Bets Are Off";
}  // namespace statusText

// What the dealer's call of a roll says; its words are made when read.
struct RollCallFacts {
    bool called = false;   // a roll has been called
    int total = 0;
    bool hard = false;
    bool sevenOut = false; // the seven-out call instead of the total's
    bool pointMade = false;
    std::optional<Money> sentence; // the human's result sentence that ends the call
};

struct TableState {
    // The choices in which this table differs from others.
    TableRules rules = rollwellTable();

    // Seats by index 0..5 (engine/seats.h); the human's and the one on show
    // are noSeat until the human takes a seat.
    int humanSeat = noSeat;
    int displaySeat = noSeat;
    int shooterSeat = 0;

    // Every seat's bets and money.
    PerSeat<SeatRecord> seats{};
    // The human's money before a seat is taken: the money manager may be
    // worked first (a Reset at the sign-in), and nothing of it is kept.
    SeatRecord unseatedHuman{};

    ResultLines winLines;
    ResultLines lossLines;
    RollDecisions decisions;

    // The human's buy and lay commissions not yet charged and the wins its
    // lay bets were set to, by number index: the rules charge and pay these,
    // the cells only show them.
    std::array<Money, 6> humanBuyCommissionDue{};
    std::array<Money, 6> humanLayCommissionDue{};
    std::array<Money, 6> humanLayWin{};

    // The wins the human's odds laid behind a don't bet were sized to.
    std::array<Money, 6> freeOddsOnNoWin{};

    int betUnit = 2;

    // Point and counters.
    bool comeOut = true;
    int point = 0;
    bool sevenOut = false;
    bool crapsRolled = false;
    int rollsSinceLastPoint = 0;
    int rollsThisPlayer = 0;
    int rollNumber = 0;
    int historyCapacity = 1000;
    std::array<int, maxRollIndex + 1> boxNumberAt{};
    std::array<int, 3> dice{0, 0, 0}; // dice[1], dice[2]
    bool rollInProgress = false;

    // Switches and their status lines.
    bool placeBetsOff = false;
    bool oddsOffThisRoll = false;
    bool noBetsWorkOnComeOut = false;
    bool buyBetsOff = false;
    // The player's working switch: the place, buy and hard way bets the
    // table takes off on the come-out work on it (where the table allows).
    bool betsWorkOnComeOut = false;
    // Each line is one of the fixed texts of statusText (or another literal).
    std::array<std::string_view, 4> statusLines{statusText::placeOffComeOut, statusText::oddsOn, statusText::noBetsIdle,
                                                statusText::buyOn};

    // Session counters.
    int sessionNumber = 1;
    int sessionsWon = 0;
    int sessionsLost = 0;

    // What the texts of the roll are made from when they are read
    // (rollResultText, rollCallText in roll_call.h).
    std::optional<Money> sentenceResult; // the human's result of this roll, when a sentence tells it
    bool sevenOutCallDue = false;        // the next call of a 7 is the seven-out call
    RollCallFacts lastCall;              // the dealer's call of the last roll
    bool bankrollWarned = false;
    bool keepHistory = false;
    // A table nobody reads the results of (the simulator's) writes no result
    // lines; the money booked never depends on them.
    bool keepsResultLines = true;
    // Nor does it read the computers' money on the table: only the human's is counted.
    bool countsComputersMoney = true;
    // A table where the human plays alone (the strategy lab's) settles the
    // human's seat only: the others never hold a bet.
    bool computersPlay = true;

    HumanCells cells;
    TableLayout layout;
    TableListeners listeners;

    int total() const { return dice[1] + dice[2]; }
    int rollIndex() const { return rollRow(rollsSinceLastPoint); }
    SeatRecord& seat(int s) { return seats[static_cast<std::size_t>(s)]; }
    const SeatRecord& seat(int s) const { return seats[static_cast<std::size_t>(s)]; }
    bool seated() const { return isSeatIndex(humanSeat); }
    bool seatInPlay(int s) const { return computersPlay || s == humanSeat; }
    SeatRecord& human() { return seated() ? seat(humanSeat) : unseatedHuman; }
    const SeatRecord& human() const { return seated() ? seat(humanSeat) : unseatedHuman; }
};


// The four status lines, each followed by two line breaks, as the legend shows them.
std::string statusLinesText(const TableState& state);

// Empties every seat's bets and results (the bankrolls stay) and the
// table's rows, and draws a new shooter (the first seat twice as likely as
// any other).
void initTableState(TableState& state, RandomSource& random);
// The come-out reset of a seven-out and a new game; the caller clears the point.
void startComeOut(TableState& state);
// Status line 0 tells the roll to come: on a come-out roll place bets are off.
void describePlaceBetsForNextRoll(TableState& state);
// Seats the human: the seat whose bets are the human's and whose statistics show.
void takeSeat(TableState& state, int seat);
int drawShooter(RandomSource& random);

}  // namespace rollwell
