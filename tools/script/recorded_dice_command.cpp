#include <array>

#include "history/recorded_dice_file.h"
#include "script/script_commands.h"

namespace rollwell {

namespace {

// The whole file is read before the first roll: a fault on its last line
// plays none of it, as a refused command applies nothing.
void dice(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "dice FILE");
    const RecordedDiceRead read = readRecordedDiceFile(args[0]);
    if (!read) throw ScriptError(args[0] + ": " + read.error->text());
    for (const ThrownDice& thrown : read.rolls) playScriptRoll(c, thrown.die1, thrown.die2);
}

constexpr std::array<ScriptCommand, 1> commands{{
    {"dice", dice},
}};

}  // namespace

std::span<const ScriptCommand> recordedDiceCommands() {
    return commands;
}

}  // namespace rollwell
