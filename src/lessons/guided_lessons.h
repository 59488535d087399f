#pragma once

#include "base/character_voices.h"
#include "lessons/lesson_host.h"

namespace rollwell {

// The lesson chooser's option buttons, in their order.
namespace lesson {
inline constexpr int placingABet = 0;
inline constexpr int gameStats = 1;
inline constexpr int gameBasics = 2;
inline constexpr int rightAndWrongWayBets = 3;
inline constexpr int moneyManager = 4;
}  // namespace lesson

// A run of lesson steps, first to last.
struct LessonStepRange {
    int first;
    int last;
};

// What the lessons start from: the "Used Once" and "First Use" settings as
// read at start, and the number of rolls the history keeps.
struct LessonStart {
    bool usedOnce = false;
    bool firstUseGreeted = false;
    int historyCapacity = 1000;
};

// The dealer's spoken lessons. A lesson runs only while the skip button is
// visible: hiding it (the skip click, or Roll Dice) stops the lesson after the
// step being said. Each step is said to its end before the next begins; the
// game goes on meanwhile, and the player's clicks reach the lessons. "Placing a Bet" is pending while `betLessonDone` is false
// and moves on with the player's own clicks; each of its steps stays in the
// dealer's balloon until the next is said, the lesson is skipped or the dice
// are rolled. The other lessons are said in one go.
class GuidedLessons {
public:
    GuidedLessons(LessonHost& host, CharacterVoices& voices, const LessonStart& start);

    bool betLessonDone() const { return betLessonDone_; }
    bool firstUseGreeted() const { return firstUseGreeted_; }
    bool skipButtonVisible() const { return skipVisible_; }

    // Says one step through the dealer; with `waitTenths` it finishes once
    // the step is said and that many tenths more. Steps below 10 belong to
    // "Placing a Bet" and are said only while that lesson is pending.
    Task<> sayLessonStep(int step, int waitTenths);
    // A click on the chooser's option button `index` (see `lesson`): the
    // lesson runs on while the game goes on.
    void runLesson(int index);

    // The human took a seat: starts the pending "Placing a Bet" lesson and
    // returns true, or returns false when there is none (the dealer then
    // invites the bets).
    bool beginBetLessonIfPending();
    // A player new to this computer takes a seat: "Placing a Bet" is
    // pending for him, whoever used the program before.
    void newPlayerSeated();
    // The clicks that move "Placing a Bet" on.
    void propositionMenuOpened();
    void propositionBoxClicked();
    void betAmountClicked();

    // The purse help button of the previous-session panel.
    void purseHelpClicked();
    void skipClicked();
    // Roll Dice, after the dealer has been stopped: ends any lesson in progress.
    void rollStarted();
    // The "Game Lessons" button and the chooser's close button.
    void openLessonChooser();
    void closeLessonChooser();

private:
    void setSkipVisible(bool visible);
    Task<> lessonFlow(int index);
    Task<> lastBetSteps();
    Task<> purseHelp();
    // Shows the skip button and says the steps in turn while it stays
    // visible; true when every step was said.
    Task<bool> sayStepsInTurn(LessonStepRange steps);
    void letInstructionGo();

    LessonHost& host_;
    CharacterVoices& voices_;
    bool betLessonDone_;
    bool firstUseGreeted_;
    int historyCapacity_;
    bool skipVisible_ = false;
    bool instructionKept_ = false;
};

}  // namespace rollwell
