#include "script/script_runner.h"

#include "bets/bet_units.h"

namespace rollwell {

namespace {

const ScriptCommand* findCommand(std::string_view name) {
    for (auto commands : {tableCommands(), placementCommands(), switchCommands()}) {
        for (const ScriptCommand& command : commands)
            if (command.name == name) return &command;
    }
    return nullptr;
}

std::string joined(const Args& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out)
    : random_(1), state_(std::make_unique<TableState>()), context_{out, *state_, panel_, defaultUnitText, {}} {
    initTableState(*state_, random_);
    takeSeat(*state_, 1);
    chooseBetUnit(*state_, panel_, defaultUnitText);
}

void ScriptRunner::runLine(const std::string& line) {
    const Args words = splitWords(line.substr(0, line.find('#')));
    if (words.empty()) return;
    const ScriptCommand* command = findCommand(words.front());
    if (!command) throw ScriptError("unknown command '" + words.front() + "'");
    context_.line = joined(words);
    command->run(context_, Args(words.begin() + 1, words.end()));
}

}  // namespace rollwell
