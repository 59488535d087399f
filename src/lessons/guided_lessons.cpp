#include "lessons/guided_lessons.h"

#include "engine/sound_effects.h"

#include <string>

#include "lessons/lesson_steps.h"

namespace rollwell {
namespace {

constexpr int waitToTheEnd = 1;  // the step is said to its end, then 100 ms pass
constexpr int noWait = 0;

LessonStepRange spokenSteps(int index) {
    switch (index) {
    case lesson::gameStats: return {10, 18};
    case lesson::gameBasics: return {20, 24};
    case lesson::rightAndWrongWayBets: return {30, 32};
    default: return {50, 52};  // the money manager
    }
}

}  // namespace

GuidedLessons::GuidedLessons(LessonHost& host, CharacterVoices& voices, const LessonStart& start)
    : host_(host),
      voices_(voices),
      betLessonDone_(start.usedOnce),
      firstUseGreeted_(start.firstUseGreeted),
      historyCapacity_(start.historyCapacity) {}

void GuidedLessons::sayLessonStep(int step, int waitTenths) {
    if (step < 10 && betLessonDone_) return;
    const std::string text = lessonStepText(step, !firstUseGreeted_, historyCapacity_);
    if (text.empty()) return;
    if (step == 1) firstUseGreeted_ = true;
    if (step == 5) setSkipVisible(false);
    // A step of "Placing a Bet" asks for a click the player may take a while
    // to find: its words stay up until he has made it.
    if (step < 10) {
        host_.keepDealerNextWords();
        instructionKept_ = true;
    } else {
        letInstructionGo();
    }
    voices_.sayText(text, dealerSlot, waitTenths);
}

void GuidedLessons::letInstructionGo() {
    if (!instructionKept_) return;
    instructionKept_ = false;
    host_.letDealerWordsGo();
}

void GuidedLessons::runLesson(int index) {
    if (index < lesson::placingABet || index > lesson::moneyManager) return;
    const bool thoughtsWereSuspended = host_.thoughtsSuspended();
    host_.setThoughtsSuspended(true);
    host_.showLessonChooser(false);
    voices_.stopCharacter(dealerSlot);
    letInstructionGo();

    if (index == lesson::placingABet) {
        betLessonDone_ = false;
        setSkipVisible(true);
        sayLessonStep(1, waitToTheEnd);
    } else if (index == lesson::moneyManager) {
        // The placeholder window goes away also when the lesson is stopped.
        host_.showMoneyManagerPlaceholder(true);
        const bool finished = sayStepsInTurn(spokenSteps(index));
        host_.showMoneyManagerPlaceholder(false);
        if (finished) setSkipVisible(false);
    } else if (sayStepsInTurn(spokenSteps(index))) {
        setSkipVisible(false);
        if (index != lesson::rightAndWrongWayBets) host_.resumeBackgroundSound();
    }
    host_.setThoughtsSuspended(thoughtsWereSuspended);
}

bool GuidedLessons::beginBetLessonIfPending() {
    if (betLessonDone_) return false;
    setSkipVisible(true);
    sayLessonStep(1, waitToTheEnd);
    return true;
}

void GuidedLessons::newPlayerSeated() { betLessonDone_ = false; }

void GuidedLessons::propositionMenuOpened() { sayLessonStep(2, noWait); }

void GuidedLessons::propositionBoxClicked() { sayLessonStep(3, waitToTheEnd); }

void GuidedLessons::betAmountClicked() {
    sayLessonStep(4, waitToTheEnd);
    // Says nothing when the player skipped while step 4 was said.
    sayLessonStep(5, waitToTheEnd);
    betLessonDone_ = true;
}

void GuidedLessons::purseHelpClicked() {
    host_.playSoundEffect(SoundEffect::min);
    if (sayStepsInTurn({60, 61})) setSkipVisible(false);
}

void GuidedLessons::skipClicked() {
    voices_.stopCharacter(dealerSlot);
    letInstructionGo();
    setSkipVisible(false);
    betLessonDone_ = true;
    host_.resumeBackgroundSound();
}

void GuidedLessons::rollStarted() {
    // The last step's words (roll, or choose another bet) are done with too.
    letInstructionGo();
    if (!skipVisible_) return;
    host_.resumeBackgroundSound();
    setSkipVisible(false);
}

void GuidedLessons::openLessonChooser() {
    host_.playSoundEffect(SoundEffect::min);
    letInstructionGo();
    host_.stopBackgroundSound();
    host_.showLessonChooser(true);
}

void GuidedLessons::closeLessonChooser() {
    host_.playSoundEffect(SoundEffect::min);
    host_.showLessonChooser(false);
    host_.resumeBackgroundSound();
}

void GuidedLessons::setSkipVisible(bool visible) {
    skipVisible_ = visible;
    host_.showSkipButton(visible);
}

bool GuidedLessons::sayStepsInTurn(LessonStepRange steps) {
    setSkipVisible(true);
    for (int step = steps.first; step <= steps.last; ++step) {
        sayLessonStep(step, waitToTheEnd);
        if (!skipVisible_) return false;
    }
    return true;
}

}  // namespace rollwell
