/*
 * Drives CharacterActor on a CharacterStage, whose virtual game clock and fake speech let each
 * test run requests to their end and read off game time. Requests to one character queue and run
 * one at a time in order, while different characters run at once; stopAll interrupts the running
 * request and all queued ones. Further tests cover keyframed poses, moving and fading, word and
 * thought balloons with their lingering, kept and placed text, and dragging a figure with the
 * mouse.
 */
#include "characters/qt/character_actor.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/qt/character_balloon.h"
#include "characters/qt/character_figure_widget.h"
#include "characters/qt/character_stage.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/pointer_events.h"

namespace rollwell {
namespace {

using testing::CharacterStage;
using testing::FakeCharacterSpeech;

// Collects the status of each handle in order, so a whole queue can be compared against one
// expected vector.
std::vector<RequestStatus> statusesOf(const std::vector<RequestHandle>& handles) {
    std::vector<RequestStatus> statuses;
    for (const RequestHandle& handle : handles) statuses.push_back(handle->status());
    return statuses;
}

TEST(CharacterActor, RequestsRunOneAfterAnotherInTheOrderGiven) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    const qint64 start = GameClock::now();
    // Only the first request starts at once; the others stay pending until the one before them has
    // finished.
    const std::vector<RequestHandle> handles{hal.show(), hal.play("wave"), hal.play("nod")};
    EXPECT_EQ(statusesOf(handles),
              (std::vector{RequestStatus::inProgress, RequestStatus::pending, RequestStatus::pending}));
    // finish runs the game clock until the handle reports finished and returns false after 30000
    // ms without it, so a stuck queue stops the test here.
    ASSERT_TRUE(CharacterStage::finish(handles[0]));
    EXPECT_EQ(statusesOf(handles), (std::vector{RequestStatus::done, RequestStatus::inProgress, RequestStatus::pending}));
    ASSERT_TRUE(CharacterStage::finish(handles[1]));
    EXPECT_EQ(handles[2]->status(), RequestStatus::inProgress);
    ASSERT_TRUE(CharacterStage::finish(handles[2]));
    // show 300, wave 1000, nod 300, back to back.
    EXPECT_NEAR(GameClock::now() - start, 1600, 30);
}

TEST(CharacterActor, AGestureMovesTheFigureThroughItsKeyframesAndBackToStanding) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    CharacterStage::finish(hal.show());
    const RequestHandle wave = hal.play("wave");
    // 400 ms into the wave is its middle keyframe, where the test character's rightShoulder is
    // 150; the tolerance of 15 allows for where the frame falls.
    CharacterStage::run(400);
    EXPECT_NEAR(hal.figure().pose().rightShoulder, 150, 15);
    CharacterStage::finish(wave);
    // Once done, the pose compares equal to a default CharacterPose, the standing figure.
    EXPECT_EQ(hal.figure().pose(), CharacterPose{});
}

TEST(CharacterActor, StopAllInterruptsTheRunningRequestAndEveryQueuedOne) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    CharacterStage::finish(hal.show());
    const std::vector<RequestHandle> handles{hal.play("wave"), hal.speak("Seven out"), hal.think("Oh no")};
    // At 200 ms the wave is running while the speech and the thought still wait in the queue.
    CharacterStage::run(200);
    hal.stopAll();
    EXPECT_EQ(statusesOf(handles),
              (std::vector{RequestStatus::interrupted, RequestStatus::interrupted, RequestStatus::interrupted}));
    EXPECT_EQ(hal.figure().pose(), CharacterPose{});
    // The queued speech never started, so nothing reached the fake speech.
    EXPECT_TRUE(stage.speech.said.empty());
    // The queue takes new requests at once afterwards.
    const RequestHandle nod = hal.play("nod");
    EXPECT_EQ(nod->status(), RequestStatus::inProgress);
    EXPECT_TRUE(CharacterStage::finish(nod));
}

TEST(CharacterActor, StopAllSilencesASpeechAndTakesItsBalloonAway) {
    CharacterStage stage;
    CharacterActor& dealer = stage.add(7, "Dealer7M");
    CharacterStage::finish(dealer.show());
    const RequestHandle speech = dealer.speak("Place your bets then click the Roll Dice button");
    CharacterStage::run(150);
    dealer.stopAll();
    EXPECT_EQ(speech->status(), RequestStatus::interrupted);
    // The fake counts every stop of an utterance, so 1 shows the running speech was cut off rather
    // than left to end.
    EXPECT_EQ(stage.speech.stopped, 1);
    EXPECT_FALSE(dealer.wordBalloon().isVisibleTo(&stage.window));
}

TEST(CharacterActor, AnAnimationTheCharacterLacksFailsAndTheQueueGoesOn) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    // moonwalk is not among the test character's animations, and no show comes first.
    const std::vector<RequestHandle> handles{hal.play("moonwalk"), hal.play("nod")};
    ASSERT_TRUE(CharacterStage::finish(handles[1]));
    // The missing animation ends as failed and the next request still runs to done.
    EXPECT_EQ(statusesOf(handles), (std::vector{RequestStatus::failed, RequestStatus::done}));
}

TEST(CharacterActor, DifferentCharactersWorkAtTheSameTime) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    CharacterActor& mary = stage.add(2, "Mary2F");
    const qint64 start = GameClock::now();
    const RequestHandle halWaves = hal.play("wave");
    const RequestHandle maryWaves = mary.play("wave");
    // Each character has its own queue, so both waves are in progress together.
    EXPECT_EQ(statusesOf({halWaves, maryWaves}), (std::vector{RequestStatus::inProgress, RequestStatus::inProgress}));
    ASSERT_TRUE(CharacterStage::finish(halWaves));
    ASSERT_TRUE(CharacterStage::finish(maryWaves));
    // Both end after about 1000 ms, one wave's length, not the 2000 that waiting in turn would
    // take.
    EXPECT_NEAR(GameClock::now() - start, 1000, 30);
}

// At the player's frame rate the frames come on game time too: on the
// virtual clock the requests take their own length, each one's end seen at
// most a frame (and a pass of the clock) late, however fast the waits run.
TEST(CharacterActor, AtTheFrameRateRequestsTakeTheirLengthOfGameTime) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    // add sets the frame interval to 0; here frames come every frameMilliseconds instead.
    hal.setFrameInterval(CharacterActor::frameMilliseconds);
    const qint64 start = GameClock::now();
    const std::vector<RequestHandle> handles{hal.show(), hal.play("wave"), hal.play("nod")};
    ASSERT_TRUE(CharacterStage::finish(handles[2]));
    const qint64 lasted = GameClock::now() - start;
    EXPECT_GE(lasted, 1600);
    // The upper bound lets each of the three requests end up to one frame and 10 ms late.
    EXPECT_LE(lasted, 1600 + 3 * (CharacterActor::frameMilliseconds + 10));
    EXPECT_EQ(statusesOf(handles), (std::vector{RequestStatus::done, RequestStatus::done, RequestStatus::done}));
}

TEST(CharacterActor, AHiddenCharacterIsPutInPlaceAndAVisibleOneWalksThere) {
    CharacterStage stage;
    CharacterActor& marty = stage.add(4, "Marty4M");
    // The character is still hidden, so the move is done at once with no walk.
    const RequestHandle placed = marty.moveTo({748, 515});
    EXPECT_EQ(placed->status(), RequestStatus::done);
    EXPECT_EQ(marty.position(), QPoint(748, 515));
    EXPECT_FALSE(marty.visible());

    CharacterStage::finish(marty.show());
    const qint64 start = GameClock::now();
    const RequestHandle walk = marty.moveTo({748 - 320, 515});  // two seconds at the walking speed
    CharacterStage::run(1000);
    // 320 px in 2000 ms is 160 px a second, so after 1000 ms x should be 748 - 160 = 588, give or
    // take 8.
    EXPECT_NEAR(marty.position().x(), 748 - 160, 8);
    // The looping walk animation swings stride between 10 and -10 while moving.
    EXPECT_NE(marty.figure().pose().stride, 0);
    ASSERT_TRUE(CharacterStage::finish(walk));
    EXPECT_NEAR(GameClock::now() - start, 2000, 30);
    EXPECT_EQ(marty.position(), QPoint(748 - 320, 515));
    // On arrival the walk stops and the pose is back to standing.
    EXPECT_EQ(marty.figure().pose(), CharacterPose{});
}

TEST(CharacterActor, ShowFadesInAndHideFadesOutUnlessFast) {
    CharacterStage stage;
    CharacterActor& mona = stage.add(5, "Mona5F");
    const RequestHandle shown = mona.show();
    EXPECT_TRUE(mona.visible());
    // show makes the figure visible at once and fades it in from the opacity 0 keyframe.
    EXPECT_LT(mona.figure().pose().opacity, 0.1);
    ASSERT_TRUE(CharacterStage::finish(shown));
    EXPECT_DOUBLE_EQ(mona.figure().pose().opacity, 1);

    const RequestHandle slow = mona.hide(false);
    CharacterStage::run(250);
    // The test hide animation lasts 500 ms, so at 250 ms the figure is still visible.
    EXPECT_TRUE(mona.visible());
    ASSERT_TRUE(CharacterStage::finish(slow));
    EXPECT_FALSE(mona.visible());

    CharacterStage::finish(mona.show());
    const RequestHandle fast = mona.hide(true);
    // A fast hide skips the fade and is done before any time passes.
    EXPECT_EQ(fast->status(), RequestStatus::done);
    EXPECT_FALSE(mona.visible());
    // Showing or hiding twice is simply done.
    EXPECT_EQ(mona.hide(true)->status(), RequestStatus::done);
}

TEST(CharacterActor, TheWordBalloonShowsWhatHasBeenSaidSoFar) {
    CharacterStage stage;
    CharacterActor& dealer = stage.add(7, "Dealer7M");
    dealer.moveTo({275, 320});
    CharacterStage::finish(dealer.show());
    const RequestHandle speech = dealer.speak("Six easy six");
    const CharacterBalloon& balloon = dealer.wordBalloon();
    ASSERT_TRUE(balloon.isVisibleTo(&stage.window));
    // The first word shows as soon as the speech starts.
    EXPECT_EQ(balloon.shownText(), "Six");
    // One word's time later the balloon shows two words.
    CharacterStage::run(FakeCharacterSpeech::millisecondsPerWord);
    EXPECT_EQ(balloon.shownText(), "Six easy");
    ASSERT_TRUE(CharacterStage::finish(speech));
    EXPECT_EQ(balloon.shownText(), "Six easy six");
    // Over the dealer's head, within the window.
    EXPECT_LT(balloon.geometry().bottom(), dealer.figure().geometry().top() + 30);
    // The balloon lies wholly inside the 1024 by 768 window.
    EXPECT_TRUE(stage.window.rect().contains(balloon.geometry()));
    // The words stay a moment to be read, then go.
    CharacterStage::run(CharacterActor::wordsLingerMilliseconds - 100);
    EXPECT_TRUE(balloon.isVisibleTo(&stage.window));
    // 200 more ms takes the total 100 ms past the linger time, so the balloon is gone.
    CharacterStage::run(200);
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
}

// An instruction stays in sight while the player looks for what it names:
// other words show over it for their moment, and it comes back after them.
TEST(CharacterActor, KeptWordsStayUntilLetGoAndComeBackAfterOtherSpeech) {
    CharacterStage stage;
    CharacterActor& dealer = stage.add(7, "Dealer7M");
    dealer.moveTo({275, 320});
    CharacterStage::finish(dealer.show());
    const CharacterBalloon& balloon = dealer.wordBalloon();
    ASSERT_TRUE(CharacterStage::finish(dealer.speakAndKeepWords("Click one of the amounts")));
    // A minute, far past any linger time, still leaves the kept words up.
    CharacterStage::run(60'000);
    EXPECT_TRUE(balloon.isVisibleTo(&stage.window));
    EXPECT_EQ(balloon.shownText(), "Click one of the amounts");

    ASSERT_TRUE(CharacterStage::finish(dealer.speak("Seven out")));
    EXPECT_EQ(balloon.shownText(), "Seven out");
    // Once the newer words have lingered, the kept instruction is shown again.
    CharacterStage::run(CharacterActor::wordsLingerMilliseconds + 100);
    EXPECT_TRUE(balloon.isVisibleTo(&stage.window));
    EXPECT_EQ(balloon.shownText(), "Click one of the amounts");

    // letWordsGo hides kept words at once, and later speech no longer brings them back.
    dealer.letWordsGo();
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
    CharacterStage::finish(dealer.speak("Seven out"));
    CharacterStage::run(CharacterActor::wordsLingerMilliseconds + 100);
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
}

// Words let go while still being said linger as any others; stopping drops them.
TEST(CharacterActor, KeptWordsLetGoEarlyOrStoppedAreNotKept) {
    CharacterStage stage;
    CharacterActor& dealer = stage.add(7, "Dealer7M");
    CharacterStage::finish(dealer.show());
    const CharacterBalloon& balloon = dealer.wordBalloon();
    const RequestHandle speech = dealer.speakAndKeepWords("Click a Roll Dice button");
    CharacterStage::run(FakeCharacterSpeech::millisecondsPerWord);
    // At this point one word has been shown and the speech is still running.
    dealer.letWordsGo();
    EXPECT_TRUE(balloon.isVisibleTo(&stage.window));
    ASSERT_TRUE(CharacterStage::finish(speech));
    CharacterStage::run(CharacterActor::wordsLingerMilliseconds + 100);
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));

    CharacterStage::finish(dealer.speakAndKeepWords("Click a Roll Dice button"));
    // The kept words here have finished being said; stopAll still takes the balloon away.
    dealer.stopAll();
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
    CharacterStage::finish(dealer.speak("Seven out"));
    CharacterStage::run(CharacterActor::wordsLingerMilliseconds + 100);
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
}

TEST(CharacterActor, SpeechGoesOutInTheCharactersOwnVoiceAndSpeed) {
    CharacterStage stage;
    CharacterActor& dealer = stage.add(7, "Dealer7M");
    // 150 is the Speed given under [voice] in the test character file.
    EXPECT_EQ(dealer.speed(), 150);
    CharacterStage::finish(dealer.speak("\\spd=150\\Two craps."));
    ASSERT_EQ(stage.speech.said.size(), 1u);
    // The text reaches the speech with its rate tag untouched, and the character's speed goes
    // along in the voice.
    EXPECT_EQ(stage.speech.said[0].text, "\\spd=150\\Two craps.");
    EXPECT_EQ(stage.speech.said[0].voice.speed, 150);
}

TEST(CharacterActor, ABalloonNearTheTopOfTheWindowHangsUnderTheHeadInstead) {
    CharacterStage stage;
    CharacterActor& walker = stage.add(10, "DealerWW");
    // y 25 leaves no room above the head inside the window.
    walker.moveTo({275, 25});
    CharacterStage::finish(walker.show());
    walker.speak("Good evening");
    EXPECT_GE(walker.wordBalloon().geometry().top(), 0);
    // The balloon's top sits below the figure's top, so it hangs under the head.
    EXPECT_GT(walker.wordBalloon().geometry().top(), walker.figure().geometry().top());
}

// The dealer stands just under the bet panels: his words find room off the
// panels the player works in, over his head, else under his chin, moved
// aside as far as the tail still reaches him.
TEST(CharacterActor, AWordBalloonKeepsOffThePanelsThePlayerWorksIn) {
    struct Case {
        const char* name;
        std::vector<QRect> panels;
        // Whether the balloon should lie wholly above the top of the head.
        bool overTheHead;
    };
    const Case cases[] = {
        {"no panel", {}, true},
        {"a panel over his head", {QRect(175, 0, 258, 340)}, false},
        {"and one beside him", {QRect(175, 0, 258, 340), QRect(433, 178, 220, 220)}, false},
        {"a panel on his left", {QRect(0, 249, 286, 512)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterStage stage;
        for (const QRect& place : c.panels) {
            auto* panel = new QWidget(&stage.window);
            panel->setGeometry(place);
            // Marks the panel as a place balloons must not cover.
            keepClearOfBalloons(*panel);
        }
        stage.window.show();
        CharacterActor& dealer = stage.add(7, "Dealer7M");
        dealer.moveTo({275, 320});
        CharacterStage::finish(dealer.show());
        CharacterStage::finish(dealer.speak("Click one of the five bet amounts now."));
        const QRect balloon = dealer.wordBalloon().geometry();
        for (const QRect& panel : c.panels) EXPECT_FALSE(balloon.intersects(panel));
        // Compares the balloon's bottom with the head's top to tell over from under.
        EXPECT_EQ(balloon.bottom() < dealer.figure().headTop().y(), c.overTheHead);
        // The head's x lies between the balloon's left and right edges, so the tail can reach him.
        EXPECT_GT(dealer.figure().headTop().x(), balloon.left());
        EXPECT_LT(dealer.figure().headTop().x(), balloon.right());
    }
}

TEST(CharacterActor, AThoughtIsSilentAndLastsAFewSeconds) {
    CharacterStage stage;
    CharacterActor& mona = stage.add(5, "Mona5F");
    CharacterStage::finish(mona.show());
    const qint64 start = GameClock::now();
    const RequestHandle thought = mona.think("I should have pressed the hard six.");
    const CharacterBalloon& balloon = mona.thoughtBalloon();
    ASSERT_TRUE(balloon.isVisibleTo(&stage.window));
    EXPECT_EQ(balloon.shownText(), "I should have pressed the hard six.");
    ASSERT_TRUE(CharacterStage::finish(thought));
    EXPECT_FALSE(balloon.isVisibleTo(&stage.window));
    EXPECT_TRUE(stage.speech.said.empty());
    const qint64 lasted = GameClock::now() - start;
    // A thought lasts at least 3 and at most 7 seconds of game time.
    EXPECT_GE(lasted, 3000);
    EXPECT_LE(lasted, 7000);
}

TEST(CharacterActor, DraggingHidesTheCharacterAtOnceAndTheDropAsksToGoHome) {
    CharacterStage stage;
    CharacterActor& jan = stage.add(6, "Jan6M");
    jan.moveTo({220, 605});
    CharacterStage::finish(jan.show());
    const RequestHandle gesture = jan.play("wave");
    std::vector<int> started, completed;
    QObject::connect(&jan, &CharacterActor::dragStarted, [&](int slot) { started.push_back(slot); });
    QObject::connect(&jan, &CharacterActor::dragCompleted, [&](int slot) { completed.push_back(slot); });
    CharacterFigureWidget& figure = jan.figure();
    // The centre, 10 px lower, is a point the figure's mask takes clicks on, as the last test
    // checks.
    const QPointF body = QRectF(figure.rect()).center() + QPointF(0, 10);

    testing::press(figure, body);
    testing::sendMouse(figure, QEvent::MouseMove, body + QPointF(2, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(started.empty());  // a twitch is no drag
    // A move of 40 by 30 px starts the drag: dragStarted carries slot 6, the figure hides and the
    // running wave is interrupted.
    testing::sendMouse(figure, QEvent::MouseMove, body + QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(started, std::vector{6});
    EXPECT_FALSE(jan.visible());
    EXPECT_EQ(gesture->status(), RequestStatus::interrupted);
    EXPECT_TRUE(completed.empty());

    // The drop lands wherever the pointer is, not on the hidden figure.
    testing::release(stage.window, QPointF(500, 300));
    EXPECT_EQ(completed, std::vector{6});
    // A second release gives no second dragCompleted, since the drag already ended.
    testing::release(stage.window, QPointF(500, 300));
    EXPECT_EQ(completed, std::vector{6});
}

TEST(CharacterActor, AClickWithoutMovingIsNoDrag) {
    CharacterStage stage;
    CharacterActor& jan = stage.add(6, "Jan6M");
    CharacterStage::finish(jan.show());
    int started = 0;
    QObject::connect(&jan, &CharacterActor::dragStarted, [&] { ++started; });
    testing::click(jan.figure());
    // A move with no button held after the click must not start a drag.
    testing::sendMouse(jan.figure(), QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(jan.visible());
}

TEST(CharacterActor, TheTableAroundTheFigureStaysClickable) {
    CharacterStage stage;
    CharacterActor& hal = stage.add(1, "Hal1M");
    CharacterStage::finish(hal.show());
    const QRegion takesClicks = hal.figure().mask();
    const QRect box = hal.figure().rect();
    // The box corners fall outside the mask, so clicks there reach the table under the figure.
    EXPECT_FALSE(takesClicks.contains(box.topLeft()));
    EXPECT_FALSE(takesClicks.contains(box.topRight()));
    EXPECT_TRUE(takesClicks.contains(box.center() + QPoint(0, 10)));
}

}  // namespace
}  // namespace rollwell
