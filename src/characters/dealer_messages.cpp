#include "characters/dealer_messages.h"

namespace rollwell {

namespace {
// An amount as the dealer says it: a blank in the sign's place of a non-negative number.
std::string spokenAmount(Money amount) { return (amount < Money{} ? "" : " ") + amount.plainText(); }
}  // namespace

// Every id except ownText ignores text, and ownText ignores the context.
std::string dealerMessage(DealerMessage id, const std::string& text, const DealerMessageContext& c) {
    switch (id) {
    case DealerMessage::enterName:
        // When names are already on the list, the sentence also offers picking a listed name.
        return std::string("Enter your name into the ") +
               (c.namesOnList ? "flashing blue box, \\pau=500\\ or select a name from the list.  \\pau= 900\\ Click "
                                "OK when done."
                              : "flashing blue box.  \\pau= 900\\ Click OK when done.");
    case DealerMessage::chooseSeat: return "Select a Character number, \\pau=400\\for a position at the craps table.";
    case DealerMessage::bankrollToStart:
        // spokenAmount prefixes a blank for a non-negative amount, so "is " is followed by two
        // spaces before the number.
        return "Your bankroll is " + spokenAmount(c.bankroll) + " dollars to start.  \\pau=700\\" +
               "There are no limits to the bets on this table.  \\pau=800\\" +
               (c.skipMoneyManager ? "The money manager is not activated." : "The money manager is activated.");
    case DealerMessage::placeYourBets: return "Place your bets, \\pau=500\\ then click the Roll Dice button.";
    case DealerMessage::previousSession: return "A previous game session is on record.  \\pau=800\\Click a button.";
    case DealerMessage::bankrollReset:
        return "Your bankroll has been reset to " + spokenAmount(c.bankroll) + " dollars.  \\pau=600\\" +
               "Select a different value if desired.";
    // Returns the caller's text unchanged.
    case DealerMessage::ownText: return text;
    }
    // An id value outside the enumerators falls through to an empty sentence.
    return {};
}

}  // namespace rollwell
