/*
 * Turns a script line's words into checked values: it splits on whitespace, checks the argument
 * count, and reads whole numbers, on/off switches, box numbers and dollar amounts. Each reader
 * throws ScriptError naming the word it could not read. Commands read their words before they
 * change anything, so a bad word leaves the command undone.
 */
#include "script/script_words.h"

#include <charconv>
#include <sstream>

#include "engine/bet_slots.h"
#include "engine/money_limits.h"

namespace rollwell {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void expectArgs(const Args& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

int wholeNumber(const std::string& text, int low, int high, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use up the whole text, so "12x" stops at "x" and is refused. It takes no
    // leading "+" or space, so "+5" and " 5" fail too, and a value too big for int sets ec.
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + text + "'");
    return value;
}

bool onOff(const std::string& text, const char* what) {
    if (text == "on") return true;
    if (text == "off") return false;
    throw ScriptError(std::string(what) + " must be on or off, not '" + text + "'");
}

int numberIndexArg(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const int i = ec == std::errc{} && end == text.data() + text.size() ? numberIndexOf(value) : -1;
    if (i < 0) throw ScriptError("number must be 4, 5, 6, 8, 9 or 10, not '" + text + "'");
    return i;
}

int dollarsArg(const std::string& text) {
    return wholeNumber(text, 0, static_cast<int>(largestAmountDollars), "amount");
}

}  // namespace rollwell
