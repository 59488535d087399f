// The window shows the rule layer's model exactly as it is written.
#include <gtest/gtest.h>

#include "engine/table_state.h"
#include "money/money_labels.h"
#include "table/qt/main_window.h"
#include "table/qt/main_window_fixture.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

// Shortcuts that read a label's text or background, or fetch a text box, by object name.
class ModelShownTest : public testing::MainWindowTest {
protected:
    QString labelText(const QString& name) { return control<TextLabel>(name).text(); }
    QColor labelColour(const QString& name) { return control<TextLabel>(name).backgroundColour(); }
    TextBox& box(const QString& name) { return control<TextBox>(name); }
};

TEST_F(ModelShownTest, TheStatisticsShowTheirCellsAsWritten) {
    // Eight cells, among them an empty one, a negative amount and one padded with spaces; each
    // value label must show its cell's text unchanged.
    table->cells.statsInfo = {"Seven", "", "7", "$0", "$300", "$-12.5", "$20", " Out "};
    window.showTable(*table);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(labelText(gameName(tableNames::statisticsValues, i)),
                  QString::fromStdString(table->cells.statsInfo[static_cast<std::size_t>(i)].text()))
            << i;
}

TEST_F(ModelShownTest, TheMoneyOnTheTableAndTheStatusLinesFollowTheModel) {
    table->cells.moneyOnTableCell = "$22.00";
    // Only the first status line is set here; the box joins all lines, each followed by a blank
    // line, so the other three appear as the record starts with them.
    table->statusLines[0] = statusText::placeOffComeOut;
    window.showTable(*table);
    EXPECT_EQ(labelText(tableNames::moneyOnTable), "$22.00");
    EXPECT_EQ(box(tableNames::statusLines).text(),
              "Place Bets Off on come out\n\nFree Odds Are On\n\n"
              "The \"No\" Bets Do Not Play On The Come Out Roll\n\nBuy Bets Are On\n\n");
}

TEST_F(ModelShownTest, TheResultsOfTheHumansSeatShowWhereTheTableSignStands) {
    // The human sits in seat 4, so the Big Six line written for seat 4 is listed and the Field
    // line written for seat 1 is not; with no loser line the losers box shows its fallback
    // sentence.
    table->humanSeat = 4;
    writeWinLine(table->winLines.write(slot::big6, 4), "Big Six -- $", Money::dollars(5), Money::dollars(5));
    writeWinLine(table->winLines.write(slot::field, 1), "Field Bet ----- $", Money::dollars(5), Money::dollars(5));
    window.smallTableSign().setPicture(QPixmap(240, 52));
    window.placeSmallTableSign();

    window.showResults(*table);

    EXPECT_EQ(box(tableNames::winners).text(), "Big Six -- $5.00 (Bet - $5.00)\n");
    EXPECT_EQ(box(tableNames::losers).text(), "No losers this roll.");
    const QRect results = placeOf(tableNames::results);
    EXPECT_TRUE(control(tableNames::results).isVisible());
    // The results panel takes the sign's spot: top 63 under the money row, middle at 512; the sign
    // is hidden while results show.
    EXPECT_EQ(results.top(), 63);
    EXPECT_EQ(results.left() + results.width() / 2, 512);
    EXPECT_FALSE(window.smallTableSign().isVisible());
}

TEST_F(ModelShownTest, TheResultsListsAreLightOnDark) {
    struct List {
        const char* name;
        // Points at the QColor channel that must be the strongest in both text and background:
        // green for winners, red for losers.
        int (QColor::*own)() const;
    };
    for (const List list : {List{tableNames::winners, &QColor::green}, List{tableNames::losers, &QColor::red}}) {
        const QColor text = box(list.name).textColour();
        const QColor ground = box(list.name).backgroundColour();
        EXPECT_GT(text.lightness(), 160) << list.name;
        EXPECT_LT(ground.lightness(), 60) << list.name;
        // Through the member pointer, the named channel must equal the largest of the three, so
        // winners read as green and losers as red.
        EXPECT_EQ(std::max({text.red(), text.green(), text.blue()}), (text.*list.own)()) << list.name;
        EXPECT_EQ(std::max({ground.red(), ground.green(), ground.blue()}), (ground.*list.own)()) << list.name;
    }
    EXPECT_EQ(box(tableNames::winners).backgroundColour(), QColor(0, 64, 0));
}

TEST_F(ModelShownTest, ThePurseAndTheMoneyDisplayShowTheMoneyLabels) {
    MoneyLabels labels;
    labels.purse = "Your Purse $0";
    labels.session = "Session 1";
    labels.won = "Won  0";
    labels.lost = "Lost 0";
    labels.gameResult = "- $ 25.00";
    labels.winGoalColour = labelColour::silver;
    labels.lossLimitColour = labelColour::red;
    labels.winGoalFigure = "$150";
    labels.lossLimitFigure = "$225";

    window.showMoney(labels);

    const std::pair<QString, const char*> texts[] = {
        {tableNames::purse, "Your Purse $0"},          {tableNames::sessions, "Session 1"},
        {gameName(tableNames::winLoss, 0), "Won  0"},  {gameName(tableNames::winLoss, 1), "Lost 0"},
        {tableNames::gameResult, "- $ 25.00"},         {gameName(tableNames::goalFigures, 0), "$150"},
        {gameName(tableNames::goalFigures, 1), "$225"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(labelText(name), text) << name.toStdString();
    // Silver shows as (192, 192, 192) and red as (255, 0, 0) behind the goal captions.
    EXPECT_EQ(labelColour(gameName(tableNames::goalCaptions, 0)), QColor(192, 192, 192));
    EXPECT_EQ(labelColour(gameName(tableNames::goalCaptions, 1)), QColor(255, 0, 0));
}

}  // namespace
}  // namespace rollwell
