#include "characters/dealer_messages.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(DealerMessages, StockMessagesReadTheTable) {
    DealerMessageContext context;
    context.bankroll = Money::dollars(300);
    EXPECT_EQ(dealerMessage(1, "", context), "Enter your name into the flashing blue box.  \\pau= 900\\ Click OK when done.");
    context.namesOnList = true;
    EXPECT_EQ(dealerMessage(1, "", context),
              "Enter your name into the flashing blue box, \\pau=500\\ or select a name from the list.  \\pau= 900\\ "
              "Click OK when done.");
    EXPECT_EQ(dealerMessage(3, "", context),
              "Your bankroll is  300 dollars to start.  \\pau=700\\There are no limits to the bets on this table.  "
              "\\pau=800\\The money manager is activated.");
    context.skipMoneyManager = true;
    EXPECT_NE(dealerMessage(3, "", context).find("The money manager is not activated."), std::string::npos);
    EXPECT_EQ(dealerMessage(6, "", context),
              "Your bankroll has been reset to  300 dollars.  \\pau=600\\Select a different value if desired.");
    EXPECT_EQ(dealerMessage(99, "Seven.", context), "Seven.");
    for (int unknown : {0, 7, 98, 100}) EXPECT_EQ(dealerMessage(unknown, "text", context), "") << unknown;
}

}  // namespace
}  // namespace rollwell
