/*
 * Collects the mistakes found while reading a strategy file and turns TOML values into checked
 * whole numbers, truths and text. Each reader either returns the value or notes a located message
 * in a FileMistakes and gives nothing. Messages name the wrong value through described and offer a
 * near spelling through nearestWord. Callers note every mistake first, then ask first for the
 * single one to show, which alone carries the file's source text.
 */
#include "strategy/toml_values.h"

#include <algorithm>
#include <tuple>

#include "strategy/nearest_word.h"

namespace rollwell {

// Keeps the line and column where the TOML region begins, narrowed to int.
void FileMistakes::at(const toml::source_region& where, std::string message) {
    found_.push_back(
        {{}, static_cast<int>(where.begin.line), static_cast<int>(where.begin.column), std::move(message)});
}

void FileMistakes::atLine(int line, std::string message) {
    // Column 0 marks a mistake tied to a whole line rather than a spot in it.
    found_.push_back({{}, line, 0, std::move(message)});
}

void FileMistakes::inFile(std::string message) {
    found_.push_back({{}, 0, 0, std::move(message)});
}

StrategyFileError FileMistakes::first(std::string_view source) const {
    // The key sorts file-wide mistakes last, then by line and column: for (3,5), (0,0) and (2,9)
    // the keys are (false,3,5), (true,0,0) and (false,2,9), so (2,9) is chosen.
    const auto order = [](const StrategyFileError& e) { return std::tuple(e.line == 0, e.line, e.column); };
    // Precondition: any() is true, since min_element on an empty list returns end and it is
    // dereferenced here.
    StrategyFileError chosen = *std::min_element(found_.begin(), found_.end(),
                                                 [&](const auto& a, const auto& b) { return order(a) < order(b); });
    // Only the chosen error gets a copy of the source text.
    chosen.source = std::string(source);
    return chosen;
}

std::string described(const toml::node& value) {
    if (const auto* s = value.as_string()) return "the text '" + s->get() + "'";
    if (const auto* i = value.as_integer()) return std::to_string(i->get());
    if (const auto* f = value.as_floating_point()) {
        // to_string prints six decimals, so trailing zeros and then a bare point are stripped: 1.5
        // gives 1.500000 then 1.5, and 2.0 gives 2.000000, then 2., then 2.
        std::string number = std::to_string(f->get());
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
        return number;
    }
    if (const auto* b = value.as_boolean()) return b->get() ? "true" : "false";
    if (value.is_array()) return "a list";
    if (value.is_table()) return "a table";
    // Whatever is not matched above is a TOML date, time or date-time.
    return "a date or time";
}

void checkKeys(const toml::table& table, std::span<const std::string_view> keys, std::string_view where,
               std::string_view keysText, std::span<const KeyHome> elsewhere, FileMistakes& mistakes) {
    const auto holds = [](std::span<const std::string_view> words, std::string_view word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    for (const auto& [key, value] : table) {
        // Known keys pass silently; each unknown one becomes its own mistake.
        if (holds(keys, key.str())) continue;
        std::string message = "unknown key '" + std::string(key.str()) + "'" + std::string(where);
        // An empty result counts as no suggestion in the checks below.
        const std::string_view meant = nearestWord(key.str(), keys);
        const auto home = std::find_if(elsewhere.begin(), elsewhere.end(),
                                       [&](const KeyHome& h) { return holds(h.keys, key.str()); });
        if (!meant.empty()) message += "; did you mean '" + std::string(meant) + "'?";
        // With both a near spelling and another table that takes the key, the suggestion leads and
        // the home follows in brackets; with only a home it is named plainly; with neither,
        // keysText says what this table takes.
        if (home != elsewhere.end() && !meant.empty())
            message += " ('" + std::string(key.str()) + "' belongs " + std::string(home->home) + ")";
        else if (home != elsewhere.end())
            message += "; it belongs " + std::string(home->home);
        else if (meant.empty())
            message += "; " + std::string(keysText);
        mistakes.at(key.source(), std::move(message));
    }
}

std::optional<long long> wholeNumber(const toml::node& value, std::string_view key, long long lowest, long long highest,
                                     FileMistakes& mistakes) {
    // Built once so the wrong-type and out-of-range cases share one message, such as "wants a
    // whole number from 1 to 5, not 7".
    const std::string wanted =
        std::string(key) + " wants a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    const auto* number = value.as_integer();
    // The range is inclusive at both ends; a float such as 3.0 is not an integer and is refused.
    if (number == nullptr || number->get() < lowest || number->get() > highest) {
        mistakes.at(value.source(), wanted + ", not " + described(value));
        return std::nullopt;
    }
    return number->get();
}

std::optional<bool> truth(const toml::node& value, std::string_view key, FileMistakes& mistakes) {
    if (const auto* b = value.as_boolean()) return b->get();
    mistakes.at(value.source(), std::string(key) + " wants true or false, not " + described(value));
    return std::nullopt;
}

std::optional<std::string> text(const toml::node& value, std::string_view key, FileMistakes& mistakes) {
    if (const auto* s = value.as_string()) return s->get();
    mistakes.at(value.source(), std::string(key) + " wants text in quotes, not " + described(value));
    return std::nullopt;
}

std::string unknownWordMessage(std::string_view key, std::string_view typed, std::span<const std::string_view> words) {
    std::string message = std::string(key) + " wants ";
    for (std::size_t i = 0; i < words.size(); ++i)
        message += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + ("'" + std::string(words[i]) + "'");
    message += ", not '" + std::string(typed) + "'";
    const std::string_view meant = nearestWord(typed, words);
    if (!meant.empty()) message += "; did you mean '" + std::string(meant) + "'?";
    return message;
}

}  // namespace rollwell
