#pragma once

#include <toml++/toml.h>

#include <optional>
#include <span>
#include <string_view>

#include "strategy/strategy.h"
#include "strategy/toml_values.h"

namespace rollwell {

// The keys a [[bet]] takes.
std::span<const std::string_view> betRuleKeys();

// Reads one [[bet]] of a strategy file into its rule, `line` being the
// [[bet]]'s own; `elsewhere` says where the other tables' keys go. Nothing,
// with the mistakes noted, when anything in it is wrong or at odds with the
// rest of it.
std::optional<BetRule> readBetRule(const toml::table& bet, std::span<const KeyHome> elsewhere, FileMistakes& mistakes);

}  // namespace rollwell
