/*
 * Builds a dead body as a prefab whose lambda adds the character's visual, measures that visual's
 * skeleton and makes a body for each large piece of the figure. Builder places an object at a
 * bone's joint, gives it a collider and passes it to finish, which records the body twice: in a
 * list for Ragdoll and forceAddition, and by bone for BoneBodies. Parts are made from the pelvis
 * outwards because a joint needs its parent body first.
 */
#include "scenes/RagdollPrefab.h"

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/Ragdoll.h"
#include "combat/forceAddition.h"
#include "core/BoneBodies.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "core/Visual.h"
#include "scenes/CharacterSetup.h"

namespace {

// Apart from the mass and the list it holds references into the root and its visual, so it must
// not outlive the run of the lambda that makes it.
struct Builder {
    Engine& engine;
    GameObject& root;
    const Skeleton& skeleton;
    BoneBodies& bones;
    float mass;
    std::vector<Ref<Rigidbody>> parts;

    // The body of `bone`, its object at the bone's joint; `reach`: the bone it runs to the end
    // of (a lower arm takes in its hand).
    Rigidbody& part(const std::string& name, Bone bone, Bone reach) {
        GameObject& object = engine.createObject(name, &root);
        object.transform().setLocalPosition(skeleton.joint(bone));
        const glm::vec3 along = skeleton.end(reach) - skeleton.joint(bone);
        const float radius = skeleton.radius(bone);
        // The object's origin is the joint, so half of `along` puts the capsule's middle halfway
        // down the bone. A short bone still gets room for both round ends: radius 0.1 and length
        // 0.15 give 0.2.
        object.add<CapsuleCollider>(radius, std::max(glm::length(along), 2.0f * radius),
                                    along * 0.5f);
        return finish(object, bone);
    }
    Rigidbody& box(const std::string& name, Bone bone, Bone reach, float depth) {
        GameObject& object = engine.createObject(name, &root);
        object.transform().setLocalPosition(skeleton.joint(bone));
        const glm::vec3 along = skeleton.end(reach) - skeleton.joint(bone);
        const float width = 2.0f * skeleton.radius(bone);
        // Only the height comes from the skeleton's joints; the width is the first bone's, and the
        // caller gives the depth so that stacked boxes can match.
        object.add<BoxCollider>(glm::vec3(width, glm::length(along), depth), along * 0.5f);
        return finish(object, bone);
    }
    Rigidbody& head(Bone bone) {
        GameObject& object = engine.createObject("head", &root);
        object.transform().setLocalPosition(skeleton.joint(bone));
        const float radius = skeleton.radius(Bone::Head);
        // The centre lies one radius below the head's end, so the sphere's top meets it. With the
        // joint at 1.5, the end at 1.8 and a radius of 0.12, the centre is 0.18 above the joint,
        // at 1.68.
        object.add<SphereCollider>(radius, skeleton.end(Bone::Head) - skeleton.joint(bone) -
                                               glm::vec3(0.0f, radius, 0.0f));
        return finish(object, bone);
    }
    Rigidbody& finish(GameObject& object, Bone bone) {
        auto& body = object.add<Rigidbody>();
        body.setMass(mass);
        parts.emplace_back(body);
        // Filed under the bone whose joint the object sits on, so the torso is found under Spine
        // and the head under Neck, not under Chest or Head.
        bones.parts[index(bone)] = object;
        return body;
    }

    // Joins `child` to `parent` at the child's joint, its object's origin.
    static Joint& join(Rigidbody& child, Rigidbody& parent) {
        auto& joint = child.gameObject().add<Joint>();
        joint.connectedBody = parent;
        return joint;
    }
    static void cone(Rigidbody& child, Rigidbody& parent, ConeLimit limit) {
        Joint& joint = join(child, parent);
        joint.kind = JointKind::ConeTwist;
        joint.axis = {0.0f, 1.0f, 0.0f};
        joint.swingDegrees = limit.swingDegrees;
        joint.twistDegrees = limit.twistDegrees;
    }
    static void hinge(Rigidbody& child, Rigidbody& parent, HingeLimit limit) {
        Joint& joint = join(child, parent);
        joint.kind = JointKind::Hinge;
        // The x axis runs across the figure, as the boxes' width does, so knees and elbows bend
        // forwards and back only.
        joint.axis = {1.0f, 0.0f, 0.0f};
        joint.lowDegrees = limit.lowDegrees;
        joint.highDegrees = limit.highDegrees;
    }
};

struct Limb {
    Bone upper, lower, end;
};

// Hips and shoulders get cones, knees and elbows hinges. Each upper part is made before its lower
// one, which hangs from it.
void buildLimbs(Builder& figure, Rigidbody& pelvis, Rigidbody& torso, const RagdollContent& content,
                bool left) {
    const std::string side = left ? "Left" : "Right";
    const Limb leg = left ? Limb{Bone::ThighLeft, Bone::ShinLeft, Bone::FootLeft}
                          : Limb{Bone::ThighRight, Bone::ShinRight, Bone::FootRight};
    const Limb arm = left ? Limb{Bone::UpperArmLeft, Bone::LowerArmLeft, Bone::HandLeft}
                          : Limb{Bone::UpperArmRight, Bone::LowerArmRight, Bone::HandRight};
    Rigidbody& upperLeg = figure.part("upperLeg" + side, leg.upper, leg.upper);
    figure.cone(upperLeg, pelvis, content.hip);
    // The shin takes in the foot: down to the ground at rest.
    Rigidbody& lowerLeg = figure.part("lowerLeg" + side, leg.lower, leg.lower);
    figure.hinge(lowerLeg, upperLeg, content.knee);
    Rigidbody& upperArm = figure.part("upperArm" + side, arm.upper, arm.upper);
    figure.cone(upperArm, torso, content.shoulder);
    Rigidbody& lowerArm = figure.part("lowerArm" + side, arm.lower, arm.end);
    figure.hinge(lowerArm, upperArm, content.elbow);
}

}  // namespace

Prefab makeDeadBodyPrefab(const FigureContent& character, const RagdollContent& content,
                          DeadBodyKind kind) {
    const bool shot = kind == DeadBodyKind::Shot;
    // The contents are captured by value because the prefab keeps the lambda after the caller's
    // references may be gone.
    return Prefab(shot ? "dead" : "fallen", [character, content, shot](GameObject& root) {
        const Visual& visual = addCharacterVisual(root, character);
        auto& bones = root.add<BoneBodies>();
        Builder figure{root.engine(),    root, visual.character->skeleton, bones,
                       content.partMass, {}};
        // Three quarters of the chest's diameter, shared by both boxes: a chest radius of 0.16
        // gives a depth of 0.24.
        const float depth = 2.0f * figure.skeleton.radius(Bone::Chest) * 0.75f;
        Rigidbody& pelvis = figure.box("pelvis", Bone::Pelvis, Bone::Pelvis, depth);
        Rigidbody& torso = figure.box("torso", Bone::Spine, Bone::Chest, depth);
        figure.cone(torso, pelvis, content.spine);
        Rigidbody& head = figure.head(Bone::Neck);
        figure.cone(head, torso, content.neck);
        buildLimbs(figure, pelvis, torso, content, true);
        buildLimbs(figure, pelvis, torso, content, false);

        auto& ragdoll = root.add<Ragdoll>();
        // The list grows with every finish, so it is handed over only once both sides' limbs are
        // built; taken earlier it would lack them.
        ragdoll.parts = figure.parts;
        ragdoll.onAtStart = true;
        if (!shot) return;
        auto& push = root.add<forceAddition>();
        push.parts = figure.parts;
        push.BulletHit = true;
    });
}
