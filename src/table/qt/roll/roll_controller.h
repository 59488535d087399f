#pragma once

#include <QObject>

#include "base/task.h"
#include "bets/same_bets_again.h"

namespace rollwell {

class TableScreen;

class CharacterService;
class DiceSource;
class MainWindow;
class RandomSource;
class RollHistory;
class SoundService;
class TableView;
class TableWindowServices;
struct ComputerBetting;
struct GameSettings;
struct MoneyManager;
struct TableState;

// Everything a roll works with.
struct RollParts {
    TableState& table;
    MoneyManager& money;
    ComputerBetting& computers;
    RandomSource& random;  // the computer players' chance
    DiceSource& dice;
    RollHistory& history;  // its capacity notice is said before the throw goes on
    MainWindow& window;
    TableView& view;       // the dice's animation
    TableScreen& screen;   // everything drawn again at each step
    SoundService& sound;
    CharacterService& characters;
    TableWindowServices& services;
    const GameSettings& settings;  // the switches a roll reads, as the options panel leaves them
};

// The one command that moves the game: Roll Dice, whoever the shooter is.
// A flow that runs the table's rule steps in order with the characters'
// gestures, the question when no bets are down, the dice animation, the
// results and the dealer's call in between, each step starting when the one
// before has finished; a second Roll Dice during a roll only twangs.
class RollController : public QObject {
    Q_OBJECT

public:
    explicit RollController(RollParts parts);

    // The human's bets as the dice of the last roll were thrown.
    const BetsBeforeRoll& betsBeforeLastRoll() const { return betsBeforeLastRoll_; }

    // The whole roll; finishes once Roll Dice is ready again (or refused).
    Task<> roll();

public slots:
    void rollDice() { startFlow(roll()); }

private:
    Task<bool> humanMayRoll();
    Task<> throwTheDice();
    void settleAndShow();
    Task<> callTheRollAloud();

    RollParts p_;
    BetsBeforeRoll betsBeforeLastRoll_;
};

}  // namespace rollwell
