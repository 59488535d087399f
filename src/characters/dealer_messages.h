#pragma once

#include <string>

#include "engine/money.h"

namespace rollwell {

// What the stock messages read from the table.
struct DealerMessageContext {
    bool namesOnList = false;      // the sign-in list already holds names
    Money bankroll;                // of the current seat
    bool skipMoneyManager = false;
};

// The dealer's stock message `id` (1 to 6), or `text` for 99; empty for any
// other id, which says nothing.
std::string dealerMessage(int id, const std::string& text, const DealerMessageContext& context);

}  // namespace rollwell
