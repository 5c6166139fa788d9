#include "level_play/CameraRig.h"

#include <algorithm>
#include <array>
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
// The follow camera climbs in this many steps, up to this steep a look down at the character:
// steeper, the target, the gun and the sky slip out of the top of the picture (at 82° the
// picture was the floor round the character's head and little else).
constexpr int kClimbSteps = 6;
constexpr float kSteepestDegrees = 58.0f;
// At each step it may also pull in to these shares of its distance (past scenery in the way) or
// back off (to hold the target and the character both).
constexpr float kPullIns[] = {1.0f, 0.75f, 0.55f, 1.4f, 1.8f, 2.4f};
// Where nothing straight behind the character sees its chest, it steps this far aside.
constexpr std::array kAsides{0.0f, 1.2f, -1.2f, 2.4f, -2.4f};
// And turn its look from ahead of the character this share of the way to the target.
constexpr float kTurnsToTarget[] = {0.0f, 0.15f, 0.3f, 0.5f, 0.75f, 1.0f};
// The follow camera's picture in the narrowest window it plays in (4:3), and how far toward its
// edges what it must show may be: a margin at the sides and the bottom, the top band left to
// the timer and the pause button.
constexpr float kNarrowestAspect = 4.0f / 3.0f;
constexpr float kFrameSide = 0.9f;
constexpr float kFrameTop = 0.8f;
constexpr glm::vec3 kHead{0.0f, 1.8f, 0.0f};
constexpr glm::vec3 kTargetFeet{0.0f, 0.2f, 0.0f};
// Scenery this much farther from the character than the follow camera stands is left out of
// its sight tests: a camera easing after a running character lags less than this.
constexpr float kSceneryMargin = 4.0f;
// How far past the character the follow camera looks while level behind it.
constexpr float kLookAhead = 4.0f;
// A hurried move this long in one frame is a cut to a new view, not a turn toward it.
constexpr float kCutDistance = 0.4f;
// The fastest the follow camera's view turns, in degrees a second.
constexpr float kTurnPerSecond = 170.0f;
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

bool CameraRig::sees(glm::vec3 part, glm::vec3 eye) {
    return clearReach(part, eye) >= glm::distance(part, eye);
}

bool CameraRig::seesWhole(glm::vec3 player, glm::vec3 eye) {
    return sees(player + kFeet, eye) && sees(player + kChest, eye);
}

float CameraRig::viewTall() const {
    const auto* camera = gameObject().get<Camera>();
    return std::tan(glm::radians(camera ? camera->fieldOfView : 60.0f) / 2.0f);
}

bool CameraRig::frames(const Pose& pose, glm::vec3 point, float tall) {
    const glm::vec3 forward = glm::normalize(pose.lookAt - pose.position);
    const glm::vec3 right = glm::normalize(glm::cross(kUp, forward));
    const glm::vec3 up = glm::cross(forward, right);
    const glm::vec3 to = point - pose.position;
    const float depth = glm::dot(to, forward);
    if (depth < 0.1f) return false;
    const float across = glm::dot(to, right) / depth / (tall * kNarrowestAspect);
    const float height = glm::dot(to, up) / depth / tall;
    return std::abs(across) < kFrameSide && height < kFrameTop && height > -kFrameSide;
}

CameraRig::Pose CameraRig::following(glm::vec3 player, glm::vec3 ahead, glm::vec3 target,
                                     glm::vec3 gun) {
    const glm::vec3 back{bearing_->x, 0.0f, bearing_->y};
    const glm::vec3 focus = player + kChest;
    const float tall = viewTall();
    const float height = followHeight * distance_ / followDistance;
    const float level = std::atan2(height, distance_);
    const float steepest = std::max(level, glm::radians(kSteepestDegrees));
    // Climbing round the chest and pulling in, looking less far ahead the steeper it looks down
    // so the character stays mid-picture, or turned a share of the way to the target to keep
    // that in the picture.
    const glm::vec3 side{back.z, 0.0f, -back.x};
    const auto climbed = [&](int step, float reach, float towardTarget, float aside = 0.0f) {
        const float share = static_cast<float>(step) / kClimbSteps;
        const float pitch = glm::mix(level, steepest, share);
        const glm::vec3 eye = focus - back * (reach * std::cos(pitch)) +
                              kUp * (reach * std::sin(pitch)) + side * aside;
        const glm::vec3 lookAt =
            glm::mix(focus + back * (kLookAhead * (1.0f - share)), target + kChest, towardTarget) +
            side * aside;
        return Pose{eye, lookAt, focus, std::nullopt};
    };
    // Always the target in the picture; best first the character from head to feet in it too,
    // the character seen whole where it is and where it runs; then seen whole where it is; then
    // its chest. Of two alike, the one with the gun in the picture too; then the pose taken last,
    // so the camera does not swing between two as good.
    enum Sight { Chest, WholeNow, WholeAhead };
    const auto worth = [](bool showsCharacter, Sight sight, bool showsGun) {
        return 16 * (showsCharacter ? 1 : 0) + 4 * sight + (showsGun ? 2 : 0);
    };
    const int perfect = worth(true, WholeAhead, true);
    std::optional<Pose> best;
    std::optional<FollowChoice> chosen;
    int bestWorth = -1;
    // The side stepped to last comes first, so the camera does not swing from side to side.
    std::array asides = kAsides;
    const float fullReach = followReach();
    std::stable_partition(asides.begin() + 1, asides.end(), [this](float aside) {
        return lastChoice_ && aside == lastChoice_->aside;
    });
    for (const float aside : asides) {
        if (bestWorth >= worth(true, Chest, false)) break;
        for (int step = 0; step <= kClimbSteps && bestWorth < perfect; ++step) {
            for (const float pull : kPullIns) {
                if (bestWorth >= perfect) break;
                const float reach = fullReach * pull;
                const glm::vec3 eye = climbed(step, reach, 0.0f, aside).position;
                if (!sees(focus, eye)) continue;
                Sight sight = Chest;
                // The chest is seen: the feet decide whether the character is seen whole.
                if (sees(player + kFeet, eye))
                    sight = (ahead == player || seesWhole(ahead, eye)) ? WholeAhead : WholeNow;
                if (worth(true, sight, true) + 1 <= bestWorth) continue;
                for (const float towardTarget : kTurnsToTarget) {
                    const Pose pose = climbed(step, reach, towardTarget, aside);
                    if (!frames(pose, target + kTargetFeet, tall) ||
                        !frames(pose, target + kHead, tall))
                        continue;
                    const FollowChoice choice{aside, step, pull, towardTarget};
                    const int poseWorth = worth(frames(pose, player + kHead, tall) &&
                                                    frames(pose, player + kFeet, tall),
                                                sight, frames(pose, gun + kChest, tall)) +
                                          (lastChoice_ == choice ? 1 : 0);
                    if (poseWorth <= bestWorth) continue;
                    best = pose;
                    chosen = choice;
                    bestWorth = poseWorth;
                }
            }
        }
    }
    lastChoice_ = chosen;
    // Nothing keeps both in the picture: as low as it stands, pulled in front of the wall below.
    if (!best) return climbed(0, followReach(), 0.0f);
    best->framed = target;
    return *best;
}

CameraRig::Pose CameraRig::framing(glm::vec3 player, glm::vec3 target, glm::vec3 gun) const {
    // From high on the follow bearing, far enough back to hold all three.
    const glm::vec3 middle = (player + target + gun) / 3.0f + kChest;
    const float spread = std::max(
        {glm::length(player - middle), glm::length(target - middle), glm::length(gun - middle)});
    const float reach = 1.6f * spread + 6.0f;
    const glm::vec3 back{bearing_->x, 0.0f, bearing_->y};
    return {middle - back * reach * 0.6f + kUp * reach * 0.8f, middle, middle, std::nullopt};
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
        if (unblocked(focus, position) == position)
            return {position, pastBody(position), focus, std::nullopt};
    }
    // Walled off all round: pulled in front of the wall on the gun's side.
    const glm::vec3 pulledIn = unblocked(focus, *first);
    return {pulledIn, pastBody(*first), focus, std::nullopt};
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
    return following(playerAt, ahead, targetAt, gun);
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
    // Hurried past a wall, the camera cuts to where it goes instead of turning its way there.
    bool cut = mode == Mode::Dead || !lookAt_;
    if (mode == Mode::Follow) {
        if (lookAt_) {
            // Unscaled, so the slow motion of a finish does not drag the camera behind.
            const float seconds = time().unscaledDeltaTime();
            const float follow = 1.0f - std::exp(-seconds / std::max(settleSeconds, 1e-3f));
            const glm::vec3 from = transform.position();
            const float tall = viewTall();
            // An ease that would pass behind a wall hurries past it instead of pressing the
            // camera against the character's back.
            // An ease that would lose the target out of the picture hurries too.
            const auto keeps = [&](float share) {
                const Pose between{glm::mix(from, pose->position, share),
                                   glm::mix(*lookAt_, pose->lookAt, share), pose->subject,
                                   std::nullopt};
                if (unblocked(pose->subject, between.position) != between.position) return false;
                // What the pose itself holds in its picture: the target, the character's chest.
                std::vector<glm::vec3> held{pose->subject};
                if (pose->framed)
                    held.insert(held.end(), {*pose->framed + kTargetFeet, *pose->framed + kHead});
                return std::ranges::all_of(held, [&](glm::vec3 point) {
                    return !frames(*pose, point, tall) || frames(between, point, tall);
                });
            };
            float share = follow;
            for (const float hurry : {0.25f, 0.5f, 1.0f}) {
                if (hurry <= share || keeps(share)) break;
                share = hurry;
            }
            position = glm::mix(from, position, share);
            lookAt = glm::mix(*lookAt_, lookAt, share);
            cut = share > follow && glm::distance(from, position) > kCutDistance;
        }
        position = unblocked(pose->subject, position);
    }
    lookAt_ = lookAt;
    transform.setPosition(position);
    const glm::vec3 ahead = lookAt - position;
    if (glm::length(ahead) < 1e-3f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(ahead), kUp);
    if (cut) {
        transform.setRotation(look);
        return;
    }
    // Pulled in front of a wall or switched to a steeper pose, the view still turns smoothly.
    const glm::quat from = transform.rotation();
    const float angle = 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(from, look))));
    const float most = glm::radians(kTurnPerSecond) * time().unscaledDeltaTime();
    transform.setRotation(angle <= most ? look : glm::slerp(from, look, most / angle));
}
