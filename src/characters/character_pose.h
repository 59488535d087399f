#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace rollwell {

// Which hand holds the dice in a pose.
enum class DiceHand { none, left, right };

// The figure's stance at one instant. Angles are degrees: arms hang at 0 and
// rise outwards, elbows bend at positive values, leans and tilts are positive
// to the figure's right (the viewer's left).
struct CharacterPose {
    double lean = 0;
    double headTilt = 0;
    double leftShoulder = 0;
    double leftElbow = 0;
    double rightShoulder = 0;
    double rightElbow = 0;
    double stride = 0;   // leg swing of a walk
    double bob = 0;      // pixels the whole figure rises
    double mouth = 0;    // 0 closed to 1 wide open
    double opacity = 1;  // 0 invisible, for showing and hiding
    DiceHand dice = DiceHand::none;

    bool operator==(const CharacterPose&) const = default;
};

// The numeric channels by the names the character files use.
struct PoseChannel {
    std::string_view name;
    double CharacterPose::*member;
};
extern const std::array<PoseChannel, 10> poseChannels;

struct CharacterKeyframe {
    int atMilliseconds = 0;
    CharacterPose pose;
};

// One named animation: keyframes in rising time, each a whole pose.
struct CharacterAnimation {
    std::vector<CharacterKeyframe> keyframes;
    bool loops = false;

    int durationMilliseconds() const { return keyframes.empty() ? 0 : keyframes.back().atMilliseconds; }
};

// The pose `elapsed` milliseconds into the animation, eased between the
// keyframes on either side; a looping animation wraps, another holds its
// last pose. The dice go with the keyframe last passed.
CharacterPose poseAt(const CharacterAnimation& animation, int elapsedMilliseconds);

// Between two poses, `t` from 0 (`from`) to 1 (`to`), eased at both ends.
CharacterPose blendPoses(const CharacterPose& from, const CharacterPose& to, double t);

}  // namespace rollwell
