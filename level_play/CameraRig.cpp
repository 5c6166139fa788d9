#include "level_play/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "core/Camera.h"
#include "core/GameObject.h"
#include "core/PhysicsWorld.h"
#include "core/RayBoxEntry.h"
#include "core/Rigidbody.h"
#include "core/Time.h"
#include "core/Visual.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Where the camera looks on a character: its chest.
constexpr glm::vec3 kChest{0.0f, 1.2f, 0.0f};
// The lowest point of a character that must stay in sight: just above its feet.
constexpr glm::vec3 kFeet{0.0f, 0.3f, 0.0f};
// The follow camera looks this far ahead along the run for what would hide the legs, about
// the time it takes to climb; a body keeps this far from what it runs into.
constexpr float kFeetLeadSeconds = 0.35f;
constexpr float kBodyRadius = 0.4f;
// The follow camera climbs in this many steps, up to this steep a look down at the character.
constexpr int kClimbSteps = 10;
constexpr float kSteepestDegrees = 82.0f;
// Scenery this much farther from the character than the follow camera stands is left out of
// its sight tests: a camera easing after a running character lags less than this.
constexpr float kSceneryMargin = 4.0f;
// How far past the character the follow camera looks while level behind it.
constexpr float kLookAhead = 4.0f;
// Where the dead camera looks on the shot target: its body on the ground.
constexpr glm::vec3 kLying{0.0f, 0.3f, 0.0f};
// Kept between the camera and a wall it pulled in against.
constexpr float kWallGap = 0.3f;
// The farthest the follow camera backs off to bring the target and the gun into view.
constexpr float kFarthestFollow = 18.0f;
// The dead camera looks at the target from this far toward the gun and up.
constexpr float kDeadBack = 5.0f;
constexpr float kDeadHeight = 3.5f;
// It aims this far past the body, so the body and the ground it is thrown onto sit in the lower
// half of the picture, under the outcome band that comes down over the upper half.
constexpr float kDeadLookPast = 3.0f;

glm::vec2 ground(glm::vec3 point) { return {point.x, point.z}; }

glm::vec2 unit(glm::vec2 v, glm::vec2 otherwise) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : otherwise;
}

float degreesBetween(glm::vec2 a, glm::vec2 b) {
    return glm::degrees(
        std::acos(std::clamp(glm::dot(unit(a, {0, 1}), unit(b, {0, 1})), -1.0f, 1.0f)));
}

// The target shown, or once it is shot and gone, any of the level's targets: they all stand on
// the same spot.
GameObject* targetOf(const std::vector<Ref<GameObject>>& figures) {
    GameObject* any = nullptr;
    for (const Ref<GameObject>& figure : figures) {
        if (figure && figure->activeInHierarchy()) return figure.get();
        if (figure && !any) any = figure.get();
    }
    return any;
}

}  // namespace

glm::vec3 CameraRig::unblocked(glm::vec3 focus, glm::vec3 position) {
    const glm::vec3 away = position - focus;
    const float reach = glm::length(away);
    const float clear = clearReach(focus, position);
    if (clear >= reach) return position;
    return focus + away / reach * std::max(0.0f, clear - kWallGap);
}

float CameraRig::clearReach(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 away = to - from;
    const float reach = glm::length(away);
    if (reach < 1e-3f) return reach;
    float clear = reach;
    if (const auto hit = physics().raycast(from, away)) clear = std::min(clear, hit->distance);
    for (const Box& box : nearScenery_) {
        if (const auto enters = rayBoxEntry(from, away, box.min, box.max, 1.0f))
            clear = std::min(clear, *enters * reach);
    }
    return clear;
}

void CameraRig::chooseBearing(glm::vec3 player, glm::vec3 target, glm::vec3 gun) {
    const glm::vec2 toTarget = unit(ground(target - player), {0.0f, 1.0f});
    const glm::vec2 toGun = unit(ground(gun - player), {-1.0f, 0.0f});
    // Between the two; where they lie opposite each other, across the gun's line of fire.
    const glm::vec2 bearing = unit(toTarget + toGun, {toTarget.y, -toTarget.x});
    bearing_ = bearing;
    // Backed off until both stand within the view's sides.
    distance_ = followDistance;
    while (distance_ < kFarthestFollow) {
        const glm::vec2 camera = ground(player) - bearing * distance_;
        if (degreesBetween(ground(target) - camera, bearing) <= inViewDegrees &&
            degreesBetween(ground(gun) - camera, bearing) <= inViewDegrees)
            break;
        distance_ += 0.5f;
    }
}

void CameraRig::gatherScenery() {
    LevelModel_Handler* level = LevelModel_Handler::lvl(engine()).get();
    GameObject* scenery = level ? level->gameObject().child("scenery") : nullptr;
    if (!scenery) return;
    for (const GameObject* piece : scenery->children()) {
        const auto* visual = piece->get<Visual>();
        // The ground around the arena lies flat: nothing stands in the way there.
        if (!visual || visual->shape == VisualShape::Plane) continue;
        const glm::vec3 middle = piece->transform().position();
        scenery_.push_back({middle - visual->size / 2.0f, middle + visual->size / 2.0f});
    }
}

bool CameraRig::seesWhole(glm::vec3 player, glm::vec3 eye) {
    for (const glm::vec3 part : {player + kFeet, player + kChest}) {
        if (clearReach(part, eye) < glm::distance(part, eye)) return false;
    }
    return true;
}

CameraRig::Pose CameraRig::following(glm::vec3 player, glm::vec3 ahead) {
    const glm::vec3 back{bearing_->x, 0.0f, bearing_->y};
    const glm::vec3 focus = player + kChest;
    const float height = followHeight * distance_ / followDistance;
    const float reach = followReach();
    const float level = std::atan2(height, distance_);
    const float steepest = glm::radians(kSteepestDegrees);
    // Climbing round the chest, looking less far ahead the steeper it looks down, so the
    // character stays in the middle of the picture.
    const auto climbed = [&](int step) {
        const float share = static_cast<float>(step) / kClimbSteps;
        const float pitch = glm::mix(level, steepest, share);
        const glm::vec3 eye =
            focus - back * (reach * std::cos(pitch)) + kUp * (reach * std::sin(pitch));
        return Pose{eye, focus + back * (kLookAhead * (1.0f - share)), focus};
    };
    // The lowest that sees the character whole where it is and where it runs; else where it is.
    std::optional<Pose> seesNow;
    for (int step = 0; step <= kClimbSteps; ++step) {
        const Pose pose = climbed(step);
        if (!seesWhole(player, pose.position)) continue;
        if (ahead == player || seesWhole(ahead, pose.position)) return pose;
        if (!seesNow) seesNow = pose;
    }
    // Hidden however high: as low as it stands, pulled in front of the wall below.
    return seesNow.value_or(climbed(0));
}

CameraRig::Pose CameraRig::framing(glm::vec3 player, glm::vec3 target, glm::vec3 gun) const {
    // From high on the follow bearing, far enough back to hold all three.
    const glm::vec3 middle = (player + target + gun) / 3.0f + kChest;
    const float spread = std::max(
        {glm::length(player - middle), glm::length(target - middle), glm::length(gun - middle)});
    const float reach = 1.6f * spread + 6.0f;
    const glm::vec3 back{bearing_->x, 0.0f, bearing_->y};
    return {middle - back * reach * 0.6f + kUp * reach * 0.8f, middle, middle};
}

CameraRig::Pose CameraRig::deadView(glm::vec3 focus, float gunSide) {
    // The body lies still and the walls stand where they stood: the view found stays right.
    if (deadShot_ && deadShot_->focus == focus && deadShot_->gunSide == gunSide)
        return deadShot_->pose;
    deadShot_ = DeadShot{focus, gunSide, findDeadView(focus, gunSide)};
    return deadShot_->pose;
}

CameraRig::Pose CameraRig::findDeadView(glm::vec3 focus, float gunSide) {
    // From the gun's side first; from the first way round with nothing solid in between.
    const glm::vec2 ways[] = {{gunSide, 1.0f}, {gunSide, -1.0f}, {gunSide, 0.0f},  {0.0f, 1.0f},
                              {0.0f, -1.0f},   {-gunSide, 1.0f}, {-gunSide, -1.0f}};
    const auto pastBody = [focus](glm::vec3 from) {
        const glm::vec2 on = unit(ground(focus - from), {1.0f, 0.0f}) * kDeadLookPast;
        return focus + glm::vec3(on.x, 0.0f, on.y);
    };
    std::optional<glm::vec3> first;
    for (const glm::vec2 way : ways) {
        const glm::vec2 along = glm::normalize(way) * kDeadBack;
        const glm::vec3 position = focus + glm::vec3(along.x, kDeadHeight, along.y);
        if (!first) first = position;
        if (unblocked(focus, position) == position) return {position, pastBody(position), focus};
    }
    // Walled off all round: pulled in front of the wall on the gun's side.
    const glm::vec3 pulledIn = unblocked(focus, *first);
    return {pulledIn, pastBody(*first), focus};
}

std::optional<CameraRig::Pose> CameraRig::wanted() {
    LevelModel_Handler* level = LevelModel_Handler::lvl(engine()).get();
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (!level || !controller || !level->laser) return std::nullopt;
    GameObject* target = targetOf(level->Presidents);
    GameObject* player = level->CurrentPlayer.get();
    if (!target || !player) return std::nullopt;
    const glm::vec3 gun = level->laser->transform().position();
    const glm::vec3 targetAt = target->transform().position();
    // The shot target lies on the ground.
    if (mode == Mode::Dead) return deadView(targetAt + kLying, gun.x > targetAt.x ? 1.0f : -1.0f);
    const glm::vec3 playerAt = player->transform().position();
    if (!bearing_) {
        chooseBearing(playerAt, targetAt, gun);
        gatherScenery();
    }
    // Drawn, the camera keeps to the character as the character is drawn, between physics steps.
    if (auto* camera = gameObject().get<Camera>()) camera->follows = *player;
    const LevelPhase phase = controller->phase();
    if (phase == LevelPhase::Loading || phase == LevelPhase::CutScene ||
        phase == LevelPhase::Objective)
        return framing(playerAt, targetAt, gun);
    keepNearScenery(playerAt + kChest, followReach() + kSceneryMargin);
    const glm::vec3 ahead = runningTo(*player);
    return following(playerAt, ahead);
}

float CameraRig::followReach() const {
    return std::hypot(distance_, followHeight * distance_ / followDistance);
}

void CameraRig::keepNearScenery(glm::vec3 centre, float radius) {
    nearScenery_.clear();
    for (const Box& box : scenery_) {
        if (glm::all(glm::lessThan(box.min, centre + radius)) &&
            glm::all(glm::greaterThan(box.max, centre - radius)))
            nearScenery_.push_back(box);
    }
}

glm::vec3 CameraRig::runningTo(const GameObject& player) {
    const glm::vec3 at = player.transform().position();
    const auto* body = player.get<Rigidbody>();
    if (!body) return at;
    const glm::vec3 run{body->velocity().x, 0.0f, body->velocity().z};
    const glm::vec3 feet = at + kFeet;
    const float reach = glm::length(run) * kFeetLeadSeconds;
    if (reach < 1e-3f) return at;
    const float clear =
        std::max(0.0f, clearReach(feet, feet + run * kFeetLeadSeconds) - kBodyRadius);
    return at + run * (kFeetLeadSeconds * std::min(clear, reach) / reach);
}

void CameraRig::lateUpdate() {
    const std::optional<Pose> pose = wanted();
    if (!pose) return;
    Transform& transform = gameObject().transform();
    glm::vec3 position = pose->position;
    glm::vec3 lookAt = pose->lookAt;
    if (mode == Mode::Follow) {
        if (lookAt_) {
            // Unscaled, so the slow motion of a finish does not drag the camera behind.
            const float seconds = time().unscaledDeltaTime();
            const float follow = 1.0f - std::exp(-seconds / std::max(settleSeconds, 1e-3f));
            position = glm::mix(transform.position(), position, follow);
            lookAt = glm::mix(*lookAt_, lookAt, follow);
        }
        position = unblocked(pose->subject, position);
    }
    lookAt_ = lookAt;
    transform.setPosition(position);
    const glm::vec3 ahead = lookAt - position;
    if (glm::length(ahead) > 1e-3f)
        transform.setRotation(glm::quatLookAtLH(glm::normalize(ahead), kUp));
}
