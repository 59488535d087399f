// Every payoff the manual states is the one the bet panels show and the one
// the table pays.
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include "bets/qt/bet_control_names.h"
#include "bets/qt/category_panels.h"
#include "engine/bet_slots.h"
#include "engine/line_bets.h"
#include "engine/one_roll_bets.h"
#include "engine/payoffs.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "help/qt/help_folder.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {
namespace {

using testing::helpElementText;

// "Pays 9 to 5" out of a panel's row text, however it is spaced.
QString paysPart(const QString& rowText) {
    // The pattern allows any run of whitespace between the words, and its two captures are the two
    // amounts; for example "Pays  9 to\n5" captures 9 and 5.
    const QRegularExpressionMatch pays =
        QRegularExpression(QStringLiteral("Pays\\s+(\\d+)\\s+to\\s+(\\d+)")).match(rowText);
    // Rebuilds the phrase with single spaces so it can equal paysText and the manual's text. A row
    // with no such phrase gives an empty string, which fails the comparison.
    return pays.hasMatch() ? QStringLiteral("Pays %1 to %2").arg(pays.captured(1), pays.captured(2)) : QString();
}

// The chained arg calls put times in %1 and per in %2, so paysText(7, 6) gives "Pays 7 to 6".
QString paysText(int times, int per) { return QStringLiteral("Pays %1 to %2").arg(times).arg(per); }

class HelpPayoffs : public ::testing::Test {
protected:
    QWidget window;
    // The panels are built as children of window, so panelRow's findChild reaches every row.
    // window is declared first, so it already exists when this initializer runs.
    CategoryPanels panels = buildCategoryPanels(&window);

    QString panelRow(const QString& name) {
        const auto* row = window.findChild<TextLabel*>(name);
        // A missing row yields a "<no name>" marker rather than an empty string, so the failed
        // comparison names the control that was not found.
        return row != nullptr ? row->text() : QStringLiteral("<no %1>").arg(name);
    }
};

// One family of number bets: the manual page and element ids that state its payoffs, the panel
// rows that show them, and the odds table the engine pays from.
struct NumberBetCase {
    const char* page;
    const char* helpIdStem;  // + the number
    const char* panelRows;   // the row captions, by the number's index
    // A six-entry table read with the same index as boxNumbers and the panel captions.
    const std::array<Ratio, 6>* odds;
};

TEST_F(HelpPayoffs, PlaceBuyAndFreeOddsOnEveryNumber) {
    const NumberBetCase bets[] = {
        {"number_bets.html", "pay-place-", betNames::placeCaptions, &placeOdds},
        {"number_bets.html", "pay-buy-", betNames::buyCaptions, &trueOdds},
        {"line_bets.html", "pay-odds-", betNames::rightOddsCaptions, &trueOdds},
    };
    for (const NumberBetCase& bet : bets) {
        for (int i = 0; i < 6; ++i) {
            // The element id is the stem followed by the box number at index i.
            const QString help = helpElementText(bet.page, bet.helpIdStem + QString::number(boxNumbers[i]));
            SCOPED_TRACE(qPrintable(bet.helpIdStem + QString::number(boxNumbers[i])));
            const Ratio ratio = (*bet.odds)[i];
            // Ties the manual to the engine's own ratio. The next check ties the panel row to the
            // manual, so all three must agree.
            EXPECT_EQ(help, paysText(ratio.times, ratio.per));
            EXPECT_EQ(paysPart(panelRow(gameName(bet.panelRows, i))), help);
        }
    }
}

// One seat at a fresh table with the given dice: what a $10 bet on `slot` wins.
Money winOf(int slot, int die1, int die2, void (*settle)(TableState&, int), int rollsSinceLastPoint = 1) {
    // A fresh table initialised from a fixed seed, so every call starts from the same state.
    TableState table;
    SeededRandom random(1);
    initTableState(table, random);
    takeSeat(table, 0);
    // Defaults to 1. The don't come case passes 3 so that it settles a roll after the come-out.
    table.rollsSinceLastPoint = rollsSinceLastPoint;
    table.dice = {0, die1, die2};
    // Only the human seat bets, and always $10, so the amount won divided by 10 is the payoff per
    // dollar.
    table.human().bets[slot] = Money::dollars(10);
    settle(table, table.humanSeat);
    // Reads the human's row at the current roll index, which is where the win from settle is read
    // back.
    return table.human().rows[table.rollIndex()].won;
}

struct OneRollCase {
    const char* page;
    const char* helpId;
    QString panelRow;  // empty: the panel states this payoff in other words
    int slot;
    int die1;
    int die2;
    void (*settle)(TableState&, int);
};

TEST_F(HelpPayoffs, EveryOneRollAndLineBet) {
    using namespace betNames;
    // Maps a proposition row index to its caption name. Row 3 is not among the rows used below.
    const auto prop = [](int row) { return gameName(propositionCaptions, row); };
    const OneRollCase bets[] = {
        {"one_roll_bets.html", "pay-any-seven", prop(0), slot::anySeven, 3, 4, settlePropositions},
        {"one_roll_bets.html", "pay-any-craps", prop(1), slot::anyCraps, 1, 2, settlePropositions},
        {"one_roll_bets.html", "pay-yo", prop(2), slot::yo, 5, 6, settlePropositions},
        {"one_roll_bets.html", "pay-hard-4", prop(4), slot::hard4, 2, 2, settlePropositions},
        {"one_roll_bets.html", "pay-hard-6", prop(5), slot::hard6, 3, 3, settlePropositions},
        {"one_roll_bets.html", "pay-hard-8", prop(6), slot::hard8, 4, 4, settlePropositions},
        {"one_roll_bets.html", "pay-hard-10", prop(7), slot::hard10, 5, 5, settlePropositions},
        {"one_roll_bets.html", "pay-two", prop(8), slot::two, 1, 1, settlePropositions},
        {"one_roll_bets.html", "pay-three", prop(9), slot::three, 1, 2, settlePropositions},
        {"one_roll_bets.html", "pay-twelve", prop(10), slot::twelve, 6, 6, settlePropositions},
        {"one_roll_bets.html", "pay-big-6", gameName(bigSixEightCaptions, 0), slot::big6, 2, 4, settleBigSixEight},
        {"one_roll_bets.html", "pay-big-8", gameName(bigSixEightCaptions, 1), slot::big8, 5, 3, settleBigSixEight},
        {"one_roll_bets.html", "pay-field", "", slot::field, 4, 5, settleField},
        {"one_roll_bets.html", "pay-field-2-12", "", slot::field, 6, 6, settleField},
        {"line_bets.html", "pay-pass", passComeCaption, slot::comeBox, 3, 4, settleComeBox},
        {"line_bets.html", "pay-come", "", slot::comeBox, 5, 6, settleComeBox},
        {"line_bets.html", "pay-dont-pass", dontPassComeCaption, slot::dontPass, 1, 2, settleDontBar},
    };
    for (const OneRollCase& bet : bets) {
        SCOPED_TRACE(bet.helpId);
        const QString help = helpElementText(bet.page, bet.helpId);
        const Money won = winOf(bet.slot, bet.die1, bet.die2, bet.settle);
        // The win over the $10 stake gives a "to 1" ratio. For example, $300 won gives 30 and so
        // "Pays 30 to 1".
        EXPECT_EQ(help, paysText(static_cast<int>(won.toDouble() / 10), 1));
        // Cases with an empty panelRow are checked against the engine only.
        if (!bet.panelRow.isEmpty()) {
            EXPECT_EQ(paysPart(panelRow(bet.panelRow)), help);
        }
    }
    // The don't come bet is the bar bet of a roll after the come-out.
    const Money dontCome = winOf(slot::dontCome, 1, 1, settleDontBar, 3);
    // Uses the same per-$10 derivation as the loop, on a roll with rollsSinceLastPoint 3 and dice
    // 1 and 1.
    EXPECT_EQ(helpElementText("line_bets.html", "pay-dont-come"), paysText(static_cast<int>(dontCome.toDouble() / 10), 1));
}

// The panels' own notes on payoffs and amounts, word for word.
TEST_F(HelpPayoffs, ThePanelNotesTheManualQuotes) {
    // Each entry pairs a manual page with the opening words of a panel note that the page must
    // quote whole.
    const struct {
        const char* page;
        const char* noteStart;
    } quoted[] = {
        {"one_roll_bets.html", "The 2 and 12 are paid"},
        {"number_bets.html", "Minimum Bet is $20"},
        {"number_bets.html", "All Place Bets are adjusted"},
    };
    for (const auto& quote : quoted) {
        QString note;
        // Scans every TextLabel under window. If several start with the prefix, the last one found
        // is the one kept.
        for (const TextLabel* label : window.findChildren<TextLabel*>())
            if (label->text().startsWith(quote.noteStart)) note = label->text();
        // The ASSERT ends the test when no panel note starts this way, so the containment check
        // never runs on an empty note.
        ASSERT_FALSE(note.isEmpty()) << quote.noteStart;
        // simplified on both sides collapses whitespace runs, so line breaks in the HTML or in a
        // label do not matter.
        EXPECT_TRUE(testing::helpPageText(quote.page).simplified().contains(note.simplified())) << qPrintable(note);
    }
}

}  // namespace
}  // namespace rollwell
