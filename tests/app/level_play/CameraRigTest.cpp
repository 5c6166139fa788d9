// The player's camera in every shipped level: at the start of play it shows the target and the
// gun, and wherever the character runs it never stands in a wall nor looks at the character
// through one or through the scenery outside the arena, and it keeps the character's legs in
// sight; the dead camera sees the shot target.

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
// Just above the feet: the lowest point of the character that must stay in sight.
constexpr glm::vec3 kFeet{0.0f, 0.3f, 0.0f};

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
        for (const Box& wall : walls) {
            for (int i = 0; i <= 20; ++i) {
                const glm::vec3 point = glm::mix(eye, chest, static_cast<float>(i) / 20.0f);
                if (wall.holds(point))
                    return testing::AssertionFailure()
                           << "a wall at " << wall.min.x << " " << wall.min.z << " holds "
                           << point.x << " " << point.y << " " << point.z << " (camera at " << eye.x
                           << " " << eye.y << " " << eye.z << ")";
            }
        }
        return testing::AssertionSuccess();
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

TEST_P(CameraRigTest, NeverStandsInAWallNorLosesTheCharacterBehindOne) {
    for (std::size_t level = 0; level < levels; ++level) {
        playLevel(level);
        std::vector<Box> inTheWay = walls();
        std::ranges::copy(scenery(), std::back_inserter(inTheWay));
        const glm::vec3 spawn = player().transform().position();
        const auto where = [&](int eighth) {
            return levelName(level) + ", direction " + std::to_string(eighth * 45) + " degrees";
        };
        for (int eighth = 0; eighth < 8; ++eighth) {
            respawn(spawn);
            input.setMove(direction(eighth));
            // The legs may vanish for a moment while the camera climbs, never for longer.
            float feetHiddenFor = 0.0f;
            for (float held = 0.0f; held < kHeldSeconds; held += kCheckEvery) {
                runSeconds(kCheckEvery);
                const glm::vec3 eye = camera().transform().position();
                const testing::AssertionResult chest = clearOfWalls(inTheWay);
                const testing::AssertionResult feet =
                    clearOfWalls(inTheWay, eye, player().transform().position() + kFeet);
                feetHiddenFor = feet ? 0.0f : feetHiddenFor + kCheckEvery;
                if (!chest || feetHiddenFor > 0.25f) {
                    ADD_FAILURE() << where(eighth) << ", after " << held << " s: "
                                  << (chest ? "feet hidden: " + std::string(feet.message())
                                            : std::string(chest.message()));
                    break;
                }
            }
            // Stopped wherever the run ended, it is seen from feet to chest.
            input.setMove(glm::vec2(0.0f));
            runSeconds(1.0);
            const glm::vec3 eye = camera().transform().position();
            EXPECT_TRUE(clearOfWalls(inTheWay)) << where(eighth);
            EXPECT_TRUE(clearOfWalls(inTheWay, eye, player().transform().position() + kFeet))
                << where(eighth);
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
