/*
 * Checks poseAt, which gives an animation's pose at a time by easing each channel between the
 * keyframes around it, holding the first pose before the start and the last after the end, and
 * wrapping looping animations at their duration. It also checks blendPoses, which mixes two poses
 * channel by channel.
 */
#include "characters/character_pose.h"

#include <gtest/gtest.h>

#include <vector>

namespace rollwell {
namespace {

// Keyframes at 100, 300 and 500 ms raise rightShoulder from 0 to 100 to 160, with the dice in the
// right hand from 300 on.
CharacterAnimation raiseAndDrop(bool loops) {
    CharacterPose raised;
    raised.rightShoulder = 100;
    raised.dice = DiceHand::right;
    CharacterPose high = raised;
    high.rightShoulder = 160;
    return {{{100, {}}, {300, raised}, {500, high}}, loops};
}

struct Moment {
    int at;
    double rightShoulder;
    DiceHand dice;
};

TEST(CharacterPose, ThePoseEasesBetweenKeyframesAndHoldsAtTheEnds) {
    const CharacterAnimation animation = raiseAndDrop(false);
    // 150 ms is a quarter of the way from 100 to 300; the eased fraction there is 0.15625, giving
    // 15.625. Halfway the fraction is 0.5, giving 50, and halfway from 300 to 500 gives 130. Dice
    // are not eased: they switch on the keyframe.
    const std::vector<Moment> moments{
        {-50, 0, DiceHand::none},    // before it starts
        {100, 0, DiceHand::none},    // on the first keyframe
        {150, 15.625, DiceHand::none},  // a quarter of the way, eased
        {200, 50, DiceHand::none},   // halfway
        {299, 100, DiceHand::none},  // the dice come with the keyframe, not before
        {300, 100, DiceHand::right},
        {400, 130, DiceHand::right},
        {500, 160, DiceHand::right},
        {9000, 160, DiceHand::right},  // held after the end
    };
    for (const Moment& moment : moments) {
        const CharacterPose pose = poseAt(animation, moment.at);
        EXPECT_NEAR(pose.rightShoulder, moment.rightShoulder, 0.05) << moment.at;
        EXPECT_EQ(pose.dice, moment.dice) << moment.at;
    }
}

TEST(CharacterPose, ALoopingAnimationWrapsAtItsDuration) {
    const CharacterAnimation animation = raiseAndDrop(true);
    // The duration is 500, the last keyframe's time, so 700 wraps to 200 (giving 50) and 1400
    // wraps to 400 (giving 130).
    EXPECT_NEAR(poseAt(animation, 500 + 200).rightShoulder, 50, 0.05);
    EXPECT_NEAR(poseAt(animation, 1000 + 400).rightShoulder, 130, 0.05);
}

TEST(CharacterPose, AnAnimationWithoutKeyframesStandsStill) {
    EXPECT_EQ(poseAt(CharacterAnimation{}, 120), CharacterPose{});
}

TEST(CharacterPose, BlendingCoversEveryChannel) {
    CharacterPose to;
    // Every channel is set to 1 through its member pointer. Halfway from the default pose must
    // then be the midpoint of each channel's default and 1, which fails for any channel blendPoses
    // leaves out.
    for (const PoseChannel& channel : poseChannels) to.*channel.member = 1;
    const CharacterPose halfway = blendPoses(CharacterPose{}, to, 0.5);
    for (const PoseChannel& channel : poseChannels) {
        const double from = CharacterPose{}.*channel.member;
        EXPECT_DOUBLE_EQ(halfway.*channel.member, (from + 1) / 2) << channel.name;
    }
}

}  // namespace
}  // namespace rollwell
