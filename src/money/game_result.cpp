/*
 * Closes a game that met its win goal or loss limit. The session counter chosen by `won` goes up,
 * the result window's fields are filled from the money manager's goals and the human's seat, and
 * the dealer speaks the matching line. The won or lost texts follow the sign of `gameResult`, not
 * `won`. `resultWindowLoaded` is set early so that the goal setters called at the end also write
 * the window's win-goal and loss-limit fields, and `startNewGame` skips its bankroll question
 * while it is set.
 */
#include "money/game_result.h"

#include "engine/table_state.h"
#include "money/bankroll_chooser.h"
#include "money/goal_amounts.h"
#include "base/character_voices.h"
#include "money/money_manager.h"

namespace rollwell {

namespace {

// The three texts of one outcome: the window's caption, its progress line and the line the dealer
// speaks.
struct ResultTexts {
    const char* caption;
    const char* progress;
    const char* spoken;
};

// The game's own spellings, "acheived" and "subracted" included.
constexpr ResultTexts wonTexts{
    "Congratulations, you are a winner",
    "Congratulations, your win goal has been acheived.  Your winnings have been added to your Purse.",
    "Congratulations! \\pau=800\\You made your goal.",
};
constexpr ResultTexts lostTexts{
    "Sorry, better luck next time",
    "The loss limit has been met.  Your losses have been subracted from your purse.",
    "Your loss limit has been met.",
};

constexpr const char* tableMoneyNotice =
    "The additional bets you have on the table will NOT be played.  The bet amount in these bets will be returned "
    "to you but will not be reflected in your purse or bank roll.";
constexpr const char* newTableNotice = "A new craps game will start at a new craps table.";

}  // namespace

void showGameResult(MoneyManager& money, TableState& state, bool won) {
    (won ? state.sessionsWon : state.sessionsLost) += 1;

    GameResultWindow& window = money.resultWindow;
    SeatRecord& human = state.human();
    money.resultWindowLoaded = true;
    window.winGoal = money.winGoalAmount.dollarText();
    window.bankroll = human.sessionBankroll.dollarText();
    window.lossLimit = money.lossLimitAmount.dollarText();
    // Zero counts as won for this caption, while the texts below need a gain, so a $0 result is
    // captioned "Amount Won" and shown with the lost texts.
    window.amountCaption = money.gameResult >= Money{} ? "Amount Won" : "Amount Lost";
    window.amount = money.gameResult.dollarText();

    const ResultTexts& texts = money.gameResult > Money{} ? wonTexts : lostTexts;
    window.caption = texts.caption;
    window.progress = texts.progress;
    money.roomChangePending = true;
    window.extra = tableMoneyNotice;
    // The window grows to show `extra` only when the human still has money on the table, but the
    // notice text is set either way.
    window.grown = human.moneyOnTable > Money{};
    window.move = newTableNotice;

    dealerSays(money.speech(), texts.spoken);
    // The bankroll returns to the game's bankroll before the sliders are set, so the goal amounts
    // below are computed from it.
    human.bankroll = human.sessionBankroll;
    window.purse = money.purse.dollarText();

    setSlidersFromPercents(money, state);
    fillBankrollChoosers(money);
    money.events().gameResultOpened();
}

}  // namespace rollwell
