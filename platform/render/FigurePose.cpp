/*
 * Builds a simple animated figure out of capsules and a sphere, without stored animation: a pose
 * is computed from a motion and its time in seconds. A state name is matched to a motion, the
 * motion and time give joint angles, and the angles become one transform per part. Heights are
 * measured up from y = 0, and the figure faces +z. Transforms carry only rotation and position;
 * each part's size is returned beside its transform, so whoever draws it has to apply the size.
 */
#include "platform/render/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <string>

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Angles in degrees of the joints a motion moves; positive swings a limb backwards.
struct Joints {
    // A positive turn about x carries a hanging limb's end toward -z but the upright body's top
    // toward +z, hence backwards for limbs and forwards for bodyPitch.
    float leftLeg = 0.0f, rightLeg = 0.0f;
    float leftArm = 0.0f, rightArm = 0.0f;
    float armSpread = 6.0f;  // outwards from the body, both arms
    float headYaw = 0.0f;
    float bodyPitch = 0.0f;  // the whole figure about its pivot; positive leans forward
    float bodyRoll = 0.0f;
    float pivotHeight = 0.0f;  // fraction of the height the body turns about
    float lift = 0.0f;         // metres up
};

Joints jointsFor(FigureMotion motion, float t) {
    Joints j;
    switch (motion) {
        case FigureMotion::Idle:
        case FigureMotion::LookAround: {
            const float breath = std::sin(t * 2.2f);
            j.leftArm = 3.0f * breath;
            j.rightArm = -3.0f * breath;
            j.lift = 0.008f * breath;
            if (motion == FigureMotion::LookAround) j.headYaw = 45.0f * std::sin(t * 1.4f);
            break;
        }
        case FigureMotion::Run: {
            const float swing = std::sin(t * 11.0f);
            j.leftLeg = 40.0f * swing;
            j.rightLeg = -40.0f * swing;
            // Each arm swings against the leg on its side. The abs below lifts the body twice in a
            // cycle of about 0.57 seconds.
            j.leftArm = -45.0f * swing;
            j.rightArm = 45.0f * swing;
            j.bodyPitch = 12.0f;
            j.lift = 0.05f * std::abs(swing);
            break;
        }
        case FigureMotion::Roll: {
            // Wraps every 0.7 seconds: at t = 1.05 the remainder is 0.35, so turn is 0.5 and the
            // body is at 180 degrees.
            const float turn = std::fmod(t, 0.7f) / 0.7f;
            j.leftLeg = j.rightLeg = -80.0f;
            j.leftArm = j.rightArm = -70.0f;
            j.bodyPitch = 360.0f * turn;
            j.pivotHeight = 0.3f;
            j.lift = -0.35f;
            break;
        }
        case FigureMotion::Dance: {
            const float beat = std::sin(t * 6.0f);
            j.leftArm = -150.0f + 20.0f * beat;
            j.rightArm = -150.0f - 20.0f * beat;
            j.leftLeg = 10.0f * beat;
            j.rightLeg = -10.0f * beat;
            j.bodyRoll = 8.0f * std::sin(t * 3.0f);
            j.lift = 0.06f * std::abs(beat);
            break;
        }
        case FigureMotion::Fall: {
            // Clamped so that the figure stays down from 0.9 seconds on. At t = 0.45, done is 0.5
            // and the pitch only -22.5 degrees.
            const float done = std::min(t / 0.9f, 1.0f);
            // Speeds up as it goes, like a body toppling.
            j.bodyPitch = -90.0f * done * done;
            j.armSpread = 6.0f + 60.0f * done;
            j.lift = 0.12f * done;
            break;
        }
        case FigureMotion::Salute:
            j.rightArm = -150.0f;
            // Both arms get this. It moves the hanging left arm outwards, but the right one is
            // raised by 150 degrees, so the same turn tips its hand inwards, toward the head.
            j.armSpread = 20.0f;
            break;
    }
    return j;
}

glm::mat4 rotateX(const glm::mat4& m, float degrees) {
    return glm::rotate(m, degrees * kDegrees, {1.0f, 0.0f, 0.0f});
}

}  // namespace

FigureMotion motionForState(std::string_view state) {
    std::string name(state);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
    // The first match wins, so the order counts: "run_roll" is a Roll and "walk_fall" a Run.
    if (has("roll")) return FigureMotion::Roll;
    if (has("run") || has("walk")) return FigureMotion::Run;
    if (has("danc")) return FigureMotion::Dance;
    if (has("death") || has("die") || has("dead") || has("fall")) return FigureMotion::Fall;
    if (has("salut")) return FigureMotion::Salute;
    if (has("look")) return FigureMotion::LookAround;
    return FigureMotion::Idle;
}

std::vector<FigurePart> poseFigure(float width, float height, FigureMotion motion, float seconds) {
    const Joints j = jointsFor(motion, seconds);
    const float pivot = j.pivotHeight * height;
    // Acts on a point from the last call back: the pivot moves to the origin, the body pitches,
    // then rolls, and returns with the lift added. In a Roll with height 2 the pivot is at 0.6 and
    // ends up at 0.25.
    glm::mat4 body = glm::translate(glm::mat4(1.0f), {0.0f, j.lift + pivot, 0.0f});
    body = glm::rotate(body, j.bodyRoll * kDegrees, {0.0f, 0.0f, 1.0f});
    body = rotateX(body, j.bodyPitch);
    body = glm::translate(body, {0.0f, -pivot, 0.0f});

    const float hipY = 0.48f * height;
    const float shoulderY = 0.79f * height;
    const float legLength = 0.47f * height;
    const float armLength = 0.38f * height;
    const glm::vec3 legSize{0.26f * width, legLength, 0.26f * width};
    const glm::vec3 armSize{0.2f * width, armLength, 0.2f * width};

    // A limb hangs from its joint, turned about x (swing) and z (spread).
    const auto limb = [&](glm::vec3 joint, float swing, float spread, glm::vec3 size) {
        glm::mat4 m = glm::translate(body, joint);
        m = glm::rotate(m, spread * kDegrees, {0.0f, 0.0f, 1.0f});
        m = rotateX(m, swing);
        // Puts the joint half a limb's width below the limb's top end. A leg 0.94 long and 0.26
        // wide is moved down by 0.34, so its top is 0.13 above the hip.
        return glm::translate(m, {0.0f, -size.y / 2 + size.x / 2, 0.0f});
    };
    const float hipX = 0.17f * width;
    const float shoulderX = 0.36f * width;

    std::vector<FigurePart> parts;
    parts.push_back({VisualShape::Capsule, legSize,
                     limb({-hipX, hipY, 0.0f}, j.leftLeg, 0.0f, legSize), FigurePaint::Legs});
    parts.push_back({VisualShape::Capsule, legSize,
                     limb({hipX, hipY, 0.0f}, j.rightLeg, 0.0f, legSize), FigurePaint::Legs});
    const glm::vec3 torsoSize{0.62f * width, 0.4f * height, 0.62f * width};
    parts.push_back({VisualShape::Capsule, torsoSize,
                     glm::translate(body, {0.0f, 0.64f * height, 0.0f}), FigurePaint::Body});
    // The spread is negated on this side because a positive turn about z carries a hanging arm
    // toward +x.
    parts.push_back({VisualShape::Capsule, armSize,
                     limb({-shoulderX, shoulderY, 0.0f}, j.leftArm, -j.armSpread, armSize),
                     FigurePaint::Body});
    parts.push_back({VisualShape::Capsule, armSize,
                     limb({shoulderX, shoulderY, 0.0f}, j.rightArm, j.armSpread, armSize),
                     FigurePaint::Body});
    const float headSize = 0.16f * height;
    glm::mat4 head = glm::translate(body, {0.0f, height - headSize / 2, 0.0f});
    head = glm::rotate(head, j.headYaw * kDegrees, {0.0f, 1.0f, 0.0f});
    parts.push_back({VisualShape::Sphere, glm::vec3(headSize), head, FigurePaint::Skin});
    return parts;
}
