/*
 * Ties one game object to one Bullet rigid body and keeps the two poses in step. The constructor
 * builds the body from the object's colliders and Rigidbody, and applySettings copies the
 * Rigidbody's properties over and joins the world. takeTransform carries moves made by the game
 * into Bullet, and giveTransform carries simulated motion back. Both compare against or update the
 * shared pose, the last one both sides agreed on, which is how a move by the game is told from one
 * by the simulation.
 */
#include "platform/physics/BulletBody.h"

#include <algorithm>

#include "core/Collider.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "platform/physics/BulletMath.h"

namespace {

// The body has a single response flag, so one trigger collider makes the whole body a trigger.
bool anyTrigger(const std::vector<const Collider*>& colliders) {
    return std::ranges::any_of(colliders, &Collider::isTrigger);
}

// The first collider that is not Solid decides for the whole body; without one, or without
// colliders, it is Solid.
CollisionLayer layerOf(const std::vector<const Collider*>& colliders) {
    for (const Collider* collider : colliders) {
        if (collider->layer() != CollisionLayer::Solid) return collider->layer();
    }
    return CollisionLayer::Solid;
}

constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

}  // namespace

BulletBody::BulletBody(GameObject& object, btDiscreteDynamicsWorld& world)
    : object_(&object),
      rigidbody_(object.get<Rigidbody>()),
      colliders_(BodyShape::collidersOf(object)),
      trigger_(anyTrigger(colliders_)),
      layer_(layerOf(colliders_)),
      world_(&world),
      shape_(colliders_),
      sharedPosition_(object.transform().position()),
      sharedRotation_(object.transform().rotation()) {
    // No motion state is given, since poses are copied by hand; the zero mass is a placeholder
    // until applySettings.
    body_ = std::make_unique<btRigidBody>(0.0f, nullptr, &shape_.shape());
    body_->setUserPointer(object_);
    body_->setWorldTransform(toBullet(sharedPosition_, sharedRotation_));
    // Bullet works out a kinematic body's velocity from this earlier pose, so without it the first
    // step would see a jump from the origin.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    // Resting bodies never fall asleep: a sleeping body would miss a transform moved under it.
    body_->setActivationState(DISABLE_DEACTIVATION);
    applySettings();
}

// Leaves the world before the body and its shape are destroyed, so the world must outlive this
// object.
BulletBody::~BulletBody() { world_->removeRigidBody(body_.get()); }

// Compares which components the object has now with those the body was built from, by pointer and
// in order, along with the trigger and layer results derived from them.
bool BulletBody::matches(const GameObject& object) const {
    const std::vector<const Collider*> colliders = BodyShape::collidersOf(object);
    return rigidbody_ == object.get<Rigidbody>() && colliders_ == colliders &&
           trigger_ == anyTrigger(colliders) && layer_ == layerOf(colliders);
}

bool BulletBody::isDynamic() const { return rigidbody_ && !rigidbody_->isKinematic(); }

void BulletBody::applySettings() {
    // Bullet fixes a body's gravity and collision filter when it is added, so leave and re-join.
    world_->removeRigidBody(body_.get());
    if (isDynamic()) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        body_->getCollisionShape()->calculateLocalInertia(rigidbody_->mass(), inertia);
        body_->setMassProps(rigidbody_->mass(), inertia);
    } else {
        body_->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    }
    body_->updateInertiaTensor();

    constexpr int kKinematic = btCollisionObject::CF_KINEMATIC_OBJECT;
    constexpr int kStatic = btCollisionObject::CF_STATIC_OBJECT;
    constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Has to follow setMassProps, which marks a body of zero mass as static; clearing all three
    // flags first keeps that mark off a kinematic body.
    int collisionFlags = body_->getCollisionFlags() & ~(kKinematic | kStatic | kTrigger);
    if (trigger_) collisionFlags |= kTrigger;
    if (!rigidbody_) collisionFlags |= kStatic;
    if (rigidbody_ && rigidbody_->isKinematic()) collisionFlags |= kKinematic;
    body_->setCollisionFlags(collisionFlags);

    const bool gravity = rigidbody_ && rigidbody_->useGravity();
    // Joining the world gives a dynamic body the world's gravity unless this flag is set, so it
    // must be settled before join.
    body_->setFlags(gravity ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                            : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag only stops new gravity from being assigned; a value from an earlier join would
    // stay.
    if (!gravity) body_->setGravity(btVector3(0.0f, 0.0f, 0.0f));

    const float turn = rigidbody_ && rigidbody_->freezeRotation() ? 0.0f : 1.0f;
    body_->setAngularFactor(turn);
    // A zero angular factor blocks new turning but does not stop a spin already under way.
    if (turn == 0.0f) body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // A push given while kinematic must not land once the body is dynamic again.
    body_->clearForces();

    // Comes last because Bullet's default filter depends on the static and kinematic flags set
    // above.
    join(*world_, *body_, colliders_);
}

// Returns true only when the object has moved since the poses last agreed.
bool BulletBody::takeTransform() {
    const auto [position, rotation] = object_->transform().pose();
    if (position == sharedPosition_ && rotation == sharedRotation_) return false;
    sharedPosition_ = position;
    sharedRotation_ = rotation;
    const btTransform pose = toBullet(position, rotation);
    body_->setWorldTransform(pose);
    // A kinematic body gets its velocity from how far it moved since the last step; the others
    // jump to the new pose keeping their velocity.
    if (!(rigidbody_ && rigidbody_->isKinematic())) body_->setInterpolationWorldTransform(pose);
    return true;
}

void BulletBody::applyDrag(float seconds) {
    if (!isDynamic() || rigidbody_->drag() <= 0.0f) return;
    // Dividing, rather than subtracting a share, means even a long step cannot reverse the
    // velocity: drag 2 over 0.5 s halves it.
    body_->setLinearVelocity(body_->getLinearVelocity() / (1.0f + rigidbody_->drag() * seconds));
}

void BulletBody::giveTransform() {
    if (!isDynamic()) return;
    const btTransform& pose = body_->getWorldTransform();
    Transform& transform = object_->transform();
    transform.setPose({toGlm(pose.getOrigin()), toGlm(pose.getRotation())});
    // Read back, so a parent's rounding does not look like game code moving the object.
    const Transform::Pose stored = transform.pose();
    sharedPosition_ = stored.position;
    sharedRotation_ = stored.rotation;
}

void BulletBody::join(btDiscreteDynamicsWorld& world, btRigidBody& body,
                      const std::vector<const Collider*>& colliders) {
    const CollisionLayer layer = layerOf(colliders);
    if (colliders.empty()) {
        // An empty mask matches no group, so this body meets nothing.
        world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, 0);
    } else if (layer == CollisionLayer::Projectile) {
        // Projectiles and see-through bodies leave each other out of their masks, so they pass
        // through one another.
        world.addRigidBody(&body, kProjectileGroup, kAllGroups & ~kSeeThroughGroup);
    } else if (layer == CollisionLayer::SeeThrough) {
        // Static, so it need not meet the other static bodies either.
        world.addRigidBody(&body, kSeeThroughGroup,
                           kAllGroups & ~(kProjectileGroup | btBroadphaseProxy::StaticFilter));
    } else {
        world.addRigidBody(&body);
    }
}
