#include "scenes/CombatContentReader.h"

namespace {

using Value = ContentValue<nlohmann::json>;

float number(const Value& value, const char* key) { return value.field(key).number<float>(); }

RunnerContent runner(const Value& value) {
    const RunnerTuning controller{number(value, "runSpeed"),
                                  number(value, "acceleration"),
                                  number(value, "turnDegreesPerSecond"),
                                  number(value, "maxStamina"),
                                  number(value, "staminaPerSecond"),
                                  number(value, "rollCost"),
                                  number(value, "rollSeconds"),
                                  number(value, "groundReach")};
    return {controller, number(value, "maxHealth"), number(value, "mass")};
}

ContactDamageContent contactDamage(const Value& value) {
    return {value.field("tags").texts(), number(value, "damage")};
}

BoxContent box(const Value& value) {
    return {number(value, "mass"), number(value, "drag"), contactDamage(value.field("damage"))};
}

ConeLimit cone(const Value& value) { return {number(value, "swing"), number(value, "twist")}; }

HingeLimit hinge(const Value& value) { return {number(value, "low"), number(value, "high")}; }

RagdollContent ragdoll(const Value& value) {
    return {number(value, "partMass"),     cone(value.field("spine")), cone(value.field("neck")),
            cone(value.field("shoulder")), cone(value.field("hip")),   hinge(value.field("elbow")),
            hinge(value.field("knee"))};
}

EffectsContent effects(const Value& value) {
    return {number(value, "bloodDeadTime"), number(value, "flashIntensity"),
            number(value, "flashDelay"), number(value, "flashDown")};
}

}  // namespace

CombatContent readCombatContent(const Value& value) {
    return {runner(value.field("runner")),   contactDamage(value.field("targetDamage")),
            box(value.field("box")),         ragdoll(value.field("ragdoll")),
            effects(value.field("effects")), value.field("danceAnimations").texts()};
}
