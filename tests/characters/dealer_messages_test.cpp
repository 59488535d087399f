#include "characters/dealer_messages.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(DealerMessages, StockMessagesReadTheTable) {
    DealerMessageContext context;
    context.bankroll = Money::dollars(300);
    EXPECT_EQ(dealerMessage(DealerMessage::enterName, "", context), "Enter your name into the flashing blue box.  \\pau= 900\\ Click OK when done.");
    // With names on the list, the request also offers choosing one.
    context.namesOnList = true;
    EXPECT_EQ(dealerMessage(DealerMessage::enterName, "", context),
              "Enter your name into the flashing blue box, \\pau=500\\ or select a name from the list.  \\pau= 900\\ "
              "Click OK when done.");
    // The bankroll is read from the context and shown in whole dollars after two spaces.
    EXPECT_EQ(dealerMessage(DealerMessage::bankrollToStart, "", context),
              "Your bankroll is  300 dollars to start.  \\pau=700\\There are no limits to the bets on this table.  "
              "\\pau=800\\The money manager is activated.");
    // Skipping the money manager makes the closing sentence say it is not activated.
    context.skipMoneyManager = true;
    EXPECT_NE(dealerMessage(DealerMessage::bankrollToStart, "", context).find("The money manager is not activated."), std::string::npos);
    EXPECT_EQ(dealerMessage(DealerMessage::bankrollReset, "", context),
              "Your bankroll has been reset to  300 dollars.  \\pau=600\\Select a different value if desired.");
    EXPECT_EQ(dealerMessage(DealerMessage::ownText, "Seven.", context), "Seven.");
    // 0, 7, 98 and 100 are cast to DealerMessage but name no stock message, so they give the empty
    // string.
    for (int unknown : {0, 7, 98, 100}) EXPECT_EQ(dealerMessage(static_cast<DealerMessage>(unknown), "text", context), "") << unknown;
}

}  // namespace
}  // namespace rollwell
