#pragma once

// A motion as keyframes: whole poses at moments of the clip, turned smoothly from one to the
// next. A looping clip runs from its last key back into its first over the same spacing as the
// keys before; a clip that does not loop holds its last pose.

#include <string>
#include <vector>

#include "core/SkeletonPose.h"

struct Keyframe {
    float time;  // seconds into the clip
    SkeletonPose pose;
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loops = true;
    // Metres the figure travels over the ground in one pass of the clip, at the common build,
    // for a clip played at the speed the figure moves (0: played at its own pace).
    float travel = 0.0f;
    // Slows into each key, for clips of a few keys; clips keyed densely turn through them evenly.
    bool eased = true;
    std::vector<Keyframe> keys;  // by time, the first at 0

    // The pose `seconds` into the clip.
    [[nodiscard]] SkeletonPose sample(float seconds) const;
};
