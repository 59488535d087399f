#pragma once

#include <string>
#include <string_view>

namespace rollwell {

struct TableState;

// The dealer's call for a total; hard ways carry two alternatives joined by " | ".
std::string_view callForTotal(int total, bool hard);

// The dealer's call of the roll just settled, into `rollCall`: the call (or
// the seven-out call, used once), "It was the point." when the point was
// made, and the human's result sentence. Closes a made point on the table.
void callTheRoll(TableState& state);

}  // namespace rollwell
