/*
 * Interpolates poses for keyframed animations. poseAt finds the keyframes on either side of a
 * time, and blendPoses eases every channel listed in poseChannels between them. The dice hand is
 * not in that table, so a blended pose keeps the dice of the earlier keyframe.
 */
#include "characters/character_pose.h"

#include <algorithm>

namespace rollwell {

// These are the channel names the character file parser matches. dice is deliberately absent
// because it is not a number.
const std::array<PoseChannel, 10> poseChannels{{
    {"lean", &CharacterPose::lean},
    {"headTilt", &CharacterPose::headTilt},
    {"leftShoulder", &CharacterPose::leftShoulder},
    {"leftElbow", &CharacterPose::leftElbow},
    {"rightShoulder", &CharacterPose::rightShoulder},
    {"rightElbow", &CharacterPose::rightElbow},
    {"stride", &CharacterPose::stride},
    {"bob", &CharacterPose::bob},
    {"mouth", &CharacterPose::mouth},
    {"opacity", &CharacterPose::opacity},
}};

CharacterPose blendPoses(const CharacterPose& from, const CharacterPose& to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // A smoothstep curve: t = 0.5 gives 0.5, and t = 0.25 gives 0.0625 × 2.5 = 0.15625.
    const double eased = t * t * (3 - 2 * t);
    // Starting from a copy of from keeps from's dice hand.
    CharacterPose pose = from;
    for (const PoseChannel& channel : poseChannels)
        pose.*channel.member = from.*channel.member + (to.*channel.member - from.*channel.member) * eased;
    return pose;
}

CharacterPose poseAt(const CharacterAnimation& animation, int elapsedMilliseconds) {
    const auto& frames = animation.keyframes;
    if (frames.empty()) return {};
    const int duration = animation.durationMilliseconds();
    int at = std::max(0, elapsedMilliseconds);
    // Wraps looping animations: with a duration of 1000, 2300 ms becomes 300, and exactly 1000
    // becomes 0.
    if (animation.loops && duration > 0) at %= duration;
    // Before the first keyframe, which may come after 0, that keyframe's pose is held.
    if (at <= frames.front().atMilliseconds) return frames.front().pose;
    const auto next = std::find_if(frames.begin(), frames.end(),
                                   [at](const CharacterKeyframe& frame) { return frame.atMilliseconds > at; });
    // Past the last keyframe of a non-looping animation, its last pose is held.
    if (next == frames.end()) return frames.back().pose;
    const CharacterKeyframe& previous = *(next - 1);
    const double span = next->atMilliseconds - previous.atMilliseconds;
    // Example: with keyframes at 200 and 600 and at = 300, t = 100 / 400 = 0.25.
    return blendPoses(previous.pose, next->pose, (at - previous.atMilliseconds) / span);
}

}  // namespace rollwell
