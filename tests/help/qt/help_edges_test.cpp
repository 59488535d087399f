// Every house edge the manual states is the one the bet panels tell on
// this table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bets/bet_families.h"
#include "bets/bet_info.h"
#include "edges/table_edges.h"
#include "engine/table_rules.h"
#include "help/qt/help_folder.h"

namespace rollwell {
namespace {

using testing::helpElementText;

// Reads each house edge from the help page by element id and compares it with the text the bet
// panels build for the rollwellTable rules.
TEST(HelpEdges, AreThePanels) {
    const TableRules table = rollwellTable();
    struct Case {
        const char* id;
        std::string told;
    };
    // The pass-odds and free-odds ids read the same betInfo values, so both wordings on the page
    // must give one figure. linePanelInfo's first flag picks pass or don't pass, and its second
    // picks the line bet or come.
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

// The Casino table page's edges are the casino table's exact ones, to three places.
TEST(HelpEdges, TheCasinoPageTellsTheCasinoTablesEdges) {
    struct Case {
        const char* id;
        BetGroup group;
    };
    const Case cases[] = {
        {"casino-edge-pass", {BetKind::pass}},       {"casino-edge-dont-pass", {BetKind::dontPass}},
        {"casino-edge-place-6", {BetKind::place6}},  {"casino-edge-place-5", {BetKind::place5}},
        {"casino-edge-place-4", {BetKind::place4}},  {"casino-edge-buy-4", {BetKind::buy4}},
        {"casino-edge-buy-5", {BetKind::buy5}},      {"casino-edge-buy-6", {BetKind::buy6}},
        {"casino-edge-lay-4", {BetKind::lay4}},      {"casino-edge-lay-5", {BetKind::lay5}},
        {"casino-edge-lay-6", {BetKind::lay6}},      {"casino-edge-field", {BetKind::field}},
        {"casino-edge-big-6", {BetKind::big6}},      {"casino-edge-hard-6", {BetKind::hard6}},
        {"casino-edge-hard-4", {BetKind::hard4}},    {"casino-edge-any-seven", {BetKind::any7}},
        {"casino-edge-any-craps", {BetKind::anyCraps}}, {"casino-edge-two", {BetKind::two}},
        {"casino-edge-three", {BetKind::three}},     {"casino-edge-horn", {BetKind::horn}},
    };
    for (const Case& c : cases) {
        // Sixteen bytes hold a figure well beyond "100.000%" together with the terminating null
        // snprintf writes.
        char told[16];
        // The edge becomes a percentage with three decimals and a percent sign, so 0.0125 would
        // read "1.250%". The casino table is taken with OddsMultiple::x345.
        std::snprintf(told, sizeof told, "%.3f%%", tableEdge(casinoTable(), OddsMultiple::x345, c.group).toDouble() * 100);
        // The match is exact, so the page must round each figure the same way %.3f does.
        EXPECT_EQ(helpElementText("casino_table.html", c.id).toStdString(), std::string(told)) << c.id;
    }
}

}  // namespace
}  // namespace rollwell
