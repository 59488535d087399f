/*
 * Script commands for the computer players, the random source, the bankroll, the goals and the
 * money-manager switch, gathered in a table that gameCommands hands to the runner, plus the report
 * printed after each roll. Each command checks its argument count before it acts on the context's
 * shared records. reportMoneyManager prints the money manager's verdict and, when a goal or limit
 * is met, the purse and session tally, then presses the game-result OK so a new game starts.
 */
#include <algorithm>
#include <array>

#include "engine/roll_cycle.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/goal_amounts.h"
#include "money/money_check.h"
#include "script/script_commands.h"

namespace rollwell {

namespace {

void computers(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "computers on|off");
    c.computersOn = onOff(args[0], "computers");
}

void seed(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "seed S");
    // Assigning through the context's reference reseeds the runner's own random source in place,
    // so the game records that share it see the new seed.
    c.random = SeededRandom(static_cast<std::uint64_t>(wholeNumber(args[0], 0, 2'000'000'000, "seed")));
}

// A chooser entry is picked (its goals follow at once); anything else is
// typed into the editable chooser and read by the OK as the player's text.
void bankroll(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "bankroll A");
    const std::string& typed = args[0];
    // The match is on exact decimal text, so "300" picks the chooser entry while "300.00" or
    // "$300" goes the typed path below.
    const auto choice = std::find_if(bankrollChoices.begin(), bankrollChoices.end(),
                                     [&typed](int dollars) { return std::to_string(dollars) == typed; });
    if (choice != bankrollChoices.end()) {
        pickBankrollChoice(c.money, c.table, static_cast<int>(choice - bankrollChoices.begin()));
        // OK reads the chooser's own label text, as it would after a player picked the entry.
        pressBankrollOk(c.money, c.table, c.money.labels.chooserText);
        return;
    }
    // The refusal is worked out before OK but only printed; OK is pressed either way, so the panel
    // reacts to the typed text as it would to a player's.
    const std::optional<std::string> refusal = bankrollRefusal(typed);
    pressBankrollOk(c.money, c.table, typed);
    if (refusal) c.out << "refused: " << c.line << " (" << *refusal << ")\n";
}

void goal(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "goal WIN_PERCENT LOSS_PERCENT");
    const int win = wholeNumber(args[0], 1, 100, "win goal percent");
    // Both percents are parsed before either slider moves, so a bad loss limit leaves the win goal
    // unmoved too.
    const int loss = wholeNumber(args[1], 1, 100, "loss limit percent");
    moveGoalSlider(c.money, c.table, Goal::win, win);
    moveGoalSlider(c.money, c.table, Goal::loss, loss);
}

void skipMoneyManager(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "skipmm on|off");
    setSkipMoneyManager(c.money, onOff(args[0], "skipmm"));
}

constexpr std::array<ScriptCommand, 5> commands{{
    {"computers", computers},
    {"seed", seed},
    {"bankroll", bankroll},
    {"goal", goal},
    {"skipmm", skipMoneyManager},
}};

const char* verdictText(GameVerdict verdict) {
    switch (verdict) {
    case GameVerdict::won: return "won";
    case GameVerdict::lost: return "lost";
    // playOn falls through to "none", so a roll that meets nothing prints "met none".
    case GameVerdict::playOn: break;
    }
    return "none";
}

}  // namespace

std::span<const ScriptCommand> gameCommands() { return commands; }

void reportMoneyManager(ScriptContext& c) {
    const GameVerdict verdict = checkMoneyManager(c.money, c.table);
    c.out << "money " << c.money.gameResult.plainText() << " met " << verdictText(verdict) << '\n';
    // Only a met goal or limit goes on to the purse, the session tally and the new game.
    if (verdict == GameVerdict::playOn) return;
    c.out << "purse " << c.money.purse.plainText() << " session " << c.table.sessionNumber << " won "
          << c.table.sessionsWon << " lost " << c.table.sessionsLost << '\n';
    pressGameResultOk(c.game, c.rooms);
    c.out << "newgame\n";
}

}  // namespace rollwell
