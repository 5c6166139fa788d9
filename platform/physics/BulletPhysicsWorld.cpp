/*
 * Runs the rigid-body simulation for game objects, with one body per object, looked up by the
 * object's address. A step pulls moved transforms into Bullet, builds joints that lack a
 * constraint, simulates, writes dynamic poses back and then gathers contact changes, which wait in
 * two lists until they are taken. A body's constraints are released before the body is destroyed,
 * whether it is rebuilt or detached. Calls about a Rigidbody that has no body here do nothing or
 * give zero.
 */
#include "platform/physics/BulletPhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <glm/geometric.hpp>
#include <unordered_map>
#include <utility>

#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletJoints.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ContactTracker.h"

// Bullet's world keeps pointers to the dispatcher, broadphase, solver and configuration without
// owning them, so they are declared first and destroyed last.
struct BulletPhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // After the world: bodies leave it before it goes.
    std::unordered_map<const GameObject*, std::unique_ptr<BulletBody>> bodies;
    // After the bodies: constraints leave the world before the bodies they hold.
    BulletJoints joints{world};
    ContactTracker contacts;
    // Steps append to these two lists, so contacts from several steps pile up until they are
    // taken.
    std::vector<ContactBegin> begun;
    std::vector<ContactEnd> ended;
};

BulletPhysicsWorld::BulletPhysicsWorld() : simulation_(std::make_unique<Simulation>()) {
    simulation_->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

BulletPhysicsWorld::~BulletPhysicsWorld() = default;

void BulletPhysicsWorld::attach(GameObject& object) {
    std::unique_ptr<BulletBody>& slot = simulation_->bodies[&object];
    if (slot && slot->matches(object)) return;
    // A body rebuilt for new components carries on at the speed it had.
    const btVector3 velocity = slot ? slot->body().getLinearVelocity() : btVector3(0, 0, 0);
    // The constraints go first, as they refer to the old body; a later step rebuilds them.
    // Contacts are not forgotten, since they are tracked by object: a pair that still touches
    // after the rebuild reports no new contact.
    if (slot) simulation_->joints.release(*slot);
    slot.reset();
    slot = std::make_unique<BulletBody>(object, simulation_->world);
    if (slot->isDynamic()) slot->body().setLinearVelocity(velocity);
}

void BulletPhysicsWorld::detach(const GameObject& object) {
    const auto found = simulation_->bodies.find(&object);
    if (found == simulation_->bodies.end()) return;
    simulation_->joints.release(*found->second);
    simulation_->bodies.erase(found);
    simulation_->contacts.forget(object);
}

void BulletPhysicsWorld::detachAll() {
    simulation_->joints.clear();
    simulation_->bodies.clear();
    simulation_->contacts.clear();
    simulation_->begun.clear();
    simulation_->ended.clear();
}

BulletBody* BulletPhysicsWorld::bodyOf(const Rigidbody& rigidbody) const {
    const auto found = simulation_->bodies.find(&rigidbody.gameObject());
    // The object's body may have been built for a different Rigidbody, or for none; it must not
    // answer for this one.
    if (found == simulation_->bodies.end() || !found->second->belongsTo(rigidbody)) return nullptr;
    return found->second.get();
}

void BulletPhysicsWorld::applySettings(const Rigidbody& rigidbody) {
    if (BulletBody* body = bodyOf(rigidbody)) body->applySettings();
}

glm::vec3 BulletPhysicsWorld::velocity(const Rigidbody& rigidbody) const {
    BulletBody* body = bodyOf(rigidbody);
    return body ? toGlm(body->body().getLinearVelocity()) : glm::vec3(0.0f);
}

void BulletPhysicsWorld::setVelocity(const Rigidbody& rigidbody, glm::vec3 velocity) {
    if (BulletBody* body = bodyOf(rigidbody)) body->body().setLinearVelocity(toBullet(velocity));
}

void BulletPhysicsWorld::addForce(const Rigidbody& rigidbody, glm::vec3 force, ForceMode mode) {
    BulletBody* body = bodyOf(rigidbody);
    if (!body || !body->isDynamic()) return;
    if (mode == ForceMode::Impulse) {
        // An impulse changes the velocity at once, by impulse over mass: 10 on a mass of 2 adds 5.
        body->body().applyCentralImpulse(toBullet(force));
    } else {
        // Bullet clears forces after every step, so this acts on the next step only.
        body->body().applyCentralForce(toBullet(force));
    }
}

void BulletPhysicsWorld::addJoint(const Joint& joint) { simulation_->joints.add(joint); }

void BulletPhysicsWorld::removeJoint(const Joint& joint) { simulation_->joints.remove(joint); }

void BulletPhysicsWorld::step(float seconds) {
    // Nothing to move or touch: Bullet's step would only pay its fixed cost (most of a frame
    // without bodies, such as a menu's).
    if (simulation_->bodies.empty()) return;
    for (auto& [object, body] : simulation_->bodies) {
        body->takeTransform();
        body->applyDrag(seconds);
    }
    // Comes after the transforms are taken up, because a new constraint takes the bodies' present
    // poses as its rest.
    simulation_->joints.connect([this](const GameObject& object) -> BulletBody* {
        const auto found = simulation_->bodies.find(&object);
        return found == simulation_->bodies.end() ? nullptr : found->second.get();
    });
    // With 0 as the substep limit Bullet takes one step of exactly `seconds`, rather than cutting
    // time into fixed slices and interpolating.
    simulation_->world.stepSimulation(seconds, 0);
    for (auto& [object, body] : simulation_->bodies) body->giveTransform();
    simulation_->contacts.collect(simulation_->dispatcher, simulation_->begun, simulation_->ended);
}

std::vector<ContactBegin> BulletPhysicsWorld::takeBegunContacts() {
    // Leaves the list empty, so each contact is handed out once.
    return std::exchange(simulation_->begun, {});
}

std::vector<ContactEnd> BulletPhysicsWorld::takeEndedContacts() {
    return std::exchange(simulation_->ended, {});
}

std::optional<RaycastHit> BulletPhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction) {
    const float length = glm::length(direction);
    // Written this way round so that a NaN length is rejected along with zero.
    if (!(length > 0.0f)) return std::nullopt;
    // Rays see bodies where their transforms are now, not where the last step left them.
    for (auto& [object, body] : simulation_->bodies) {
        // The ray test picks its candidates by bounding box, and the box of a moved body would
        // otherwise stay at the old place until the next step.
        if (body->takeTransform()) simulation_->world.updateSingleAabb(&body->body());
    }
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction / length * kRayReach);
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    // A ray sees what a bullet sees: it passes see-through bodies.
    nearest.m_collisionFilterMask = BulletBody::kRayMask;
    simulation_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The distance from the hit point: the hit fraction of so long a ray is too coarse.
    const glm::vec3 point = toGlm(nearest.m_hitPointWorld);
    return RaycastHit{static_cast<GameObject*>(nearest.m_collisionObject->getUserPointer()), point,
                      glm::length(point - origin)};
}

int BulletPhysicsWorld::touchingManifolds() const {
    return ContactTracker::touchingManifolds(simulation_->dispatcher);
}

BulletPhysicsWorld::Census BulletPhysicsWorld::census() const {
    Census census;
    for (const auto& [object, body] : simulation_->bodies) {
        ++census.bodies;
        census.colliders += body->colliderCount();
    }
    // A joint still waiting for its bodies or for the next step is not counted.
    census.joints = simulation_->joints.connectedCount();
    return census;
}

const btTypedConstraint* BulletPhysicsWorld::constraintOf(const Joint& joint) const {
    return simulation_->joints.constraintOf(joint);
}
