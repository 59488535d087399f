#include "table/qt/roll/roll_controller.h"

#include "table/qt/table_screen.h"

#include "characters/roster.h"
#include "engine/sound_effects.h"

#include "characters/qt/character_service.h"
#include "engine/dice_source.h"
#include "engine/roll_call.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "settings/game_settings.h"
#include "money/money_check.h"
#include "money/money_manager.h"
#include "money/money_status.h"
#include "players/computer_betting.h"
#include "history/roll_history.h"
#include "table/qt/main_window.h"
#include "bets/qt/bet_menu_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/yes_no_panel.h"
#include "kit/qt/sound/sound_service.h"
#include "table/qt/table_view/table_view.h"
#include "table/qt/table_window_services.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/picture_holder.h"

namespace rollwell {

namespace {
constexpr int yesNoHeight = 79;
const char* const noBetsQuestion = "No bets, roll the dice anyway?";
const char* const noBetsSpeech = "You have no bets established, \\pau=400\\do you want to roll the dice anyway?";
// After "No" Roll Dice waits for a bet: the dealer says so.
const char* const betFirstSpeech = "Place a bet first, \\pau=300\\then the dice are yours to roll.";
// After a call that ends the game, a breath before the result window.
constexpr int callEndingGamePauseTenths = 2;
}  // namespace

RollController::RollController(RollParts parts) : p_(parts) {}

// Refused with a twang while a roll is under way: the table's own state says so.
Task<> RollController::roll() {
    if (p_.table.rollInProgress) {
        p_.sound.playSoundEffect(SoundEffect::twang);
        co_return;
    }
    p_.window.takeBackYesNo();
    showSessionCounts(p_.money, p_.table);
    p_.characters.suspendThoughts(true);
    beginRoll(p_.table);
    p_.screen.tableChanged();
    p_.window.betMenu().rollDice().setEnabled(false);
    p_.sound.playSoundEffect(SoundEffect::min);
    p_.services.closeOptionsPanel();
    const bool mayRoll = co_await humanMayRoll();
    if (!mayRoll) co_return;  // Roll Dice stays off until a bet is placed
    p_.window.clearYesNoAnswer();
    p_.characters.stopCharacter(dealerSlot);
    p_.services.endLessonForRoll();

    co_await throwTheDice();
    settleAndShow();
    co_await callTheRollAloud();

    if (p_.settings.playerThoughtsOn) p_.characters.suspendThoughts(false);
    finishRoll(p_.table);
    p_.screen.tableChanged();  // the legend tells the roll to come
    p_.window.betMenu().rollDice().setEnabled(true);
}

// With no bets on the table the human is asked first, unless told not to be.
Task<bool> RollController::humanMayRoll() {
    const bool betsDown = p_.table.human().moneyOnTable > Money{};
    if (p_.settings.noBetWarning || betsDown) {
        p_.window.yesNo().hide();
        co_return true;
    }
    p_.window.askYesNo(noBetsQuestion, yesNoHeight);
    p_.characters.stopCharacter(dealerSlot);
    dealerSays(p_.characters, noBetsSpeech);
    const YesNoAnswer answer = co_await p_.window.yesNoAnswered();
    if (answer == YesNoAnswer::yes) co_return true;
    abandonRoll(p_.table);
    p_.characters.stopCharacter(dealerSlot);
    dealerSays(p_.characters, betFirstSpeech);
    co_return false;
}

Task<> RollController::throwTheDice() {
    TableState& t = p_.table;
    betsBeforeLastRoll_ = humanBetsBeforeRoll(t);
    for (int seat = 0; seat < seatCount; ++seat)
        if (seat != t.humanSeat) p_.characters.playBetGesture(seat);
    placeComputerBets(t, p_.computers, p_.random);
    p_.screen.tableChanged();
    const bool quick = p_.settings.quickRolls;
    if (t.shooterSeat != t.humanSeat) co_await p_.characters.shooterChatter(t.shooterSeat, t.point, !quick);

    p_.window.results().hide();
    p_.window.smallTableSign().show();

    const ThrownDice dice = p_.dice.nextDice();
    throwDice(t, dice.die1, dice.die2);
    // The history filling up is told before the throw goes on.
    if (!p_.history.capacityNotice.empty()) co_await dealerSaysAndWaits(p_.characters, p_.history.capacityNotice);
    p_.screen.tableChanged();
    co_await p_.characters.playDiceGesture(t.shooterSeat, "getDice", !quick);
    p_.view.hideSmallDice();
    p_.services.closeBetPanels();
    p_.services.showBetMenuNormalColours();
    co_await p_.characters.playDiceGesture(t.shooterSeat, "throwDice", !quick);
    co_await p_.view.rollDiceAnimation(t, quick);
    co_await p_.characters.playDiceGesture(t.shooterSeat, "throwNot", false);
    diceCameToRest(t);
    p_.screen.tableChanged();
}

void RollController::settleAndShow() {
    settleRoll(p_.table);
    p_.screen.tableChanged();
    p_.window.showResults(p_.table);
}

// The dealer calls the roll with its result and any goal met in sight; a
// call that ends the game is heard out before the money manager shows the
// result, and the roll goes on once the result window's OK has started the
// next game.
Task<> RollController::callTheRollAloud() {
    callTheRoll(p_.table);
    const GameVerdict verdict = judgeGame(p_.money, p_.table);
    p_.screen.tableChanged();
    if (!p_.settings.noDealerResults) {
        p_.characters.stopCharacter(dealerSlot);
        const std::string call = p_.settings.quickRolls ? shortRollCallText(p_.table) : rollCallText(p_.table);
        if (verdict == GameVerdict::playOn)
            dealerSays(p_.characters, call);
        else
            co_await p_.characters.sayAndWait(call, dealerSlot, callEndingGamePauseTenths);
    }
    endGameOn(verdict, p_.money, p_.table);
    p_.screen.tableChanged();
    co_await p_.services.gameResultAnswered();
}

}  // namespace rollwell
