// What the bet menu asks of the game: whether the money manager or the first
// lesson holds it back, the lesson's clicks, the dice and the player's gesture.
#include "table/qt/table_game.h"

#include "money/qt/money_manager_panel.h"

namespace rollwell {

bool TableGame::moneyManagerOpen() const { return player_->moneyPanel().isVisible(); }

// The lessons begin with the start-up; before it nobody sits at the table to bet.
bool TableGame::betLessonPending() const { return lessonStage_->betLessonPending(); }

void TableGame::propositionMenuOpened() { lessonStage_->lessons().propositionMenuOpened(); }

void TableGame::propositionBoxClicked() { lessonStage_->lessons().propositionBoxClicked(); }

void TableGame::betAmountClicked() { lessonStage_->lessons().betAmountClicked(); }

void TableGame::diceBackToShooter() {
    view_->hideSmallDice();
    view_->placeDiceAtShooter(*table_);
}

void TableGame::takeBackYesNo() { window_.takeBackYesNo(); }

void TableGame::playHumanBetGesture() { characters_->playBetGesture(table_->currentSeat); }

}  // namespace rollwell
