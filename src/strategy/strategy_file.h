#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "strategy/strategy.h"
#include "strategy/strategy_file_error.h"

namespace rollwell {

// What reading a strategy file gave: the strategy, or the first mistake in
// it. A file with any mistake gives no strategy, so nothing half-read is played.
struct StrategyRead {
    std::optional<Strategy> strategy;
    StrategyFileError error;  // when there is no strategy
};

// Reads a strategy written in TOML (docs/strategies.md):
//
//   name = "Pass line with 3-4-5x odds"
//   table = "casino"            odds = "345x"      unit = 10
//   take_odds = true            lay_odds = false   stop_when_short = false
//   [stop]                      win_goal = 50, loss_limit = 75 (percent), rolls, shooters
//   [[bet]]                     one for each bet the strategy keeps up:
//   kind = "pass"               units, when, point, come_bets, numbers, but_point,
//                               press, back_to_base_after, take_down_after, progression, cap
//
// Every key is checked: a key it does not know, a value of the wrong type or
// outside its range, and keys at odds with each other are mistakes.
// `sourceName` names the file in the error.
StrategyRead readStrategy(std::string_view text, std::string_view sourceName);

// Reads a strategy file. Only a plain file is read; one that is missing, is
// not a plain file or cannot be read is an error naming its path.
StrategyRead readStrategyFile(const std::filesystem::path& file);

}  // namespace rollwell
