#include "bets/qt/category_panels.h"

#include "bets/bet_families.h"
#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/row_panel.h"
#include "bets/qt/bet_places.h"

namespace rollwell {

namespace {

const std::vector<QString> oddsRowTexts{" [ 4 ]     Pays 2 to 1", " [ 5 ]     Pays 3 to 2", " [ 6 ]     Pays 6 to 5",
                                        " [ 8 ]     Pays 6 to 5", " [ 9 ]     Pays 3 to 2", " [ 10 ]   Pays 2 to 1"};
const std::vector<QString> buyRowTexts{"[ 4 ]     Pays 2 to 1", "[ 5 ]     Pays 3 to 2", "[ 6 ]     Pays 6 to 5",
                                       "[ 8 ]     Pays 6 to 5", "[ 9 ]     Pays 3 to 2", "[ 10 ]   Pays 2 to 1"};

constexpr int propositionRows = 11;
constexpr int firstHardwayRow = 4;
constexpr int firstSingleRow = 8;

RowPanel* build(QWidget* window, const RowPanelLayout& layout, int top) {
    auto* panel = new RowPanel(layout, window);
    panel->move(betPlaces::categoryLeft, top);
    return panel;
}

RowPanelLayout passComeLayout() {
    return {{"ssp_passComeLine"}, {"fxl_passComeLineHeader", 0}, "Pass Line Bet", {"Bet"},
            "fxl_PassComeBetCaption", false, {"Pass Bet Pays 1 to 1"}, {"fx_passComeBetAmount"},
            betColour::lineCaption, {"Free Odds Bets on the number reduces house vigorish to 0.8%"},
            {}, {}, {}, {"fxl_RfreeOddsHouseVig", 0}, "1.41%"};
}

RowPanelLayout dontPassComeLayout() {
    return {{"ssp_dontPassCome"}, {"fxl_dontPassComeLineHeader", 2}, "Don't Pass Bet", {"Bet"},
            "fxl_dontPassCome", false, {"Don't Pass Pays 1 to 1"}, {"fxl_dontPassComeAmount"},
            betColour::lineCaption, {"Free Odds (Lay) on the number reduces house vigorish to 0.8%"},
            {}, {}, {}, {"fxl_RfreeOddsHouseVig", 4}, "1.41%"};
}

RowPanelLayout rightOddsLayout() {
    return {{"ssp_rightFreeOdds"}, {"fxl_rightFreeOddsHeader"}, "Free Odds", {"Pass/Come", "Bet"},
            "fxl_freeOdds", true, oddsRowTexts, {"fxl_pass_come", "fxl_RFreeOddsBet"},
            betColour::oddsRow,
            {{"All Free Odds Bets are adjusted for even dollar payoffs  "},
             {"No Pass or Come line bets to base Free Odds On!", {"lbl_noPassComeBet"}}},
            {}, {}, {}, {"fxl_RfreeOddsHouseVig", 1}, "0.0%", 1};
}

RowPanelLayout layOddsLayout() {
    return {{"ssp_freeLayOdds"}, {"fxl_freeLayOddsHeader"}, "Free Lay Odds", {"Don't Pass/Come", "Bet", "to   Win"},
            "fxl_freeLayOdds", true, oddsRowTexts, {"fxl_dontPass_Come", "fxl_freeLayOddsBet", "fxl_freeLayOddsWin"},
            betColour::oddsRow,
            {{"All Free Lay Odds Bets are adjusted for even dollar payoffs  "},
             {"No don't pass or don't come bet to base free odds on!", {"lbl_dontNoPassComeBet"}}},
            {}, {}, {}, {"fxl_RfreeOddsHouseVig", 5}, "0.0%", 1};
}

RowPanelLayout placeLayout() {
    return {{"ssp_placeBets", 0}, {"fxl_placeBetsHeader"}, "Place Bets", {"Bet"},
            "fxl_placeBet", true,
            {"[ 4 ]    Pays 9 to 5", "[ 5 ]    Pays 7 to 5", "[ 6 ]    Pays 7 to 6", "[ 8 ]    Pays 7 to 6",
             "[ 9 ]    Pays 7 to 5", "[ 10 ]  Pays 9 to 5"},
            {"fxl_placeBetAmount"}, betColour::placeRow, {"All Place Bets are adjusted for even dollar payoffs  "},
            "True Odds", {"fxl_placeBetsTrueOdds", 1}, {}, {"fxl_placeHouseVig", 1}, {}};
}

RowPanelLayout buyLayout() {
    return {{"ssp_buy"}, {"fxl_buyHeader"}, "Buy Bets", {"Bet", "Commission"},
            "fxl_buyBet", true, buyRowTexts, {"fxl_buyBetAmount", "fxl_buyBetCommission"}, betColour::buyRow,
            {"Minimum Bet is $20 and a 5% commission (rounded to the nearest dollar) is charged."},
            {}, {}, {}, {"fxl_buyHouseVig", 1}, {}};
}

RowPanelLayout layLayout() {
    return {{"ssp_wrongPlaceOdds"}, {"fxl_layHeader"}, "Lay (No Bet)", {"Bet", "to   Win", "Commission"},
            "fxl_layBet", true, buyRowTexts, {"fxl_layBetAmount", "fxl_layWinAmount", "fxl_layBetCommission"},
            betColour::buyRow,
            {"You must lay the correct odds for at least a $20 win +  a 5% commision.  Example 4, lay $40 to win $20 + $1 commission."},
            {}, {}, {}, {"fxl_buyHouseVig", 3}, {}};
}

RowPanelLayout propositionLayout() {
    return {{"ssp_propositonBets"}, {"fxl_propositionHeader"}, "Proposition Bets", {"Bet"},
            "fxl_propBet", true,
            {"Any 7          Pays 4 to 1", "Any Craps   Pays 7 to 1", "Yo (11)      Pays 15 to 1",
             "Horn       Payout Varies", "Hard 4       Pays   7 to 1", "Hard 6       Pays   9 to 1",
             "Hard 8       Pays   9 to 1", "Hard 10     Pays   7 to 1", "Two Aces   Pays 30 to 1",
             "Three (2-1)  Pays 15 to 1", "Twelve       Pays 30 to 1"},
            {"fxl_propBetAmnt"}, betColour::propositionOneRoll, {},
            "  True Odds", {"fxl_propBetTrueOdds", 1}, {}, {"fxl_houseVig", 1}, {}};
}

RowPanelLayout bigSixEightLayout() {
    return {{"ssp_big6_8"}, {"fxl_big6_8Header"}, "Big 6 | 8", {"Bet"},
            "fxl_big6_8Caption", true, {"Big 6        Pays 1 to 1", "Big 8        Pays 1 to 1"},
            {"fxl_big6_8BetAmount"}, betColour::lineCaption, {},
            " True Odds", {"fxl_big6_8TrueOdds"}, "6 - 5", {"fxl_RfreeOddsHouseVig", 2}, "9.09%"};
}

RowPanelLayout fieldLayout() {
    return {{"ssp_field"}, {"fxl_fieldHeader"}, "Field Bet", {"Bet"},
            "fxlfieldType", false, {"Field     Payoff below"}, {"fxl_fieldBetAmount"}, betColour::lineCaption,
            {"The 2 and 12 are paid at 2 to1 all other field numbers at 1 to 1"},
            {}, {}, {}, {"fxl_RfreeOddsHouseVig", 3}, "5.55%"};
}

void colourPropositionRows(RowPanel& panel) {
    for (int r = firstHardwayRow; r < propositionRows; ++r)
        panel.setRowColour(r, r < firstSingleRow ? betColour::propositionHardway : betColour::propositionSingle);
    panel.showNormalColours();
}

}  // namespace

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

RowPanel* CategoryPanels::ofFamily(int f) const {
    switch (f) {
        case family::passCome: return passCome;
        case family::rightOdds: return rightOdds;
        case family::place: return place;
        case family::buy: return buy;
        case family::proposition: return proposition;
        case family::bigSixEight: return bigSixEight;
        case family::field: return field;
        case family::dontPassCome: return dontPassCome;
        case family::freeOddsOnNo: return layOdds;
        case family::layNo: return lay;
        default: return nullptr;
    }
}

std::array<RowPanel*, 10> CategoryPanels::all() const {
    return {passCome, rightOdds, place, buy, proposition, bigSixEight, field, dontPassCome, layOdds, lay};
}

}  // namespace rollwell
