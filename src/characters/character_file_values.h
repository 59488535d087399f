#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/character_definition.h"

namespace rollwell {

std::string_view trimmed(std::string_view text);

// A plain decimal number ("12", "-7.5"), nothing around it.
std::optional<double> parseNumber(std::string_view text);

// "#rrggbb", or "none" where `noneAllowed`.
std::optional<CharacterColour> parseColour(std::string_view text, bool noneAllowed);

// One of the words in `choices`, exactly as written there.
template <typename Value>
std::optional<Value> parseChoice(std::string_view text, const std::vector<std::pair<std::string_view, Value>>& choices) {
    for (const auto& [word, value] : choices)
        if (word == text) return value;
    return std::nullopt;
}

// "a, b or c" for an error message.
template <typename Value>
std::string choiceList(const std::vector<std::pair<std::string_view, Value>>& choices) {
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
        list += choices[i].first;
    }
    return list;
}

}  // namespace rollwell
