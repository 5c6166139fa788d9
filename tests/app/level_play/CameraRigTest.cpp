// The player's camera in every shipped level: at the start of play it shows the target and the
// gun, and wherever the character runs it never stands in a wall nor looks at the character's
// chest through one or through the scenery outside the arena, keeps the target and the
// character in its picture, turns smoothly, and hides the legs only behind what stands close to
// them; the dead camera sees the shot target.

#include <glm/geometric.hpp>

#include "core/BoxCollider.h"
#include "core/Camera.h"
#include "core/Visual.h"
#include "level_play/Obstacle.h"
#include "tests/shipped/ShippedLevelFixture.h"

namespace {

constexpr float kAspect = 16.0f / 9.0f;
constexpr float kHeldSeconds = 3.0f;
constexpr float kCheckEvery = 0.1f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFeetHiddenAtMost = 0.25f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Just above the feet: the lowest point of the character that must stay in sight.
constexpr glm::vec3 kFeet{0.0f, 0.3f, 0.0f};
constexpr glm::vec3 kHead{0.0f, 1.8f, 0.0f};
constexpr glm::vec3 kTargetFeet{0.0f, 0.2f, 0.0f};
// What stands nearer the feet than this may hide them: a camera that looks down at under 60°
// and keeps the target in its picture sees over the arena's edge wall and scenery farther out.
constexpr float kWallAtFeet = 3.5f;
constexpr float kTurnPerFrameDegrees = 3.0f;
// Farther than this in a frame (several times a run's pace), the camera has cut to a new view.
constexpr float kCut = 0.4f;

struct Box {
    glm::vec3 min;
    glm::vec3 max;
    [[nodiscard]] bool holds(glm::vec3 point) const {
        return glm::all(glm::greaterThan(point, min)) && glm::all(glm::lessThan(point, max));
    }
};

}  // namespace

class CameraRigTest : public ShippedLevelFixture {
protected:
    [[nodiscard]] GameObject& camera() { return *find("playerCamera"); }

    // Whether `point` is within the camera's picture in a 16:9 window.
    bool inView(glm::vec3 point) {
        const Transform& pose = camera().transform();
        const glm::vec3 seen = glm::inverse(pose.rotation()) * (point - pose.position());
        const float up = std::tan(glm::radians(camera().get<Camera>()->fieldOfView) / 2.0f);
        return seen.z > 0.0f && std::abs(seen.y / seen.z) < up &&
               std::abs(seen.x / seen.z) < up * kAspect;
    }

    // The solid boxes that stop rays: obstacles other than fences, and the arena's edges.
    std::vector<Box> walls() {
        std::vector<Box> result;
        for (GameObject* group : {find("obstacles"), find("arenaEdges")}) {
            for (GameObject* part : group->children()) {
                const auto* collider = part->get<BoxCollider>();
                if (!collider || collider->layer() != CollisionLayer::Solid) continue;
                const glm::vec3 middle = part->transform().position();
                result.push_back(
                    {middle - collider->size() / 2.0f, middle + collider->size() / 2.0f});
            }
        }
        return result;
    }

    // Fails when the camera stands in a wall or a wall stands between it and what it shows.
    testing::AssertionResult clearOfWalls(const std::vector<Box>& walls) {
        return clearOfWalls(walls, camera().transform().position(),
                            player().transform().position() + glm::vec3(0.0f, 1.2f, 0.0f));
    }
    static testing::AssertionResult clearOfWalls(const std::vector<Box>& walls, glm::vec3 eye,
                                                 glm::vec3 chest) {
        const std::optional<glm::vec3> point = firstInTheWay(walls, eye, chest);
        if (!point) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "a wall holds " << point->x << " " << point->y << " " << point->z
               << " (camera at " << eye.x << " " << eye.y << " " << eye.z << ")";
    }
    // The point nearest `seen`, on the way from `eye` to it, inside a wall.
    static std::optional<glm::vec3> firstInTheWay(const std::vector<Box>& walls, glm::vec3 eye,
                                                  glm::vec3 seen) {
        for (int i = 20; i >= 0; --i) {
            const glm::vec3 point = glm::mix(eye, seen, static_cast<float>(i) / 20.0f);
            if (std::ranges::any_of(walls, [point](const Box& wall) { return wall.holds(point); }))
                return point;
        }
        return std::nullopt;
    }

    // The scenery outside the arena that stands up from the ground, as boxes.
    std::vector<Box> scenery() {
        std::vector<Box> result;
        for (GameObject* piece : model().gameObject().child("scenery")->children()) {
            const auto* visual = piece->get<Visual>();
            if (!visual || visual->shape == VisualShape::Plane) continue;
            const glm::vec3 middle = piece->transform().position();
            result.push_back({middle - visual->size / 2.0f, middle + visual->size / 2.0f});
        }
        return result;
    }

    GameObject& target() {
        for (const Ref<GameObject>& figure : model().Presidents)
            if (figure->activeInHierarchy()) return *figure;
        return *model().Presidents.front();
    }
};

TEST_P(CameraRigTest, ShowsTheTargetAndTheGunWhenPlayStarts) {
    for (std::size_t level = 0; level < levels; ++level) {
        playLevel(level);
        const glm::vec3 gun = find("gun")->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f);
        const glm::vec3 president = target().transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
        for (const float settle : {0.0f, 1.0f}) {
            runSeconds(settle);
            EXPECT_TRUE(inView(president)) << levelName(level) << ", " << settle << " s into play";
            EXPECT_TRUE(inView(gun)) << levelName(level) << ", " << settle << " s into play";
        }
    }
}

TEST_P(CameraRigTest, FramesTheTargetAndHidesTheFeetOnlyBehindWhatStandsCloseToThem) {
    for (std::size_t level = 0; level < levels; ++level) {
        playLevel(level);
        std::vector<Box> inTheWay = walls();
        std::ranges::copy(scenery(), std::back_inserter(inTheWay));
        const glm::vec3 spawn = player().transform().position();
        std::string failure;
        // Fails, saying why, unless the camera stands clear of walls, sees the chest, holds the
        // target and the character's head in its picture, and sees the feet wherever what would
        // hide them is farther from them than a moderate look down clears.
        const auto checked = [&](bool feetMayHide) {
            const glm::vec3 eye = camera().transform().position();
            const glm::vec3 at = player().transform().position();
            const glm::vec3 president = target().transform().position();
            if (const auto chest = clearOfWalls(inTheWay); !chest) return failure = chest.message();
            for (const glm::vec3 point : {president + kTargetFeet, president + kHead})
                if (!inView(point)) return failure = "the target is out of the picture";
            if (!inView(at + kHead)) return failure = "the head is out of the picture";
            const std::optional<glm::vec3> hides = firstInTheWay(inTheWay, eye, at + kFeet);
            if (hides && !feetMayHide &&
                glm::distance(glm::vec2(hides->x, hides->z), glm::vec2(at.x, at.z)) > kWallAtFeet)
                return failure = "feet hidden by " + std::to_string(hides->x) + " " +
                                 std::to_string(hides->y) + " " + std::to_string(hides->z);
            return failure = {};
        };
        const auto where = [&](int eighth, float held) {
            return levelName(level) + ", direction " + std::to_string(eighth * 45) +
                   " degrees, after " + std::to_string(held) + " s: ";
        };
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Back at the spawn, the camera eases back before the run (the jump is no play).
            respawn(spawn);
            runSeconds(kSettleSeconds);
            input.setMove(direction(eighth));
            // The legs may vanish for a moment while the camera climbs, never for longer.
            float feetHiddenFor = 0.0f;
            for (float held = 0.0f; held < kHeldSeconds; held += kCheckEvery) {
                runSeconds(kCheckEvery - kFrameSeconds);
                const glm::vec3 looked = camera().transform().forward();
                const glm::vec3 stood = camera().transform().position();
                frames(1);
                // From one frame to the next the view turns smoothly however it climbs, unless
                // the camera cuts past a wall.
                const float turned = glm::degrees(std::acos(
                    std::clamp(glm::dot(looked, camera().transform().forward()), -1.0f, 1.0f)));
                const bool cut = glm::distance(stood, camera().transform().position()) > kCut;
                if (turned > kTurnPerFrameDegrees && !cut) {
                    ADD_FAILURE() << where(eighth, held) << "the view jumped " << turned << "°";
                    break;
                }
                if (!checked(true).empty()) {
                    ADD_FAILURE() << where(eighth, held) << failure;
                    break;
                }
                feetHiddenFor = checked(false).empty() ? 0.0f : feetHiddenFor + kCheckEvery;
                if (feetHiddenFor > kFeetHiddenAtMost) {
                    ADD_FAILURE() << where(eighth, held) << failure;
                    break;
                }
            }
            // Stopped wherever the run ended, the same holds without the moment's grace.
            input.setMove(glm::vec2(0.0f));
            runSeconds(kSettleSeconds);
            EXPECT_EQ(checked(false), "") << where(eighth, kHeldSeconds + kSettleSeconds);
        }
    }
}

TEST_P(CameraRigTest, TheDeadCameraSeesTheShotTargetOnTheGround) {
    for (std::size_t level = 0; level < levels; ++level) {
        playLevel(level);
        // As a shot leaves it: the target gone, the dead camera shown.
        const glm::vec3 body = target().transform().position() + glm::vec3(0.0f, 0.3f, 0.0f);
        target().setActive(false);
        model().cameraChange();
        frames(1);
        const glm::vec3 eye = find("deadCamera")->transform().position();
        EXPECT_GT(glm::distance(eye, body), 2.0f) << levelName(level);
        EXPECT_TRUE(clearOfWalls(walls(), eye, body)) << levelName(level);
        // The outcome band covers the upper half: the body, and the ground up to 2 m beyond it
        // where the shot throws it, stay under the middle of the picture.
        const glm::vec3 up = find("deadCamera")->transform().up();
        const glm::vec3 past =
            body + 2.0f * glm::normalize(glm::vec3(body.x - eye.x, 0.0f, body.z - eye.z));
        for (const glm::vec3 spot : {body, past})
            EXPECT_LT(glm::dot(glm::normalize(spot - eye), up), 0.0f) << levelName(level);
        // Nothing it looks at moves: the picture holds while it is shown.
        frames(30);
        const Transform& later = find("deadCamera")->transform();
        EXPECT_EQ(later.position(), eye) << levelName(level);
        EXPECT_EQ(later.up(), up) << levelName(level);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CameraRigTest, testing::Range<std::size_t>(0, kWorlds.size()),
                         worldName);
