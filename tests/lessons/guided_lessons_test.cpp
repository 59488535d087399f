/*
 * Runs GuidedLessons against a FakeLessonHost that serves as both its host and its voices, then
 * checks the host's request log, the dealer step it keeps and its thoughts flag after each player
 * action. Every start re-emplaces the lessons object, so a test that loops gets fresh lesson state
 * each round, while the host carries over unless it is reset. The whileSaying helper fires a click
 * from inside the dealer's speech, which is how skips and rolls that arrive mid-lesson are tested.
 */
#include "lessons/guided_lessons.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "fake_lesson_host.h"

namespace rollwell {
namespace {

using Log = std::vector<std::string>;

class GuidedLessonsTest : public ::testing::Test {
protected:
    // Emplacing destroys any earlier GuidedLessons first, so each call starts from the given
    // settings alone. The host is passed twice because it is both the LessonHost and the
    // CharacterVoices.
    GuidedLessons& start(const LessonStart& settings) {
        lessons.emplace(host, host, settings);
        return *lessons;
    }
    // A returning player has used the program before and was already greeted, so the bet lesson
    // never starts by itself.
    GuidedLessons& returningPlayer() { return start({.usedOnce = true, .firstUseGreeted = true}); }
    GuidedLessons& newPlayer() { return start({.usedOnce = false, .firstUseGreeted = false}); }
    // The player clicks the skip button (or Roll Dice) while the dealer says `step`.
    void whileSaying(int step, void (GuidedLessons::*click)()) {
        // Every said step reaches this hook, but only the chosen one clicks, and it does so before
        // say() returns. That is the same point in the flow where a player's click can land in the
        // game.
        host.whileSaying = [this, step, click](int said) {
            if (said == step) (*lessons.*click)();
        };
    }

    FakeLessonHost host;
    std::optional<GuidedLessons> lessons;
};

TEST_F(GuidedLessonsTest, ReturningPlayerNeverHearsTheBetLessonUnlessHeChoosesIt) {
    GuidedLessons& lessons = returningPlayer();
    // Nothing is pending for a returning player, and the bet-lesson clicks and steps 1 to 5 that
    // follow must all stay silent while that lesson is not running.
    EXPECT_FALSE(lessons.beginBetLessonIfPending());
    lessons.propositionMenuOpened();
    lessons.propositionBoxClicked();
    lessons.betAmountClicked();
    for (int step = 1; step <= 5; ++step) startFlow(lessons.sayLessonStep(step, 1));
    EXPECT_EQ(host.log, Log{});

    // Choosing the lesson says only step 1 and then gives the thoughts back, since the rest waits
    // on the player's own clicks.
    lessons.runLesson(lesson::placingABet);
    EXPECT_EQ(host.log, (Log{"thoughts suspended", "chooser hidden", "stop dealer", "skip shown", "say 1 wait 1",
                             "thoughts allowed"}));
    EXPECT_FALSE(lessons.betLessonDone());
    host.log.clear();
    // With the lesson running, a click on the box goes straight to step 3, even though the menu
    // was never opened for step 2.
    lessons.propositionBoxClicked();
    EXPECT_EQ(host.log, Log{"say 3 wait 1"});
}

TEST_F(GuidedLessonsTest, NewPlayerIsLedThroughPlacingABetByHisOwnClicks) {
    GuidedLessons& lessons = newPlayer();
    // A new player is led in at once, and step 1 carries the first-use greeting.
    EXPECT_TRUE(lessons.beginBetLessonIfPending());
    EXPECT_EQ(host.log, (Log{"skip shown", "say 1 with greeting wait 1"}));

    host.log.clear();
    lessons.propositionMenuOpened();
    lessons.propositionBoxClicked();
    lessons.betAmountClicked();
    // Step 5 hides the skip button before it is said, and ends the lesson.
    EXPECT_EQ(host.log, (Log{"say 2 wait 0", "say 3 wait 1", "say 4 wait 1", "skip hidden", "say 5 wait 1"}));
    // Once done, the same clicks say nothing more, as the empty log after them shows.
    EXPECT_TRUE(lessons.betLessonDone());

    host.log.clear();
    lessons.propositionBoxClicked();
    lessons.betAmountClicked();
    EXPECT_EQ(host.log, Log{});
}

// Each step's words stay in the dealer's balloon until the player has made
// the click they ask for; the last stays until he rolls.
TEST_F(GuidedLessonsTest, EachStepOfPlacingABetStaysUpUntilThePlayerDoesWhatItAsks) {
    GuidedLessons& lessons = newPlayer();
    lessons.beginBetLessonIfPending();
    EXPECT_EQ(host.keptStep, 1);
    lessons.propositionMenuOpened();
    EXPECT_EQ(host.keptStep, 2);
    lessons.propositionBoxClicked();
    EXPECT_EQ(host.keptStep, 3);
    lessons.betAmountClicked();
    // Steps 4 and 5 are said back to back, and only step 5's words stay. Opening the menu again
    // does not replace them; only the roll lets them go.
    EXPECT_EQ(host.keptStep, 5);
    lessons.propositionMenuOpened();
    EXPECT_EQ(host.keptStep, 5);
    lessons.rollStarted();
    EXPECT_EQ(host.keptStep, 0);
}

TEST_F(GuidedLessonsTest, SkippingRollingOrChoosingAnotherLessonLetsTheStepGo) {
    struct Case {
        const char* what;
        std::function<void(GuidedLessons&)> act;
    };
    // Each case starts from step 2 being kept, and every action listed must clear both the kept
    // step and any pending request to keep the next words.
    const Case cases[] = {
        {"skip", [](GuidedLessons& l) { l.skipClicked(); }},
        {"roll", [](GuidedLessons& l) { l.rollStarted(); }},
        {"lesson chooser", [](GuidedLessons& l) { l.openLessonChooser(); }},
        {"another lesson", [](GuidedLessons& l) { l.runLesson(lesson::gameBasics); }},
        {"purse help", [](GuidedLessons& l) { l.purseHelpClicked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is reset, and newPlayer re-emplaces the lessons, so no log, kept step or lesson
        // state leaks from one case into the next.
        host = FakeLessonHost{};
        GuidedLessons& lessons = newPlayer();
        lessons.beginBetLessonIfPending();
        lessons.propositionMenuOpened();
        ASSERT_EQ(host.keptStep, 2);
        c.act(lessons);
        EXPECT_EQ(host.keptStep, 0);
        EXPECT_FALSE(host.keepsNextWords);
    }
}

TEST_F(GuidedLessonsTest, SpokenLessonsAndNoticesComeAndGoAsTheyAreSaid) {
    GuidedLessons& lessons = returningPlayer();
    // Spoken lessons, purse help and history notices never ask to keep their words, so nothing may
    // be held while any of them is said.
    host.whileSaying = [this](int step) { EXPECT_EQ(host.keptStep, 0) << "step " << step; };
    lessons.runLesson(lesson::gameStats);
    lessons.purseHelpClicked();
    for (int step : {40, 41, 42}) startFlow(lessons.sayLessonStep(step, 1));
    EXPECT_EQ(host.keptStep, 0);
}

TEST_F(GuidedLessonsTest, FirstUseGreetingIsSaidOncePerRun) {
    GuidedLessons& lessons = newPlayer();
    lessons.beginBetLessonIfPending();
    // The greeting is spent after the first step 1, so choosing the lesson again in the same run
    // says step 1 plain.
    EXPECT_TRUE(lessons.firstUseGreeted());
    lessons.runLesson(lesson::placingABet);
    EXPECT_EQ(host.spoken(), (Log{"say 1 with greeting wait 1", "say 1 wait 1"}));
}

TEST_F(GuidedLessonsTest, SkippingWhileStepFourIsSaidEndsTheBetLesson) {
    GuidedLessons& lessons = newPlayer();
    lessons.beginBetLessonIfPending();
    host.log.clear();
    // The skip lands while step 4 is being said, so step 5 is never said and the lesson still
    // counts as done.
    whileSaying(4, &GuidedLessons::skipClicked);

    lessons.betAmountClicked();
    EXPECT_EQ(host.log, (Log{"say 4 wait 1", "stop dealer", "skip hidden", "resume background"}));
    EXPECT_TRUE(lessons.betLessonDone());
}

TEST_F(GuidedLessonsTest, RollDiceHidesTheSkipButtonButLeavesTheBetLessonPending) {
    GuidedLessons& lessons = newPlayer();
    lessons.beginBetLessonIfPending();
    host.log.clear();

    lessons.rollStarted();
    // The first roll resumes the background and hides the skip button. The second roll finds
    // nothing to do, and the lesson stays pending, so a box click still says step 3.
    EXPECT_EQ(host.log, (Log{"resume background", "skip hidden"}));
    EXPECT_FALSE(lessons.skipButtonVisible());

    host.log.clear();
    lessons.rollStarted();
    lessons.propositionBoxClicked();
    EXPECT_EQ(host.log, Log{"say 3 wait 1"});
}

TEST_F(GuidedLessonsTest, SpokenLessonsSayTheirStepsInOrderWhileThoughtsWait) {
    struct Case {
        int index;
        int firstStep;
        int lastStep;
        bool resumesBackground;
    };
    // Each spoken lesson says a fixed range of steps. Only rightAndWrongWayBets ends without
    // resuming the background sound.
    for (const Case& c : {Case{lesson::gameStats, 10, 18, true}, Case{lesson::gameBasics, 20, 24, true},
                          Case{lesson::rightAndWrongWayBets, 30, 32, false}}) {
        SCOPED_TRACE(c.index);
        host.log.clear();
        // A new lessons object is made on each pass, but the host and its thoughts flag carry over
        // from the last case.
        returningPlayer().runLesson(c.index);

        Log expected{"thoughts suspended", "chooser hidden", "stop dealer", "skip shown"};
        for (int step = c.firstStep; step <= c.lastStep; ++step) {
            expected.push_back("say " + std::to_string(step) + " wait 1");
        }
        expected.push_back("skip hidden");
        if (c.resumesBackground) expected.push_back("resume background");
        expected.push_back("thoughts allowed");
        EXPECT_EQ(host.log, expected);
    }
}

TEST_F(GuidedLessonsTest, SkipInTheMiddleOfAStepCutsTheDealerShortAndSaysNoMore) {
    GuidedLessons& lessons = returningPlayer();
    whileSaying(12, &GuidedLessons::skipClicked);

    lessons.runLesson(lesson::gameStats);
    // Step 12 is said to its end, and nothing after it is. The last five log entries show the
    // stop, in order, before the thoughts come back.
    EXPECT_EQ(host.spoken(), (Log{"say 10 wait 1", "say 11 wait 1", "say 12 wait 1"}));
    EXPECT_EQ(Log(host.log.end() - 5, host.log.end()),
              (Log{"say 12 wait 1", "stop dealer", "skip hidden", "resume background", "thoughts allowed"}));
}

TEST_F(GuidedLessonsTest, RollDiceDuringASpokenLessonEndsIt) {
    GuidedLessons& lessons = returningPlayer();
    whileSaying(21, &GuidedLessons::rollStarted);

    lessons.runLesson(lesson::gameBasics);
    EXPECT_EQ(host.spoken(), (Log{"say 20 wait 1", "say 21 wait 1"}));
    // A roll that ends the lesson still gives the thoughts back as the last request.
    EXPECT_EQ(host.log.back(), "thoughts allowed");
}

TEST_F(GuidedLessonsTest, ThoughtsGetBackTheirFormerStateFinishedOrStopped) {
    for (const bool suspendedBefore : {false, true}) {
        for (const bool stopped : {false, true}) {
            SCOPED_TRACE(std::string(suspendedBefore ? "suspended" : "allowed") + (stopped ? ", stopped" : ""));
            GuidedLessons& lessons = returningPlayer();
            // The flag is set after construction and before the run, so the lesson must read it
            // when it starts.
            host.suspended = suspendedBefore;
            // Captured by reference, so the lambda reaches the lessons object made on this pass.
            // Every step must be said with thoughts suspended, whether or not it is then cut
            // short.
            host.whileSaying = [&](int) {
                EXPECT_TRUE(host.suspended);
                if (stopped) lessons.skipClicked();
            };
            lessons.runLesson(lesson::rightAndWrongWayBets);
            EXPECT_EQ(host.suspended, suspendedBefore);
        }
    }
}

TEST_F(GuidedLessonsTest, MoneyManagerLessonShowsThePlaceholderWindowWhileItRuns) {
    GuidedLessons& lessons = returningPlayer();
    lessons.runLesson(lesson::moneyManager);
    // The placeholder is shown before the skip button and hidden before it.
    EXPECT_EQ(host.log, (Log{"thoughts suspended", "chooser hidden", "stop dealer", "placeholder shown", "skip shown",
                             "say 50 wait 1", "say 51 wait 1", "say 52 wait 1", "placeholder hidden", "skip hidden",
                             "thoughts allowed"}));

    host.log.clear();
    whileSaying(51, &GuidedLessons::skipClicked);
    lessons.runLesson(lesson::moneyManager);
    // When skipped, the placeholder is hidden after the background resumes, unlike the finished
    // order above.
    EXPECT_EQ(Log(host.log.end() - 6, host.log.end()),
              (Log{"say 51 wait 1", "stop dealer", "skip hidden", "resume background", "placeholder hidden",
                   "thoughts allowed"}));
}

TEST_F(GuidedLessonsTest, PurseHelpExplainsThePurseUnlessSkipped) {
    GuidedLessons& lessons = returningPlayer();
    lessons.purseHelpClicked();
    // Purse help plays a sound effect and shows skip, but it never touches the thoughts or the
    // chooser.
    EXPECT_EQ(host.log, (Log{"sound 7", "skip shown", "say 60 wait 1", "say 61 wait 1", "skip hidden"}));

    host.log.clear();
    whileSaying(60, &GuidedLessons::skipClicked);
    lessons.purseHelpClicked();
    EXPECT_EQ(host.spoken(), Log{"say 60 wait 1"});
}

TEST_F(GuidedLessonsTest, HistoryNoticesAreSaidOutsideAnyLesson) {
    GuidedLessons& lessons = start({.usedOnce = true, .firstUseGreeted = true, .historyCapacity = 1000});
    // Steps 40 to 42 are said bare, with no skip button and no change to the thoughts.
    for (int step : {40, 41, 42}) startFlow(lessons.sayLessonStep(step, 1));
    EXPECT_EQ(host.log, (Log{"say 40 wait 1", "say 41 wait 1", "say 42 wait 1"}));
}

TEST_F(GuidedLessonsTest, UnknownStepsAndLessonsDoNothing) {
    GuidedLessons& lessons = newPlayer();
    // These steps fall in gaps between the step ranges, and -1 and 5 are not lessons, so none of
    // them may reach the host.
    for (int step : {0, 6, 19, 99}) startFlow(lessons.sayLessonStep(step, 1));
    lessons.runLesson(-1);
    lessons.runLesson(5);
    EXPECT_EQ(host.log, Log{});
}

TEST_F(GuidedLessonsTest, ChooserButtonsClickAndSwitchTheBackgroundSound) {
    GuidedLessons& lessons = returningPlayer();
    lessons.openLessonChooser();
    lessons.closeLessonChooser();
    // Both buttons play the same effect. Opening stops the background sound and closing resumes
    // it.
    EXPECT_EQ(host.log, (Log{"sound 7", "stop background", "chooser shown", "sound 7", "chooser hidden",
                             "resume background"}));
}

}  // namespace
}  // namespace rollwell
