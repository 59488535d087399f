#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bet_catalogue.h"

namespace rollwell {

// What a bet rule's kind word names: one kind of bet (its catalogue word:
// "pass", "place6", "hard8"), a group of number bets whose numbers the rule
// gives ("place", "buy", "lay", "hard": the group's first kind), or the
// computer players' draw ("computer").
struct BetWord {
    enum class Names : std::uint8_t { oneKind, numberGroup, computerDraw };
    Names names = Names::oneKind;
    BetKind kind = BetKind::pass;
};

std::optional<BetWord> betWordNamed(std::string_view word);

// Every word a rule's kind may be, for messages: "pass, come, ..., place4 to
// place10, ...; with numbers: place, buy, lay, hard; and computer".
std::string betWordsText();

// A word of a kind or group for messages: "place6", "place".
std::string_view betWordOf(BetKind kind, bool numberGroup);

// The odds are not bets of their own in a strategy: they ride behind the
// line bets (take_odds, lay_odds).
bool namesOdds(std::string_view word);

}  // namespace rollwell
