#pragma once

// Sets the pose of the Camera on its object; the renderer draws from that pose and decides
// nothing. The player's camera frames the level (the player's character, the target and the gun)
// until play starts, then settles behind the character and follows it at one bearing for the
// whole level, chosen so that the target and the gun's side are in view; the dead camera looks
// down on the shot target from the gun's side, the body in the lower half of its picture. Either
// pulls in in front of any solid body between it and what it looks at, so it never sees through a
// wall. Where a wall or the scenery outside the arena (a cactus, a lamp) would hide the
// character's legs or body, the follow camera climbs (to a moderate look down) or pulls in until
// it sees the whole character, always keeping the target in its picture; where no such pose
// shows the legs, it keeps the target and the character's head and chest.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "core/Behaviour.h"

class CameraRig final : public Behaviour {
public:
    enum class Mode { Follow, Dead };

    explicit CameraRig(Mode mode = Mode::Follow) : mode(mode) {}

    Mode mode;
    // Behind and above the character while following.
    float followDistance = 7.0f;
    float followHeight = 4.2f;
    // How far past the bearing's side a point may be and still be in view, in degrees: less
    // than half the narrowest field of view (a 60° vertical view in a 4:3 window).
    float inViewDegrees = 36.0f;
    // Seconds for the camera to cover most (63 %) of the way to where it should be.
    float settleSeconds = 0.25f;

    void lateUpdate() override;

    // Where a camera at `position` looking at `focus` stands, pulled in front of whatever solid
    // body or piece of scenery is between them.
    [[nodiscard]] glm::vec3 unblocked(glm::vec3 focus, glm::vec3 position);

private:
    struct Pose {
        glm::vec3 position;
        glm::vec3 lookAt;
        // What must stay in sight: no wall may stand between it and the camera.
        glm::vec3 subject;
        // What must stay in the picture while the camera eases toward this pose, if anything.
        std::optional<glm::vec3> framed;
    };
    [[nodiscard]] std::optional<Pose> wanted();
    [[nodiscard]] Pose framing(glm::vec3 player, glm::vec3 target, glm::vec3 gun) const;
    // Behind the character at `player`, with the target at `target` in the picture (and the
    // gun, where it can), seeing the character whole there and at `ahead`, where it runs, where
    // a pose can.
    [[nodiscard]] Pose following(glm::vec3 player, glm::vec3 ahead, glm::vec3 target,
                                 glm::vec3 gun);
    // Half the picture's height a metre ahead of the camera, from its field of view.
    [[nodiscard]] float viewTall() const;
    // Whether `point` is inside the picture of `pose`, clear of its edges and its top band;
    // `tall` is viewTall(), worked out once for the many poses a frame weighs.
    [[nodiscard]] static bool frames(const Pose& pose, glm::vec3 point, float tall);
    // Where the run takes the character a moment from now, short of what it runs into: the
    // camera climbs in time instead of lagging behind a wall the legs are about to vanish behind.
    [[nodiscard]] glm::vec3 runningTo(const GameObject& player);
    // Whether nothing solid and no piece of scenery stands between `eye` and `part`.
    [[nodiscard]] bool sees(glm::vec3 part, glm::vec3 eye);
    // Whether `eye` sees the character's feet and chest.
    [[nodiscard]] bool seesWhole(glm::vec3 player, glm::vec3 eye);
    // How far from `from` toward `to` the way is clear of solid bodies and scenery (the whole
    // way: their distance).
    [[nodiscard]] float clearReach(glm::vec3 from, glm::vec3 to);
    // The level's scenery that can stand in the way, as boxes (it has no bodies for rays).
    void gatherScenery();
    // The pieces of it within `radius` of `centre`, the only ones the sight tests look at.
    void keepNearScenery(glm::vec3 centre, float radius);
    // How far the follow camera stands from the character's chest.
    [[nodiscard]] float followReach() const;
    // Looking at `focus` from the side of the gun (`gunSide` along x: +1 or -1), or from another
    // side where that one is walled off; found once for the same focus and side.
    [[nodiscard]] Pose deadView(glm::vec3 focus, float gunSide);
    [[nodiscard]] Pose findDeadView(glm::vec3 focus, float gunSide);
    // The follow bearing (on the ground, x and z) and distance that keep both in view.
    void chooseBearing(glm::vec3 player, glm::vec3 target, glm::vec3 gun);

    struct Box {
        glm::vec3 min;
        glm::vec3 max;
    };
    std::vector<Box> scenery_;
    std::vector<Box> nearScenery_;
    std::optional<glm::vec2> bearing_;
    float distance_ = 0.0f;
    // Where the camera looks, eased along with where it stands.
    std::optional<glm::vec3> lookAt_;
    // The follow camera's pose among those it tries, kept to keep to it while it stays as good.
    struct FollowChoice {
        float aside;
        int step;
        float pull;
        float towardTarget;
        bool operator==(const FollowChoice&) const = default;
    };
    std::optional<FollowChoice> lastChoice_;
    // The dead camera's view and what it was found for.
    struct DeadShot {
        glm::vec3 focus;
        float gunSide;
        Pose pose;
    };
    std::optional<DeadShot> deadShot_;
};
