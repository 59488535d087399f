// Every house edge the manual states is the one the bet panels tell on
// this table.
#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_info.h"
#include "engine/table_rules.h"
#include "help/qt/help_folder.h"

namespace rollwell {
namespace {

using testing::helpElementText;

TEST(HelpEdges, AreThePanels) {
    const TableRules table = rollwellTable();
    struct Case {
        const char* id;
        std::string told;
    };
    const Case cases[] = {
        {"edge-pass", linePanelInfo(true, true, OddsMultiple::x1, table).houseEdge},
        {"edge-come", linePanelInfo(true, false, OddsMultiple::x1, table).houseEdge},
        {"edge-dont-pass", linePanelInfo(false, true, OddsMultiple::x1, table).houseEdge},
        {"edge-pass-odds-1", betInfo(Family::rightOdds, 0, OddsMultiple::x1, table).houseEdge},
        {"edge-pass-odds-2", betInfo(Family::rightOdds, 0, OddsMultiple::x2, table).houseEdge},
        {"edge-free-odds-1", betInfo(Family::rightOdds, 0, OddsMultiple::x1, table).houseEdge},
        {"edge-free-odds-2", betInfo(Family::rightOdds, 0, OddsMultiple::x2, table).houseEdge},
        {"edge-lay-odds-1", betInfo(Family::freeOddsOnNo, 0, OddsMultiple::x1, table).houseEdge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpElementText("line_bets.html", c.id).toStdString(), c.told) << c.id;
}

}  // namespace
}  // namespace rollwell
