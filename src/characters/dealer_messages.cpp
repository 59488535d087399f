#include "characters/dealer_messages.h"

namespace rollwell {

namespace {
// An amount as the dealer says it: a blank in the sign's place of a non-negative number.
std::string spokenAmount(Money amount) { return (amount < Money{} ? "" : " ") + amount.plainText(); }
}  // namespace

std::string dealerMessage(int id, const std::string& text, const DealerMessageContext& c) {
    switch (id) {
    case 1:
        return std::string("Enter your name into the ") +
               (c.namesOnList ? "flashing blue box, \\pau=500\\ or select a name from the list.  \\pau= 900\\ Click "
                                "OK when done."
                              : "flashing blue box.  \\pau= 900\\ Click OK when done.");
    case 2: return "Select a Character number, \\pau=400\\for a position at the craps table.";
    case 3:
        return "Your bankroll is " + spokenAmount(c.bankroll) + " dollars to start.  \\pau=700\\" +
               "There are no limits to the bets on this table.  \\pau=800\\" +
               (c.skipMoneyManager ? "The money manager is not activated." : "The money manager is activated.");
    case 4: return "Place your bets, \\pau=500\\ then click the Roll Dice button.";
    case 5: return "A previous game session is on record.  \\pau=800\\Click a button.";
    case 6:
        return "Your bankroll has been reset to " + spokenAmount(c.bankroll) + " dollars.  \\pau=600\\" +
               "Select a different value if desired.";
    case 99: return text;
    default: return {};
    }
}

}  // namespace rollwell
