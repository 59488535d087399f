#include "script/script_runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "engine/roll_cycle.h"

namespace rollwell {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

int wholeNumber(const std::string& text, int low, int high, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + text + "'");
    return value;
}

void expectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

void printLines(std::ostream& out, const std::array<PerSeat<std::string>, lineCount>& lines, int seat,
                const char* kind, const char* none) {
    out << "seat " << seat << ' ' << kind << ' ';
    bool any = false;
    for (const auto& row : lines) {
        if (row[seat].empty()) continue;
        if (any) out << " | ";
        out << row[seat];
        any = true;
    }
    if (!any) out << none;
    out << '\n';
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out)
    : out_(out), random_(1), state_(std::make_unique<TableState>()) {
    initTableState(*state_, random_);
    takeSeat(*state_, 1);
}

void ScriptRunner::runLine(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    Args words = splitWords(text);
    if (words.empty()) return;
    const std::string command = words.front();
    Args args(words.begin() + 1, words.end());
    if (command == "seat") return seat(args);
    if (command == "shooter") return shooter(args);
    if (command == "unit") return unit(args);
    if (command == "bet") return bet(args);
    if (command == "roll") return roll(args);
    if (command == "show") return show(args);
    throw ScriptError("unknown command '" + command + "'");
}

void ScriptRunner::seat(const Args& args) {
    expectArgs(args, 1, "seat N");
    takeSeat(*state_, wholeNumber(args[0], 1, seatCount, "seat"));
}

void ScriptRunner::shooter(const Args& args) {
    expectArgs(args, 1, "shooter N");
    state_->shooterSeat = wholeNumber(args[0], 1, seatCount, "shooter");
}

void ScriptRunner::unit(const Args& args) {
    expectArgs(args, 1, "unit N");
    static constexpr std::array<int, 14> units{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 50};
    const int value = wholeNumber(args[0], 1, 50, "unit");
    if (std::find(units.begin(), units.end(), value) == units.end())
        throw ScriptError("unit must be 1 to 10, 15, 20, 25 or 50, not '" + args[0] + "'");
    state_->betUnit = value;
}

void ScriptRunner::bet(const Args& args) {
    expectArgs(args, 3, "bet SEAT SLOT AMOUNT");
    const int seat = wholeNumber(args[0], 1, seatCount, "seat");
    const int s = wholeNumber(args[1], 1, betSlotLimit - 1, "slot");
    const auto amount = parseMoney(args[2]);
    if (!amount || *amount < Money{})
        throw ScriptError("amount must be a dollar amount of at least 0, not '" + args[2] + "'");
    state_->betAmount[s][seat] = *amount;
}

void ScriptRunner::roll(const Args& args) {
    expectArgs(args, 2, "roll D1 D2");
    const int d1 = wholeNumber(args[0], 1, 6, "die");
    const int d2 = wholeNumber(args[1], 1, 6, "die");
    playRoll(*state_, d1, d2);
    printRoll(state_->rollCall);
}

void ScriptRunner::show(const Args& args) {
    expectArgs(args, 0, "show");
    const TableState& t = *state_;
    for (int seat = 1; seat <= seatCount; ++seat) {
        for (int s = 0; s < slotCount; ++s) {
            if (!t.betAmount[s][seat].isZero())
                out_ << "seat " << seat << " slot " << s << ' ' << t.betAmount[s][seat].plainText() << '\n';
        }
        for (int k = 1; k < travelledCount; ++k) {
            if (!t.travelledBet[k][seat].isZero())
                out_ << "seat " << seat << " travelled " << k << ' ' << t.travelledBet[k][seat].plainText() << '\n';
        }
    }
}

void ScriptRunner::printRoll(const std::string& call) {
    const TableState& t = *state_;
    out_ << "roll " << t.rollNumber << " dice " << t.dice[1] << ' ' << t.dice[2] << " total " << t.total() << '\n';
    out_ << "point " << t.point << " comeout " << (t.comeOut ? "yes" : "no") << '\n';
    out_ << "call " << call << '\n';
    out_ << "sentence " << t.rollResultText << '\n';
    for (int seat = 1; seat <= seatCount; ++seat) {
        out_ << "seat " << seat << " result " << t.rollResult[seat].plainText() << " overall "
             << t.overallResult[seat].plainText() << " table " << t.moneyOnTable[seat].plainText() << '\n';
        printLines(out_, t.winLine, seat, "won", "No winners this roll.");
        printLines(out_, t.lossLine, seat, "lost", "No losers this roll.");
    }
}

}  // namespace rollwell
