#pragma once

#include <string>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

struct TableState;

// The dealer's call for a total; hard ways carry two alternatives joined by " | ".
std::string_view callForTotal(int total, bool hard);

// Calls the roll just settled (`lastCall`): the call (or the seven-out call,
// used once), "It was the point." when the point was made, and the human's
// result sentence. Closes a made point on the table.
void callTheRoll(TableState& state);

// The words of the last call; empty before the first.
std::string rollCallText(const TableState& state);
// The quick rolls' call of the same roll: the total and the human's result sentence.
std::string shortRollCallText(const TableState& state);

// The human's result sentence of the roll being settled ("You won 5 dollars
// on that roll."); empty while the result is under a dollar either way.
std::string rollResultText(const TableState& state);
std::string resultSentence(Money result);

}  // namespace rollwell
