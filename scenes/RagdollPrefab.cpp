#include "scenes/RagdollPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/Ragdoll.h"
#include "combat/forceAddition.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "core/Visual.h"

namespace {

// The figure's proportions, feet at the root's origin, standing as the target stood.
struct PartShape {
    VisualShape shape;
    glm::vec3 size;
    glm::vec3 at;
};

struct Builder {
    Engine& engine;
    GameObject& root;
    std::shared_ptr<Material> paint;
    float mass;
    std::vector<Ref<Rigidbody>> parts;

    Rigidbody& part(const std::string& name, const PartShape& part) {
        GameObject& object = engine.createObject(name, &root);
        object.transform().setLocalPosition(part.at);
        object.add<Visual>(part.shape, part.size, paint);
        if (part.shape == VisualShape::Box) {
            object.add<BoxCollider>(part.size);
        } else if (part.shape == VisualShape::Sphere) {
            object.add<SphereCollider>(part.size.x / 2);
        } else {
            object.add<CapsuleCollider>(part.size.x / 2, part.size.y);
        }
        auto& body = object.add<Rigidbody>();
        body.setMass(mass);
        parts.emplace_back(body);
        return body;
    }

    // Joins `child` to `parent` at the top of the child (its half height above its centre).
    static Joint& join(Rigidbody& child, Rigidbody& parent, float halfHeight) {
        auto& joint = child.gameObject().add<Joint>();
        joint.connectedBody = parent;
        joint.anchor = {0.0f, halfHeight, 0.0f};
        return joint;
    }
    static void cone(Rigidbody& child, Rigidbody& parent, float halfHeight, ConeLimit limit) {
        Joint& joint = join(child, parent, halfHeight);
        joint.kind = JointKind::ConeTwist;
        joint.axis = {0.0f, 1.0f, 0.0f};
        joint.swingDegrees = limit.swingDegrees;
        joint.twistDegrees = limit.twistDegrees;
    }
    static void hinge(Rigidbody& child, Rigidbody& parent, float halfHeight, HingeLimit limit) {
        Joint& joint = join(child, parent, halfHeight);
        joint.kind = JointKind::Hinge;
        joint.axis = {1.0f, 0.0f, 0.0f};
        joint.lowDegrees = limit.lowDegrees;
        joint.highDegrees = limit.highDegrees;
    }
};

constexpr glm::vec3 kUpperLeg{0.16f, 0.45f, 0.16f};
constexpr glm::vec3 kLowerLeg{0.14f, 0.45f, 0.14f};
constexpr glm::vec3 kUpperArm{0.12f, 0.32f, 0.12f};
constexpr glm::vec3 kLowerArm{0.1f, 0.3f, 0.1f};
constexpr glm::vec3 kTorso{0.4f, 0.5f, 0.24f};

void buildLimbs(Builder& figure, Rigidbody& pelvis, Rigidbody& torso, const RagdollContent& content,
                float side, const std::string& name) {
    Rigidbody& upperLeg =
        figure.part("upperLeg" + name, {VisualShape::Capsule, kUpperLeg, {0.1f * side, 0.68f, 0}});
    figure.cone(upperLeg, pelvis, kUpperLeg.y / 2, content.hip);
    Rigidbody& lowerLeg =
        figure.part("lowerLeg" + name, {VisualShape::Capsule, kLowerLeg, {0.1f * side, 0.24f, 0}});
    figure.hinge(lowerLeg, upperLeg, kLowerLeg.y / 2, content.knee);
    Rigidbody& upperArm =
        figure.part("upperArm" + name, {VisualShape::Capsule, kUpperArm, {0.28f * side, 1.38f, 0}});
    figure.cone(upperArm, torso, kUpperArm.y / 2, content.shoulder);
    Rigidbody& lowerArm =
        figure.part("lowerArm" + name, {VisualShape::Capsule, kLowerArm, {0.28f * side, 1.07f, 0}});
    figure.hinge(lowerArm, upperArm, kLowerArm.y / 2, content.elbow);
}

}  // namespace

Prefab makeDeadBodyPrefab(Colour colour, const RagdollContent& content, DeadBodyKind kind) {
    const bool shot = kind == DeadBodyKind::Shot;
    return Prefab(shot ? "dead" : "fallen", [colour, content, shot](GameObject& root) {
        auto paint = std::make_shared<Material>();
        paint->colour = colour;
        Builder figure{root.engine(), root, paint, content.partMass, {}};
        Rigidbody& pelvis =
            figure.part("pelvis", {VisualShape::Box, {0.36f, 0.2f, 0.22f}, {0, 0.95f, 0}});
        Rigidbody& torso = figure.part("torso", {VisualShape::Box, kTorso, {0, 1.3f, 0}});
        figure.cone(torso, pelvis, -kTorso.y / 2, content.spine);
        Rigidbody& head =
            figure.part("head", {VisualShape::Sphere, glm::vec3(0.26f), {0, 1.72f, 0}});
        figure.cone(head, torso, -0.13f, content.neck);
        buildLimbs(figure, pelvis, torso, content, -1.0f, "Left");
        buildLimbs(figure, pelvis, torso, content, 1.0f, "Right");

        auto& ragdoll = root.add<Ragdoll>();
        ragdoll.parts = figure.parts;
        ragdoll.onAtStart = true;
        if (!shot) return;
        auto& push = root.add<forceAddition>();
        push.parts = figure.parts;
        push.BulletHit = true;
    });
}
