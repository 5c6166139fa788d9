/*
 * Lays the "combat" part of the worlds file over the built-in tuning. readCombatContent copies the
 * built-in values and hands each sub-part to a helper, which passes the matching member to
 * ContentFields with the range it must lie in. A refused or missing field therefore leaves the
 * built-in number already standing there.
 */
#include "scenes/CombatContentReader.h"

#include "scenes/BuiltInContent.h"

namespace {

using Fields = ContentFields<nlohmann::json>;

// Beyond these a value is a typo: a character faster than a car, heavier than a truck, a ragdoll
// joint bent past its opposite side.
constexpr float kMost = 100'000.0f;
// These limits only catch slips in the file; they are far wider than sensible tuning.
constexpr float kFastestRun = 50.0f;
constexpr float kHeaviest = 10'000.0f;
// Above zero, because a body or ragdoll part without mass makes no sense to the physics.
constexpr float kLightest = 0.1f;
constexpr float kLongest = 600.0f;
constexpr float kWidestAngle = 180.0f;

// One JSON part fills two levels of the struct: movement and stamina go into the controller's
// tuning, health and mass into RunnerContent itself.
void runner(const Fields& fields, RunnerContent& into) {
    RunnerTuning& tuning = into.controller;
    fields.number("runSpeed", tuning.runSpeed, 0.1f, kFastestRun, "metres per second");
    fields.number("acceleration", tuning.acceleration, 0.1f, kMost, "metres per second squared");
    fields.number("turnDegreesPerSecond", tuning.turnDegreesPerSecond, 1.0f, kMost,
                  "degrees per second");
    fields.number("maxStamina", tuning.maxStamina, 1.0f, kMost);
    fields.number("staminaPerSecond", tuning.staminaPerSecond, 0.0f, kMost);
    fields.number("rollCost", tuning.rollCost, 0.0f, kMost);
    // The lower bound stays above zero, so a roll always takes some time.
    fields.number("rollSeconds", tuning.rollSeconds, 0.05f, 10.0f, "seconds");
    fields.number("groundReach", tuning.groundReach, 0.01f, 2.0f, "metres");
    fields.number("maxHealth", into.maxHealth, 1.0f, kMost);
    fields.number("mass", into.mass, kLightest, kHeaviest, "kilograms");
}

void contactDamage(const Fields& fields, ContactDamageContent& into) {
    fields.texts("tags", into.tags);
    fields.number("damage", into.damage, 0.0f, kMost);
}

void cone(const Fields& fields, ConeLimit& into) {
    fields.number("swing", into.swingDegrees, 0.0f, kWidestAngle, "degrees");
    fields.number("twist", into.twistDegrees, 0.0f, kWidestAngle, "degrees");
}

void hinge(const Fields& fields, HingeLimit& into) {
    // Each end is bounded by the other, so a pair that starts in order stays in order. From 0 to
    // 130, a file giving low 10 and high 5 takes the 10, refuses the 5 and ends at 10 to 130. The
    // order matters: high is checked against the low just read.
    fields.number("low", into.lowDegrees, -kWidestAngle, into.highDegrees, "degrees");
    fields.number("high", into.highDegrees, into.lowDegrees, kWidestAngle, "degrees");
}

void ragdoll(const Fields& fields, RagdollContent& into) {
    fields.number("partMass", into.partMass, kLightest, kHeaviest, "kilograms");
    cone(fields.part("spine"), into.spine);
    cone(fields.part("neck"), into.neck);
    cone(fields.part("shoulder"), into.shoulder);
    cone(fields.part("hip"), into.hip);
    hinge(fields.part("elbow"), into.elbow);
    hinge(fields.part("knee"), into.knee);
}

void effects(const Fields& fields, EffectsContent& into) {
    // Zero is allowed on purpose, since it has its own meaning: the first spurt stays.
    fields.number("bloodDeadTime", into.bloodDeadTime, 0.0f, kLongest, "seconds");
    fields.number("flashIntensity", into.flashIntensity, 0.0f, kMost);
    fields.number("flashDelay", into.flashDelay, 0.0f, kLongest, "seconds");
    fields.number("flashDown", into.flashDown, 0.0f, kMost, "per second");
}

}  // namespace

CombatContent readCombatContent(const Fields& combat) {
    // Must come first: the structs' own defaults are zeros, which would leave the player unable to
    // move wherever a field is missing.
    CombatContent result = builtInCombat();
    runner(combat.part("runner"), result.runner);
    contactDamage(combat.part("targetDamage"), result.targetDamage);
    const Fields box = combat.part("box");
    box.number("mass", result.box.mass, kLightest, kHeaviest, "kilograms");
    box.number("drag", result.box.drag, 0.0f, kMost);
    contactDamage(box.part("damage"), result.box.damage);
    ragdoll(combat.part("ragdoll"), result.ragdoll);
    effects(combat.part("effects"), result.effects);
    // The file's list replaces the built-in one whole instead of adding to it. An empty list is
    // refused because the finishing dance is drawn from it.
    combat.read("danceAnimations", result.danceAnimations, [](const auto& value) {
        auto names = value.texts();
        if (names.empty()) value.fail("at least one animation state");
        return names;
    });
    return result;
}
