#pragma once

#include <string>

#include "engine/money.h"

namespace rollwell {

// What the stock messages read from the table.
struct DealerMessageContext {
    bool namesOnList = false;      // the sign-in list already holds names
    Money bankroll;                // of the human's seat
    bool skipMoneyManager = false;
};

// The dealer's stock messages by their numbers; `ownText` says the text given.
enum class DealerMessage {
    enterName = 1,
    chooseSeat = 2,
    bankrollToStart = 3,
    placeYourBets = 4,
    previousSession = 5,
    bankrollReset = 6,
    ownText = 99,
};

// The message's text; empty for a number that names no message, which says nothing.
std::string dealerMessage(DealerMessage id, const std::string& text, const DealerMessageContext& context);

}  // namespace rollwell
