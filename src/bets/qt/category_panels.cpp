/*
 * Builds the ten category panels of the bet menu, each a RowPanel made from a layout of heading,
 * column titles, row captions, cell names, row colour, notes and figures. Most open beside the
 * menu at the shared category top; the proposition, Big 6 and 8 and field panels have tops of
 * their own. The proposition panel's rows are then coloured by kind. ofFamily maps a bet family to
 * its panel, giving null for families that have none, and all() lists the same ten in a fixed
 * order for code that walks every panel.
 */
#include "bets/qt/category_panels.h"

#include "bets/bet_families.h"
#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/row_panel.h"
#include "bets/qt/bet_places.h"
#include "bets/qt/bet_control_names.h"

namespace rollwell {

namespace {

using namespace betNames;

// Row captions shared by the two free odds panels, one for each point number; the buy and lay
// panels share the next list, which has no leading space.
const std::vector<QString> oddsRowTexts{" [ 4 ]     Pays 2 to 1", " [ 5 ]     Pays 3 to 2", " [ 6 ]     Pays 6 to 5",
                                        " [ 8 ]     Pays 6 to 5", " [ 9 ]     Pays 3 to 2", " [ 10 ]   Pays 2 to 1"};
const std::vector<QString> buyRowTexts{"[ 4 ]     Pays 2 to 1", "[ 5 ]     Pays 3 to 2", "[ 6 ]     Pays 6 to 5",
                                       "[ 8 ]     Pays 6 to 5", "[ 9 ]     Pays 3 to 2", "[ 10 ]   Pays 2 to 1"};

// Rows 0 to 3 are the one-roll bets and keep the panel's own row colour; rows 4 to 7 are the
// hardways and rows 8 to 10 the single numbers.
constexpr int propositionRows = 11;
constexpr int firstHardwayRow = 4;
constexpr int firstSingleRow = 8;

// Each panel is created as a child of the given widget and left-aligned with the menu's right
// edge.
RowPanel* build(QWidget* window, const RowPanelLayout& layout, int top) {
    auto* panel = new RowPanel(layout, window);
    panel->move(betPlaces::categoryLeft, top);
    return panel;
}

// The captions given here are the come-out texts; BetPanels changes them to the Come bet once a
// point is on. The note named passComeOddsNote is found by that name to show the edges with odds.
RowPanelLayout passComeLayout() {
    return {passComePanel, passComeHeading, "Pass Line Bet", {"Bet"},
            passComeCaption, false, {"Pass Bet Pays 1 to 1"}, {passComeAmount},
            betColour::lineCaption, {{"", passComeOddsNote}},
            {}, {}, {}, passComeEdge, {}};
}

RowPanelLayout dontPassComeLayout() {
    return {dontPassComePanel, dontPassComeHeading, "Don't Pass Bet", {"Bet"},
            dontPassComeCaption, false, {"Don't Pass Pays 1 to 1"}, {dontPassComeAmount},
            betColour::lineCaption, {{"", dontPassComeOddsNote}},
            {}, {}, {}, dontPassComeEdge, {}};
}

// The second note carries a name, so BetPanels can find it and show it only while no line bet
// exists to take odds.
RowPanelLayout rightOddsLayout() {
    return {rightOddsPanel, rightOddsHeading, "Free Odds", {"Pass/Come", "Bet"},
            rightOddsCaptions, true, oddsRowTexts, {rightOddsLineBets, rightOddsBets},
            betColour::oddsRow,
            {{"All Free Odds Bets are adjusted for even dollar payoffs  "},
             {"No Pass or Come line bets to base Free Odds On!", noLineBetNote}},
            {}, {}, {}, rightOddsEdge, {}, 1};
}

// Three columns, Don't Pass/Come, Bet and to Win, matching the three columns showModel fills.
RowPanelLayout layOddsLayout() {
    return {layOddsPanel, layOddsHeading, "Free Lay Odds", {"Don't Pass/Come", "Bet", "to   Win"},
            layOddsCaptions, true, oddsRowTexts, {layOddsDontBets, layOddsBets, layOddsWins},
            betColour::oddsRow,
            {{"All Free Lay Odds Bets are adjusted for even dollar payoffs  "},
             {"No don't pass or don't come bet to base free odds on!", noDontBetNote}},
            {}, {}, {}, layOddsEdge, {}, 1};
}

// The only panel here besides the proposition and Big 6 and 8 panels that names a true odds label,
// which pointing at a row fills.
RowPanelLayout placeLayout() {
    return {placePanel, placeHeading, "Place Bets", {"Bet"},
            placeCaptions, true,
            {"[ 4 ]    Pays 9 to 5", "[ 5 ]    Pays 7 to 5", "[ 6 ]    Pays 7 to 6", "[ 8 ]    Pays 7 to 6",
             "[ 9 ]    Pays 7 to 5", "[ 10 ]  Pays 9 to 5"},
            {placeAmounts}, betColour::placeRow, {"All Place Bets are adjusted for even dollar payoffs  "},
            "True Odds", placeTrueOdds, {}, placeEdge, {}};
}

RowPanelLayout buyLayout() {
    return {buyPanel, buyHeading, "Buy Bets", {"Bet", "Commission"},
            buyCaptions, true, buyRowTexts, {buyAmounts, buyCommissions}, betColour::buyRow,
            {"Minimum Bet is $20 and a 5% commission (rounded to the nearest dollar) is charged."},
            {}, {}, {}, buyEdge, {}};
}

// Its three columns are Bet, to Win and Commission; only the first two open the lay panel when
// clicked.
RowPanelLayout layLayout() {
    return {layPanel, layHeading, "Lay (No Bet)", {"Bet", "to   Win", "Commission"},
            layCaptions, true, buyRowTexts, {layAmounts, layWins, layCommissions},
            betColour::buyRow,
            {"You must lay the correct odds for at least a $20 win +  a 5% commision.  Example 4, lay $40 to win $20 + $1 commission."},
            {}, {}, {}, layEdge, {}};
}

// Row 3 is the horn, beside which BetPanels stands its horn note.
RowPanelLayout propositionLayout() {
    return {propositionPanel, propositionHeading, "Proposition Bets", {"Bet"},
            propositionCaptions, true,
            {"Any 7          Pays 4 to 1", "Any Craps   Pays 7 to 1", "Yo (11)      Pays 15 to 1",
             "Horn       Payout Varies", "Hard 4       Pays   7 to 1", "Hard 6       Pays   9 to 1",
             "Hard 8       Pays   9 to 1", "Hard 10     Pays   7 to 1", "Two Aces   Pays 30 to 1",
             "Three (2-1)  Pays 15 to 1", "Twelve       Pays 30 to 1"},
            {propositionAmounts}, betColour::propositionOneRoll, {},
            "  True Odds", propositionTrueOdds, {}, propositionEdge, {}};
}

RowPanelLayout bigSixEightLayout() {
    return {bigSixEightPanel, bigSixEightHeading, "Big 6 | 8", {"Bet"},
            bigSixEightCaptions, true, {"Big 6        Pays 1 to 1", "Big 8        Pays 1 to 1"},
            {bigSixEightAmounts}, betColour::lineCaption, {},
            " True Odds", bigSixEightTrueOdds, {}, bigSixEightEdge, {}};
}

RowPanelLayout fieldLayout() {
    return {fieldPanel, fieldHeading, "Field Bet", {"Bet"},
            fieldCaption, false, {"Field     Payoff below"}, {fieldAmount}, betColour::lineCaption,
            {"The 2 and 12 are paid at 2 to1 all other field numbers at 1 to 1"},
            {}, {}, {}, fieldEdge, {}};
}

// Row 4 to 7 take the hardway colour and 8 to 10 the single-number colour; showNormalColours then
// paints every row in its own colour.
void colourPropositionRows(RowPanel& panel) {
    for (int r = firstHardwayRow; r < propositionRows; ++r)
        panel.setRowColour(r, r < firstSingleRow ? betColour::propositionHardway : betColour::propositionSingle);
    panel.showNormalColours();
}

}  // namespace

// The proposition panel starts at the top of the window, and the Big 6 and 8 and field panels
// start at 125 and 147; all others start at 63. Siblings made later stand above earlier ones until
// one is raised.
CategoryPanels buildCategoryPanels(QWidget* window) {
    const int g = betPlaces::categoryTop;
    CategoryPanels panels;
    panels.passCome = build(window, passComeLayout(), g);
    panels.rightOdds = build(window, rightOddsLayout(), g);
    panels.place = build(window, placeLayout(), g);
    panels.buy = build(window, buyLayout(), g);
    panels.proposition = build(window, propositionLayout(), 0);
    panels.bigSixEight = build(window, bigSixEightLayout(), 125);
    panels.field = build(window, fieldLayout(), 147);
    panels.dontPassCome = build(window, dontPassComeLayout(), g);
    panels.layOdds = build(window, layOddsLayout(), g);
    panels.lay = build(window, layLayout(), g);
    colourPropositionRows(*panels.proposition);
    return panels;
}

// Free odds on the don't bets maps to the lay odds panel and the lay (no) family to the lay panel;
// any other family gives null.
RowPanel* CategoryPanels::ofFamily(Family f) const {
    switch (f) {
        case Family::passCome: return passCome;
        case Family::rightOdds: return rightOdds;
        case Family::place: return place;
        case Family::buy: return buy;
        case Family::proposition: return proposition;
        case Family::bigSixEight: return bigSixEight;
        case Family::field: return field;
        case Family::dontPassCome: return dontPassCome;
        case Family::freeOddsOnNo: return layOdds;
        case Family::layNo: return lay;
        default: return nullptr;
    }
}

// The same ten panels in creation order; openPanel returns the first visible one in this order.
std::array<RowPanel*, 10> CategoryPanels::all() const {
    return {passCome, rightOdds, place, buy, proposition, bigSixEight, field, dontPassCome, layOdds, lay};
}

}  // namespace rollwell
