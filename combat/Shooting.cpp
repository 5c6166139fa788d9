/*
 * The delay is drawn in start, and the controller's event then starts a sequence that waits it out
 * and fires. After the wait the sequence makes the bullet, plays both sounds, shakes the active
 * cameras and pushes the bullet. The controller is looked up by its registration, so a shot
 * without one is silent.
 */
#include "combat/Shooting.h"

#include <string>
#include <utility>

#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/ForceMode.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/RegisteredInstance.h"
#include "core/Rigidbody.h"
#include "level_play/GameplayScript_Handler.h"

namespace {

// Metres the picture trembles at the shot, and how long.
constexpr float kShotShake = 0.12f;
constexpr float kShotShakeSeconds = 0.3f;

}  // namespace

Ref<Shooting>& Shooting::sh(const Engine& engine) { return classWideReference<Shooting>(engine); }

void Shooting::start() {
    // Only a gun whose registration succeeds subscribes below, so another gun in the level does
    // not answer the event.
    const bool registered = registerInstance(sh(engine()), *this);
    if (min > max) {
        log().error("gun '" + gameObject().path() + "' fires between " + std::to_string(min) +
                    " and " + std::to_string(max) + " s; swapping the bounds");
        std::swap(min, max);
    }
    delaytime = random().range(min, max);
    // The controller has to be registered by now: the subscription is tried only here, and without
    // it only a direct fireNow call fires.
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (registered && controller) controller->onPlayStarted.subscribe(*this, [this] { fireNow(); });
}

void Shooting::fireNow() { startSequence(fireBullet()); }

Sequence Shooting::fireBullet() {
    co_await seconds(delaytime);
    // Read after the wait, so the bullet starts where the muzzle is at the shot, not where it was
    // when the play began.
    const Transform& muzzle = SpawningPoint ? SpawningPoint->transform() : gameObject().transform();
    GameObject& shot = engine().instantiate(Bullet, muzzle.position(), muzzle.rotation());
    if (GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
        controller && controller->aud) {
        controller->aud->playOneShot(fireSound);
        controller->aud->playOneShot(shakeSound);
    }
    // The shot jolts the picture: every camera in sight shakes for a moment.
    for (const auto& object : engine().objects()) {
        auto* camera = object->get<Camera>();
        if (camera && object->activeInHierarchy())
            camera->shake(time().time(), kShotShake, kShotShakeSeconds);
    }
    // Along the world's negative x, whatever way the muzzle faces.
    if (auto* body = shot.get<Rigidbody>())
        body->addForce({-speed, 0.0f, 0.0f}, ForceMode::Impulse);
}
