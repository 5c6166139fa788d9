#include "scenes/EffectPrefabs.h"

#include <algorithm>
#include <memory>

#include "combat/csLightIntancityControl.h"
#include "combat/csPrefebMake.h"
#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameClips.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/LineRenderer.h"
#include "core/ParticleBurst.h"
#include "core/Visual.h"

namespace {

constexpr Colour kBlood{0.6f, 0.02f, 0.02f, 1.0f};
constexpr Colour kFlash{1.0f, 0.85f, 0.5f, 1.0f};
constexpr Colour kSpark{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Colour kDust{0.55f, 0.48f, 0.38f, 1.0f};
constexpr Colour kTracer{1.0f, 0.95f, 0.7f, 1.0f};
constexpr float kBloodLife = 0.7f;

// The effect's own sound, heard once as it appears.
void addSound(GameObject& effect, const AudioClip& clip) {
    auto& source = effect.add<AudioSource>();
    source.clip = clip;
    source.playOnAwake = true;
}

}  // namespace

Prefab makeBloodPrefab(const EffectsContent& content) {
    return Prefab("bloodParticles", [deadTime = content.bloodDeadTime](GameObject& root) {
        // On the spawner, not on the spurts it renews: one splash however often they come.
        addSound(root, GameClips::BloodSplatter);
        auto& spawner = root.add<csPrefebMake>();
        spawner.DeadTime = deadTime;
        // Each copy a spurt of droplets that fly up, fall and shrink away before the next.
        spawner.MakePrefeb = Prefab("blood", [life = deadTime](GameObject& drops) {
            auto& burst = drops.add<ParticleBurst>();
            burst.count = 22;
            burst.slowest = 1.2f;
            burst.fastest = 3.2f;
            burst.spread = 0.9f;
            burst.life = life > 0.0f ? std::min(life, kBloodLife) : kBloodLife;
            burst.size = 0.1f;
            burst.colour = kBlood;
            burst.seed = 7;
        });
    });
}

Prefab makeImpactPrefab() {
    return Prefab("bulletImpact", [](GameObject& root) {
        // The bursts on children of their own: each goes when it is spent, the dust after the
        // sparks, and the holder stays with its sound.
        addSound(root, GameClips::BulletSparks);
        // Sparks thrown back towards the gun, fast and short-lived...
        auto& sparks = root.engine().createObject("sparks", &root).add<ParticleBurst>();
        sparks.count = 20;
        sparks.slowest = 2.5f;
        sparks.fastest = 5.5f;
        sparks.direction = {0.0f, 0.9f, -1.0f};
        sparks.spread = 1.0f;
        sparks.life = 0.45f;
        sparks.size = 0.09f;
        sparks.colour = kSpark;
        sparks.seed = 11;
        // ...and a puff of the box's dust, slow and heavier, settling where the bullet struck.
        auto& dust = root.engine().createObject("dust", &root).add<ParticleBurst>();
        dust.count = 12;
        dust.slowest = 0.3f;
        dust.fastest = 1.0f;
        dust.direction = {0.0f, 0.6f, -1.0f};
        dust.spread = 1.0f;
        dust.gravity = 0.8f;
        dust.life = 1.0f;
        dust.size = 0.22f;
        dust.colour = kDust;
        dust.seed = 13;
    });
}

void addTracer(GameObject& bullet) {
    auto& streak = bullet.engine().createObject("tracer", &bullet).add<LineRenderer>();
    streak.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.4f}};
    streak.width = 0.025f;
    streak.colour = kTracer;
}

void addMuzzleFlash(GameObject& bullet, const EffectsContent& content) {
    GameObject& flash = bullet.engine().createObject("muzzleFlash", &bullet);
    auto& light = flash.add<Light>();
    light.intensity = content.flashIntensity;
    light.colour = kFlash;
    auto& fade = flash.add<csLightIntancityControl>();
    fade._light = light;
    fade.Delay = content.flashDelay;
    fade.Down = content.flashDown;
}
