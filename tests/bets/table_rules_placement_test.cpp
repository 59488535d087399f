// The choices of TableRules that placement reads: the commission's rate and
// the largest game odds.
#include <functional>
#include <string>
#include <string_view>

#include "bets/game_odds.h"
#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

// One table rule: flip changes it in table.rules, place puts a bet down and returns the text the
// rule shapes, and the two strings are what place returns before and after the flip.
struct RuleCase {
    std::string_view choice;
    std::function<void(TableRules&)> flip;
    std::function<std::string()> place; // puts a bet down, tells what the rule shaped
    std::string onThisTable;
    std::string flipped;
};

class TableRulesPlacementTest : public BetsTest {};

TEST_F(TableRulesPlacementTest, EachChoiceIsReadByPlacement) {
    const RuleCase cases[] = {
        {"a buy bet's commission at 10%", [](TableRules& r) { r.commissionPercent = 10; },
         [&] {
             // A $20 buy shows $1.00 due on the seated rules; a 10% rate and a $2 least commission
             // each make it $2.00.
             placeAmount(Family::buy, 0, 20);
             return table.cells.buyCommissionDue[0].text();
         },
         "$ 1.00", "$ 2.00"},
        {"a lay win's commission at 10%", [](TableRules& r) { r.commissionPercent = 10; },
         [&] {
             // A lay win of $20 on row 0 likewise shows $1.00 due on the seated rules and $2.00 at
             // 10%.
             openLayPanel(table, panel, 0, false);
             chooseLayWin(panel, 20);
             setWinAmount(table, panel);
             return table.cells.layCommissionDue[0].text();
         },
         "$ 1.00", "$ 2.00"},
        {"odds of twice the line bet where only once is allowed",
         [](TableRules& r) { r.largestOdds = OddsMultiple::x1; },
         [&] { return std::string(chooseGameOdds(table, panel, "2x") ? "taken" : "refused"); }, "taken",
         "refused"},
        {"a buy bet's least commission of $2", [](TableRules& r) { r.minimumCommission = 2; },
         [&] {
             placeAmount(Family::buy, 0, 20);
             return table.cells.buyCommissionDue[0].text();
         },
         "$ 1.00", "$ 2.00"},
    };
    for (const RuleCase& c : cases) {
        // Each case runs first on the seated rules and then flipped. The unflipped run of a later
        // case expects the seated rules again, so seatHuman must restore what the earlier flip
        // changed.
        for (bool flipped : {false, true}) {
            seatHuman(0);
            if (flipped) c.flip(table.rules);
            EXPECT_EQ(c.place(), flipped ? c.flipped : c.onThisTable) << c.choice << (flipped ? ", flipped" : "");
        }
    }
}

}  // namespace
}  // namespace rollwell
