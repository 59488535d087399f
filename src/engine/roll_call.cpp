#include "engine/roll_call.h"

#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {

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
    const int total = state.total();
    std::string& text = state.rollCall;
    if (total == 7 && !state.sevenOutCall.empty()) {
        text = state.sevenOutCall;
        state.sevenOutCall.clear();
    } else {
        text = callForTotal(total, state.dice[1] == state.dice[2]);
    }
    if (closeMadePoint(state)) text += "\\pau=400\\  It was the point.";
    if (!state.rollResultText.empty()) {
        text += "\\pau=400\\  ";
        text += state.rollResultText;
    }
}

}  // namespace rollwell
