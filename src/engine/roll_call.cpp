/*
 * Records the facts of a settled roll in lastCall and builds the dealer's words from that record,
 * so the call texts can be asked for after the roll without working it out again; callTheRoll must
 * run once settlement is done because it closes a made point.
 */
#include "engine/roll_call.h"

#include <array>

#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {

// Only 4, 6, 8 and 10 have hard forms; a total outside 2..12 gives an empty view.
std::string_view callForTotal(int total, bool hard) {
    switch (total) {
    case 2: return "Two craps.";
    case 3: return "Three, \\pau=400\\craps.";
    case 4: return hard ? "Hard four. | Four, \\pau=400\\it's hard." : "Four, \\pau=400\\easy four.";
    case 5: return "Five.";
    case 6: return hard ? "Hard six. | Six, \\pau=400\\hard six." : "Six, \\pau=400\\easy six.";
    case 7: return "Seven.";
    case 8: return hard ? "Hard eight. | Eight, \\pau=400\\it's hard." : "Eight, \\pau=400\\easy eight.";
    case 9: return "Nine.";
    case 10: return hard ? "Hard ten. | Ten, \\pau=400\\hard ten." : "Ten, \\pau=400\\easy ten.";
    case 11: return "Eleven.";
    case 12: return "Twelve craps.";
    default: return {};
    }
}

void callTheRoll(TableState& state) {
    RollCallFacts& call = state.lastCall;
    call.called = true;
    call.total = state.total();
    call.hard = state.dice[1] == state.dice[2];
    // The seven-out call is used by the first 7 called after passTheDice sets the flag, which in
    // playRoll is the 7 that ended the hand.
    call.sevenOut = call.total == 7 && state.sevenOutCallDue;
    if (call.sevenOut) state.sevenOutCallDue = false;
    // closeMadePoint clears the point and every seat's pass line and don't pass stakes, so it runs
    // here, after settlement has read them.
    call.pointMade = closeMadePoint(state);
    call.sentence = state.sentenceResult;
}

std::string rollCallText(const TableState& state) {
    const RollCallFacts& call = state.lastCall;
    if (!call.called) return {};
    std::string text;
    if (call.sevenOut)
        text = "Seven out, \\pau=600\\new shooter.\\pau=400\\  ";
    else
        text = callForTotal(call.total, call.hard);
    // Where the bar pushes on the total, the don't bets are told they stand.
    if (holds(state.rules.dontBarPushesOn, call.total)) text += "\\pau=400\\  Bar twelve, the don'ts push.";
    if (call.pointMade) text += "\\pau=400\\  It was the point.";
    if (call.sentence) {
        text += "\\pau=400\\  ";
        text += resultSentence(*call.sentence);
    }
    return text;
}

std::string shortRollCallText(const TableState& state) {
    static constexpr std::array<std::string_view, 11> totals{
        "Two.", "Three.", "Four.", "Five.", "Six.", "Seven.", "Eight.", "Nine.", "Ten.", "Eleven.", "Twelve."};
    const RollCallFacts& call = state.lastCall;
    // The index is the total minus 2, so a 7 reads totals[5], "Seven.".
    if (!call.called || call.total < 2 || call.total > 12) return {};
    std::string text(totals[static_cast<std::size_t>(call.total - 2)]);
    if (call.sentence) {
        text += "  ";
        text += resultSentence(*call.sentence);
    }
    return text;
}

std::string resultSentence(Money result) {
    const Money amount = result < Money{} ? -result : result;
    // A zero result counts as won; the singular "dollar" is chosen by comparing the plain text to
    // "1".
    std::string text = result >= Money{} ? "You won " : "You lost ";
    const std::string number = amount.plainText();
    text += number;
    text += number == "1" ? " dollar" : " dollars";
    text += " on that roll.";
    return text;
}

std::string rollResultText(const TableState& state) {
    return state.sentenceResult ? resultSentence(*state.sentenceResult) : std::string();
}

}  // namespace rollwell
