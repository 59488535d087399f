// What the lessons ask of the game: the skip button, the chooser, the
// money manager's stand-in, sounds and the thoughts.
#include "table/qt/table_game.h"

#include "kit/qt/widgets/button_3d.h"
#include "money/qt/win_goal_lookalike.h"
#include "settings/qt/options_controller.h"

namespace rollwell {

void TableGame::showSkipButton(bool visible) {
    window_.skipLesson().setVisible(visible);
    if (visible) window_.skipLesson().raise();
}

void TableGame::showLessonChooser(bool visible) { options_->showLessonChooser(visible); }

void TableGame::showMoneyManagerPlaceholder(bool visible) {
    if (visible) winGoalLookalike_->showAtTop();
    else winGoalLookalike_->hide();
}

void TableGame::playSoundEffect(SoundEffect effect) { sound_.playSoundEffect(effect); }

void TableGame::resumeBackgroundSound() { startBackgroundSound(); }

void TableGame::stopBackgroundSound() { sound_.stopBackgroundSound(); }

void TableGame::setThoughtsSuspended(bool suspended) {
    thoughtsSuspended_ = suspended;
    characters_->suspendThoughts(suspended);
}

}  // namespace rollwell
