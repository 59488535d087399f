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
             placeAmount(Family::buy, 0, 20);
             return table.cells.buyCommissionDue[0].text();
         },
         "$ 1.00", "$ 2.00"},
        {"a lay win's commission at 10%", [](TableRules& r) { r.commissionPercent = 10; },
         [&] {
             openLayPanel(table, panel, 0, false);
             chooseLayWin(panel, 20);
             setWinAmount(table, panel);
             return table.cells.layCommissionDue[0].text();
         },
         "$ 1.00", "$ 2.00"},
        {"odds of twice the line bet where only once is allowed",
         [](TableRules& r) { r.largestOddsMultiple = 1; },
         [&] { return std::string(chooseGameOdds(table, panel, "2x") ? "taken" : "refused"); }, "taken",
         "refused"},
        {"lay odds at the game odds, held to once the don't bet",
         [](TableRules& r) { r.largestLayOddsMultiple = 1; },
         [&] {
             rollTotal(5);
             travelled(travelledDont(0)) = Money::dollars(10);
             panel.oddsMultiple = 2;
             showLayOddsRows(table, panel);
             return table.cells.freeLayOddsWin[0].text();
         },
         "$ 20.00", "$ 10.00"},
    };
    for (const RuleCase& c : cases) {
        for (bool flipped : {false, true}) {
            seatHuman(0);
            if (flipped) c.flip(table.rules);
            EXPECT_EQ(c.place(), flipped ? c.flipped : c.onThisTable) << c.choice << (flipped ? ", flipped" : "");
        }
    }
}

}  // namespace
}  // namespace rollwell
