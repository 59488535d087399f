/*
 * ScriptRunner owns every game record, including the table state, history, money manager, recorder
 * and rooms, and binds references to them into the one ScriptContext that each command receives.
 * Its constructor sets up a fresh player: seat 1, the default bet unit, a relabelled menu and a
 * confirmed bankroll of 300. runLine strips comments, splits the words, looks the first word up
 * across the six command lists, keeps the joined line for refusal messages and runs the command
 * with the remaining words.
 */
#include "script/script_runner.h"

#include <algorithm>

#include "bets/bet_units.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"

namespace rollwell {

namespace {

const ScriptCommand* findCommand(std::string_view name) {
    // The lists are searched in this order and the first name that matches wins, so a name
    // repeated in a later list is never reached.
    for (auto commands : {tableCommands(), placementCommands(), menuCommands(), switchCommands(), gameCommands(),
                          recordedDiceCommands()}) {
        for (const ScriptCommand& command : commands)
            if (command.name == name) return &command;
    }
    return nullptr;
}

std::string joined(const Args& words) {
    std::string text;
    // Words are rejoined with single spaces, so a refusal echoes the command in a normalised form.
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

}  // namespace

// The rooms of a fresh install, for the room change at a game's end.
const std::vector<std::string> installedRooms{"Copper Canyon 2.jpg", "Green Apple 0.jpg", "Midnight Blue 3.jpg",
                                              "Purple Palace 1.jpg"};

// Members start in the order they are declared: state_ comes before history_ and recorder_, which
// use it, and context_ comes last, after everything it refers to.
ScriptRunner::ScriptRunner(std::ostream& out)
    : random_(1),
      state_(std::make_unique<TableState>()),
      history_(state_->historyCapacity),
      recorder_(*state_, history_, money_),
      rooms_{installedRooms, "Green Apple 0.jpg"},
      context_{.out = out,
               .table = *state_,
               .panel = panel_,
               .menu = menu_,
               .money = money_,
               .game = {*state_, money_, history_, random_},
               .rooms = rooms_,
               .random = random_,
               .computers = computers_} {
    // The script window takes the place of the game window as listener and voice for the money
    // manager and history.
    money_.listener = &window_;
    money_.voices = &window_;
    history_.voices = &window_;
    initTableState(*state_, random_);
    takeSeat(*state_, seatOfNumber(1));
    chooseBetUnit(*state_, panel_, defaultUnitText);
    relabelBetMenu(menu_, *state_, panel_.rightWay);
    // A fresh player: a bankroll of 300 chosen and confirmed, goals 50 % and 75 %.
    const auto choice = std::find(bankrollChoices.begin(), bankrollChoices.end(), 300);
    pickBankrollChoice(money_, *state_, static_cast<int>(choice - bankrollChoices.begin()));
    pressBankrollOk(money_, *state_, money_.labels.chooserText);
}

void ScriptRunner::runLine(const std::string& line) {
    // Everything from the first '#' on is dropped; a line with no '#' is kept whole.
    const Args words = splitWords(line.substr(0, line.find('#')));
    if (words.empty()) return;
    const ScriptCommand* command = findCommand(words.front());
    if (!command) throw ScriptError("unknown command '" + words.front() + "'");
    // The line is recorded before the command runs, so any refusal it prints names this command.
    context_.line = joined(words);
    command->run(context_, Args(words.begin() + 1, words.end()));
}

}  // namespace rollwell
