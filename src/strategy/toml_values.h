#pragma once

#include <toml++/toml.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "strategy/strategy_file_error.h"

namespace rollwell {

// The mistakes found in a strategy file, each where it is. Only the first
// is shown: a player fixes one at a time, and one mistake often causes others.
class FileMistakes {
public:
    void at(const toml::source_region& where, std::string message);
    void atLine(int line, std::string message);
    void inFile(std::string message);
    bool any() const { return !found_.empty(); }
    // The first in the file's order; the file's own after every line's.
    StrategyFileError first(std::string_view source) const;

private:
    std::vector<StrategyFileError> found_;
};

// A value as a message names it: 5, 1.5, the text 'five', a list.
std::string described(const toml::node& value);

// Where the keys of another table of the file go, for a key written in the
// wrong one: "under [stop]".
struct KeyHome {
    std::span<const std::string_view> keys;
    std::string_view home;
};

// Every key of `table` must be one of `keys`; `where` says which table
// (" in [stop]"; empty for the file's top) and `keysText` what they are.
void checkKeys(const toml::table& table, std::span<const std::string_view> keys, std::string_view where,
               std::string_view keysText, std::span<const KeyHome> elsewhere, FileMistakes& mistakes);

// The readers of one value give nothing, and note why, when it is not what
// the key takes.
std::optional<long long> wholeNumber(const toml::node& value, std::string_view key, long long lowest, long long highest,
                                     FileMistakes& mistakes);
std::optional<bool> truth(const toml::node& value, std::string_view key, FileMistakes& mistakes);
std::optional<std::string> text(const toml::node& value, std::string_view key, FileMistakes& mistakes);

// "when wants 'come-out', 'point-on' or 'any', not 'pointon'; did you mean 'point-on'?"
std::string unknownWordMessage(std::string_view key, std::string_view typed, std::span<const std::string_view> words);

// One of a key's words, as `choices` names them.
template <typename T>
std::optional<T> wordOf(const toml::node& value, std::string_view key,
                        std::span<const std::pair<std::string_view, T>> choices, FileMistakes& mistakes) {
    const std::optional<std::string> typed = text(value, key, mistakes);
    if (!typed) return std::nullopt;
    std::vector<std::string_view> words;
    for (const auto& [word, meaning] : choices) {
        if (word == *typed) return meaning;
        words.push_back(word);
    }
    mistakes.at(value.source(), unknownWordMessage(key, *typed, words));
    return std::nullopt;
}

}  // namespace rollwell
