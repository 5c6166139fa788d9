/*
 * Assembles a rifle on a tripod, with the sniper behind it, as children of the gun's object, so
 * that moving or turning the gun carries them all. The gun points along its own +z with the ground
 * at y = 0, and the rifle's parts and the tripod's head are placed relative to muzzleHeight.
 * addPart makes each piece from a shape standing along y, and `along` gives the turn for those
 * that lean or lie.
 */
#include "scenes/SniperGun.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Visual.h"
#include "scenes/CharacterSetup.h"

namespace {

constexpr Colour kGunMetal{0.12f, 0.12f, 0.13f, 1.0f};
constexpr Colour kTripodMetal{0.3f, 0.3f, 0.32f, 1.0f};
constexpr Colour kStockWood{0.35f, 0.22f, 0.12f, 1.0f};
constexpr float kLegSpread = 0.5f;
constexpr float kLegWidth = 0.035f;
// Where the sniper kneels, behind the rifle's stock.
constexpr float kSniperBehind = 0.85f;

void addPart(Engine& engine, GameObject& gun, std::string name, VisualShape shape, glm::vec3 size,
             glm::vec3 at, glm::quat turn, Colour colour) {
    GameObject& part = engine.createObject(std::move(name), &gun);
    part.transform().setLocalPosition(at);
    part.transform().setLocalRotation(turn);
    part.add<Visual>(shape, size, paint(colour));
}

// Turns +y onto `direction`.
glm::quat along(glm::vec3 direction) {
    // The cross product gives the axis and the sine, the dot product the cosine, and atan2 of both
    // is right past 90 degrees too. For +z that is 90 degrees about x. A zero direction cannot be
    // normalized.
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 to = glm::normalize(direction);
    const glm::vec3 axis = glm::cross(up, to);
    const float sine = glm::length(axis);
    // Straight up or down leaves no axis to divide by, so x serves: no turn for up, half a turn
    // for down.
    if (sine < 1e-5f)
        return glm::angleAxis(to.y > 0.0f ? 0.0f : std::numbers::pi_v<float>,
                              glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::angleAxis(std::atan2(sine, glm::dot(up, to)), axis / sine);
}

}  // namespace

void addSniperGun(Engine& engine, GameObject& gun, const FigureContent& sniper,
                  float muzzleHeight) {
    const float head = muzzleHeight - 0.1f;
    // glm takes w first, so this is no turn at all.
    const glm::quat level{1.0f, 0.0f, 0.0f, 0.0f};
    const glm::quat lengthwise = along({0.0f, 0.0f, 1.0f});
    // Three legs from the head down to the ground, one pointing back under the stock.
    for (int leg = 0; leg < 3; ++leg) {
        const float around = std::numbers::pi_v<float> * (2.0f * static_cast<float>(leg) / 3.0f);
        // The angles are 0, 120 and 240 degrees: the first foot is at z = -0.5, the other two at x
        // = 0.43 and -0.43 with z = 0.25.
        const glm::vec3 foot{kLegSpread * std::sin(around), 0.0f, -kLegSpread * std::cos(around)};
        const glm::vec3 top{0.0f, head, 0.0f};
        addPart(engine, gun, "tripodLeg", VisualShape::Box,
                {kLegWidth, glm::length(top - foot), kLegWidth}, (top + foot) * 0.5f,
                along(top - foot), kTripodMetal);
    }
    addPart(engine, gun, "tripodHead", VisualShape::Box, {0.1f, 0.08f, 0.1f}, {0.0f, head, 0.0f},
            level, kTripodMetal);
    // The rifle, about 1.3 m from the stock's end to the muzzle.
    addPart(engine, gun, "receiver", VisualShape::Box, {0.07f, 0.11f, 0.45f},
            {0.0f, muzzleHeight, -0.05f}, level, kGunMetal);
    addPart(engine, gun, "barrel", VisualShape::Capsule, {0.035f, 0.8f, 0.035f},
            {0.0f, muzzleHeight, 0.58f}, lengthwise, kGunMetal);
    // Its front end, at z = -0.26, is just inside the receiver, which ends at -0.275, so no gap
    // shows.
    addPart(engine, gun, "stock", VisualShape::Box, {0.055f, 0.13f, 0.32f},
            {0.0f, muzzleHeight - 0.03f, -0.42f}, level, kStockWood);
    addPart(engine, gun, "scope", VisualShape::Capsule, {0.05f, 0.32f, 0.05f},
            {0.0f, muzzleHeight + 0.09f, -0.02f}, lengthwise, kGunMetal);
    addPart(engine, gun, "magazine", VisualShape::Box, {0.05f, 0.14f, 0.08f},
            {0.0f, muzzleHeight - 0.11f, 0.05f}, level, kGunMetal);

    GameObject& figure = engine.createObject("sniper", &gun);
    // Only moved back and not turned, so the figure keeps the gun's own heading.
    figure.transform().setLocalPosition({0.0f, 0.0f, -kSniperBehind});
    addCharacterVisual(figure, sniper);
    figure.add<Animator>(std::vector<std::string>{"Aim"}).play("Aim");
}
