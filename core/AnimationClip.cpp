/*
 * Brings the time into the clip, finds the two keys around it and blends their poses.
 */
#include "core/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "core/Require.h"

SkeletonPose AnimationClip::sample(float seconds) const {
    require(!keys.empty(), "a clip has keys");
    if (keys.size() == 1) return keys.front().pose;
    float t = seconds;
    if (loops) {
        // fmod keeps the sign, so -0.25 s in a 1 s clip stays -0.25 and becomes 0.75 below.
        t = std::fmod(seconds, duration);
        if (t < 0.0f) t += duration;
    } else if (t >= keys.back().time) {
        return keys.back().pose;
    }
    t = std::max(t, 0.0f);
    const auto next = std::ranges::upper_bound(keys, t, {}, &Keyframe::time);
    // The first key is at 0 and t is not negative, so a key always precedes `next`.
    const Keyframe& before = *(next - 1);
    // Past the last key a looping clip turns back into its first.
    const Keyframe& after = next == keys.end() ? keys.front() : *next;
    const float end = next == keys.end() ? duration : after.time;
    const float span = std::max(end - before.time, 1e-6f);
    const float along = std::clamp((t - before.time) / span, 0.0f, 1.0f);
    return blend(before.pose, after.pose, eased ? along * along * (3.0f - 2.0f * along) : along);
}
