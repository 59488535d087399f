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
#include "engine/table_layout.h"
#include "engine/table_listener.h"
#include "engine/table_rules.h"

namespace rollwell {

class RandomSource;

template <class T>
using PerSeat = std::array<T, seatCount + 1>;

// Roll-index rows 0..1000. A shooter who keeps rolling without a decision
// keeps counting, but the row is held at the last one (see rollRow).
constexpr int maxRollIndex = 1000;
constexpr int rollRow(int rollIndex) { return rollIndex > maxRollIndex ? maxRollIndex : rollIndex; }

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

    // Seats: 0 until the human takes one.
    int humanSeat = 0;
    int displaySeat = 0;
    int currentSeat = 0;
    int shooterSeat = 1;

    // Bets by [slot][seat] and the travelled line bets by [index 1..12][seat].
    std::array<PerSeat<Money>, slotCount> betAmount{};
    std::array<PerSeat<Money>, travelledCount> travelledBet{};

    // Per-roll accumulators.
    std::array<PerSeat<Money>, maxRollIndex + 1> wonAt{};
    std::array<PerSeat<Money>, maxRollIndex + 1> lostAt{};
    // The rows of wonAt and lostAt booked into (wonNow, lostNow) since the
    // seat's rows were last swept; a sweep need not visit the others.
    struct BookedRows {
        int first = maxRollIndex + 1; // first > last: none
        int last = 0;
    };
    PerSeat<BookedRows> bookedRows{};
    ResultLines winLines;
    ResultLines lossLines;
    RollDecisions decisions;
    PerSeat<Money> buyCommission{};
    std::array<PerSeat<Money>, 7> computerBuyCommission{}; // [number index][seat], due until charged
    PerSeat<Money> commissionThisRoll{};
    PerSeat<Money> wonThisRoll{};
    PerSeat<Money> lostThisRoll{};
    PerSeat<Money> rollResult{};
    PerSeat<Money> overallResult{};
    PerSeat<Money> previousOverall{};
    PerSeat<int> bigLosses{};
    PerSeat<Money> moneyOnTable{};

    // The human's buy and lay commissions not yet charged and the wins its
    // lay bets were set to, by number index: the rules charge and pay these,
    // the cells only show them.
    std::array<Money, 6> humanBuyCommissionDue{};
    std::array<Money, 6> humanLayCommissionDue{};
    std::array<Money, 6> humanLayWin{};

    // Per-roll records of the line bets.
    std::array<Money, 6> freeOddsOnNoWin{};
    PerSeat<Money> dontComePlaced{};

    // Money of the seats.
    PerSeat<Money> bankroll{};
    PerSeat<Money> sessionBankroll{};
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

    HumanCells cells;
    TableLayout layout;
    TableListeners listeners;

    int total() const { return dice[1] + dice[2]; }
    bool isHuman() const { return currentSeat == humanSeat; }
    int rollIndex() const { return rollRow(rollsSinceLastPoint); }
    Money& bet(int s) { return betAmount[static_cast<std::size_t>(s)][static_cast<std::size_t>(currentSeat)]; }
    Money& travelled(int index) {
        return travelledBet[static_cast<std::size_t>(index)][static_cast<std::size_t>(currentSeat)];
    }
    Money& wonNow() { return wonAt[static_cast<std::size_t>(bookingRow())][static_cast<std::size_t>(currentSeat)]; }
    Money& lostNow() { return lostAt[static_cast<std::size_t>(bookingRow())][static_cast<std::size_t>(currentSeat)]; }
    // This roll's row, noted as booked into for the current seat.
    int bookingRow() {
        const int row = rollIndex();
        BookedRows& booked = bookedRows[static_cast<std::size_t>(currentSeat)];
        if (row < booked.first) booked.first = row;
        if (row > booked.last) booked.last = row;
        return row;
    }
    // The current seat's result line, written anew.
    ResultLine& newWinLine(int line) { return winLines.write(line, currentSeat); }
    ResultLine& newLossLine(int line) { return lossLines.write(line, currentSeat); }
};


// The four status lines, each followed by two line breaks, as the legend shows them.
std::string statusLinesText(const TableState& state);

// Empties every array of the table and draws a new shooter (seat 1 twice as
// likely as any other).
void initTableState(TableState& state, RandomSource& random);
// The come-out reset of a seven-out and a new game; the caller clears the point.
void startComeOut(TableState& state);
// Status line 0 tells the roll to come: on a come-out roll place bets are off.
void describePlaceBetsForNextRoll(TableState& state);
// Seats the human: the seat whose bets are the human's and whose statistics show.
void takeSeat(TableState& state, int seat);
int drawShooter(RandomSource& random);

}  // namespace rollwell
