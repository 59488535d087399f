/*
 * Carries the guided lessons' host calls onto the table: the window's skip button, the options
 * panel's chooser, a win-goal lookalike, the sound service and the characters. The lessons object
 * exists only after begin, and both lessons() and the skip button's handler reach it through
 * lessons_. The thought suspension is stored here for thoughtsSuspended and also passed on to the
 * characters.
 */
#include "table/qt/lesson_stage.h"

#include "base/character_slots.h"
#include "characters/qt/table_characters.h"
#include "kit/qt/sound/sound_service.h"
#include "kit/qt/widgets/button_3d.h"
#include "money/qt/win_goal_lookalike.h"
#include "settings/qt/options_controller.h"
#include "table/qt/background_sound.h"
#include "table/qt/main_window.h"

namespace rollwell {

LessonStage::LessonStage(LessonStageParts parts)
    : p_(parts), moneyManagerLookalike_(new WinGoalLookalike(&parts.window)) {
    // The skip button starts hidden in MainWindow and is shown through showSkipButton; each click
    // goes to the lessons that begin made.
    QObject::connect(&p_.window.skipLesson(), &Button3D::clicked, &p_.window, [this] { lessons_->skipClicked(); });
}

LessonStage::~LessonStage() = default;

void LessonStage::begin(const LessonStart& start) {
    lessons_ = std::make_unique<GuidedLessons>(static_cast<LessonHost&>(*this), p_.characters, start);
}

void LessonStage::setThoughtsSuspended(bool suspended) {
    thoughtsSuspended_ = suspended;
    p_.characters.suspendThoughts(suspended);
}

void LessonStage::showSkipButton(bool visible) {
    p_.window.skipLesson().setVisible(visible);
    // Raised on showing so it stands over any panel shown after it.
    if (visible) p_.window.skipLesson().raise();
}

void LessonStage::showLessonChooser(bool visible) { p_.options.showLessonChooser(visible); }

void LessonStage::showMoneyManagerPlaceholder(bool visible) {
    if (visible) moneyManagerLookalike_->showAtTop();
    else moneyManagerLookalike_->hide();
}

void LessonStage::playSoundEffect(SoundEffect effect) { p_.sound.playSoundEffect(effect); }

void LessonStage::resumeBackgroundSound() { startBackgroundSound(p_.settings, p_.money, p_.sound); }

void LessonStage::stopBackgroundSound() { p_.sound.stopBackgroundSound(); }

void LessonStage::keepDealerNextWords() { p_.characters.keepNextWords(dealerSlot); }

void LessonStage::letDealerWordsGo() { p_.characters.letWordsGo(dealerSlot); }

}  // namespace rollwell
