/*
 * GuidedLessons turns the player's clicks into coroutine flows that make the dealer speak lesson
 * steps. sayLessonStep is the path every step takes: it filters the step, fetches its text, keeps
 * or releases the dealer's balloon, and then speaks. skipVisible_ also acts as the keep-going
 * flag: skipClicked and rollStarted clear it, and sayStepsInTurn checks it after each step.
 * instructionKept_ pairs each keepDealerNextWords with exactly one letDealerWordsGo.
 */
#include "lessons/guided_lessons.h"

#include "engine/sound_effects.h"

#include <string>

#include "lessons/lesson_steps.h"

namespace rollwell {
namespace {

constexpr int waitToTheEnd = 1;  // the step is said to its end, then 100 ms pass
// With noWait the step is spoken without being awaited, so the flow carries on at once; only step
// 2 uses it.
constexpr int noWait = 0;

// These are inclusive step ranges; the default case serves moneyManager, and placingABet never
// gets here because lessonFlow handles it separately.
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

Task<> GuidedLessons::sayLessonStep(int step, int waitTenths) {
    if (step < 10 && betLessonDone_) co_return;
    const std::string text = lessonStepText(step, !firstUseGreeted_, historyCapacity_);
    // An unknown step has empty text, so it ends here before any flag or button changes.
    if (text.empty()) co_return;
    // The greeting is built into step 1 only until step 1 is first spoken; later step 1 texts
    // leave it out.
    if (step == 1) firstUseGreeted_ = true;
    // Step 5 ends the bet lesson, so skip is hidden before it is spoken, while its words still
    // stay kept.
    if (step == 5) setSkipVisible(false);
    // A step of "Placing a Bet" asks for a click the player may take a while
    // to find: its words stay up until he has made it.
    if (step < 10) {
        host_.keepDealerNextWords();
        instructionKept_ = true;
    } else {
        // Any other step releases an instruction still held, so the balloon moves on with it.
        letInstructionGo();
    }
    if (waitTenths > 0)
        co_await voices_.sayAndWait(text, dealerSlot, waitTenths);
    else
        voices_.sayText(text, dealerSlot);
}

// Calling this when nothing is kept does nothing, so callers can use it freely.
void GuidedLessons::letInstructionGo() {
    if (!instructionKept_) return;
    instructionKept_ = false;
    host_.letDealerWordsGo();
}

void GuidedLessons::runLesson(int index) { startFlow(lessonFlow(index)); }

Task<> GuidedLessons::lessonFlow(int index) {
    // An index outside the chooser's buttons returns before any host state is touched.
    if (index < lesson::placingABet || index > lesson::moneyManager) co_return;
    // Thought suspension is saved so it can be put back when the flow ends, whatever state it was
    // in.
    const bool thoughtsWereSuspended = host_.thoughtsSuspended();
    host_.setThoughtsSuspended(true);
    host_.showLessonChooser(false);
    voices_.stopCharacter(dealerSlot);
    letInstructionGo();

    // Only step 1 is spoken here; steps 2 to 5 wait for the player's clicks, so this flow ends
    // right after step 1.
    if (index == lesson::placingABet) {
        betLessonDone_ = false;
        setSkipVisible(true);
        co_await sayLessonStep(1, waitToTheEnd);
    } else if (index == lesson::moneyManager) {
        // The placeholder window goes away also when the lesson is stopped.
        host_.showMoneyManagerPlaceholder(true);
        const bool finished = co_await sayStepsInTurn(spokenSteps(index));
        host_.showMoneyManagerPlaceholder(false);
        // When the run was cut short, whoever stopped it has already hidden skip.
        if (finished) setSkipVisible(false);
    } else {
        const bool finished = co_await sayStepsInTurn(spokenSteps(index));
        if (finished) {
            setSkipVisible(false);
            // Background sound resumes only after a complete run, and not after the
            // right-and-wrong-way lesson.
            if (index != lesson::rightAndWrongWayBets) host_.resumeBackgroundSound();
        }
    }
    host_.setThoughtsSuspended(thoughtsWereSuspended);
}

bool GuidedLessons::beginBetLessonIfPending() {
    if (betLessonDone_) return false;
    setSkipVisible(true);
    startFlow(sayLessonStep(1, waitToTheEnd));
    return true;
}

void GuidedLessons::newPlayerSeated() { betLessonDone_ = false; }

void GuidedLessons::propositionMenuOpened() { startFlow(sayLessonStep(2, noWait)); }

void GuidedLessons::propositionBoxClicked() { startFlow(sayLessonStep(3, waitToTheEnd)); }

void GuidedLessons::betAmountClicked() { startFlow(lastBetSteps()); }

Task<> GuidedLessons::lastBetSteps() {
    co_await sayLessonStep(4, waitToTheEnd);
    // Says nothing when the player skipped while step 4 was said.
    co_await sayLessonStep(5, waitToTheEnd);
    // This is set even when step 5 was silenced by a skip.
    betLessonDone_ = true;
}

void GuidedLessons::purseHelpClicked() { startFlow(purseHelp()); }

Task<> GuidedLessons::purseHelp() {
    host_.playSoundEffect(SoundEffect::min);
    const bool finished = co_await sayStepsInTurn({60, 61});
    if (finished) setSkipVisible(false);
}

void GuidedLessons::skipClicked() {
    voices_.stopCharacter(dealerSlot);
    letInstructionGo();
    setSkipVisible(false);
    // Marking the bet lesson done silences any step below 10 that is still queued in a flow.
    betLessonDone_ = true;
    host_.resumeBackgroundSound();
}

void GuidedLessons::rollStarted() {
    // The last step's words (roll, or choose another bet) are done with too.
    letInstructionGo();
    // Background sound and the skip button are touched only when a lesson was running.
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

Task<bool> GuidedLessons::sayStepsInTurn(LessonStepRange steps) {
    setSkipVisible(true);
    // The range is inclusive: {10, 18} speaks nine steps. Because each step plays to its end, a
    // skip takes effect after the current step.
    for (int step = steps.first; step <= steps.last; ++step) {
        co_await sayLessonStep(step, waitToTheEnd);
        if (!skipVisible_) co_return false;
    }
    co_return true;
}

}  // namespace rollwell
