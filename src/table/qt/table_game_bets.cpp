// What the bet menu asks of the game: whether the money manager or the first
// lesson holds it back, the lesson's clicks and the words it keeps up, the dice
// and the player's gesture.
#include "table/qt/table_game.h"

#include "money/qt/money_manager_panel.h"

namespace rollwell {

bool TableGame::moneyManagerOpen() const { return moneyPanel_->isVisible(); }

// The lessons begin with the start-up; before it nobody sits at the table to bet.
bool TableGame::betLessonPending() const { return lessons_ && !lessons_->betLessonDone(); }

void TableGame::propositionMenuOpened() { lessons_->propositionMenuOpened(); }

void TableGame::propositionBoxClicked() { lessons_->propositionBoxClicked(); }

void TableGame::betAmountClicked() { lessons_->betAmountClicked(); }

void TableGame::keepDealerNextWords() { characters_->keepNextWords(dealerSlot); }

void TableGame::letDealerWordsGo() { characters_->letWordsGo(dealerSlot); }

void TableGame::diceBackToShooter() {
    view_->hideSmallDice();
    view_->placeDiceAtShooter(*table_);
}

void TableGame::takeBackYesNo() { window_.takeBackYesNo(); }

void TableGame::playHumanBetGesture() { characters_->playBetGesture(table_->humanSeat); }

}  // namespace rollwell
