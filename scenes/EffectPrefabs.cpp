#include "scenes/EffectPrefabs.h"

#include <algorithm>
#include <memory>

#include "combat/csLightIntancityControl.h"
#include "combat/csPrefebMake.h"
#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/LineRenderer.h"
#include "core/ParticleBurst.h"
#include "core/Visual.h"
#include "services/GameClips.h"

namespace {

constexpr Colour kBlood{0.6f, 0.02f, 0.02f, 1.0f};
constexpr Colour kFlash{1.0f, 0.85f, 0.5f, 1.0f};
constexpr Colour kSpark{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Colour kDust{0.72f, 0.66f, 0.56f, 1.0f};
constexpr Colour kTracer{1.0f, 0.95f, 0.7f, 1.0f};
constexpr float kBloodLife = 0.7f;

// The effect's own sound, heard once as it appears.
void addSound(GameObject& effect, const AudioClip& clip) {
    auto& source = effect.add<AudioSource>();
    source.clip = clip;
    source.playOnAwake = true;
}

struct Flash {
    float intensity;
    float delay;
    // Intensity lost a second once it fades.
    float down;
    float range = Light{}.range;
};

// A warm light on a child of `holder`, fading out after its delay.
void addFlash(GameObject& holder, const char* name, Flash flash) {
    GameObject& lit = holder.engine().createObject(name, &holder);
    auto& light = lit.add<Light>();
    light.intensity = flash.intensity;
    light.colour = kFlash;
    light.range = flash.range;
    auto& fade = lit.add<csLightIntancityControl>();
    fade._light = light;
    fade.Delay = flash.delay;
    fade.Down = flash.down;
}

// The strike lights the box and the ground round it for a moment: sparks behind the box, out
// of the camera's sight, still show.
const Flash kImpactFlash{2.5f, 0.03f, 30.0f, 3.5f};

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
        addFlash(root, "flash", kImpactFlash);
        // Sparks thrown back towards the gun, fast and short-lived...
        auto& sparks = root.engine().createObject("sparks", &root).add<ParticleBurst>();
        sparks.count = 28;
        sparks.slowest = 2.5f;
        sparks.fastest = 6.5f;
        sparks.direction = {0.0f, 0.9f, -1.0f};
        sparks.spread = 1.0f;
        sparks.life = 0.45f;
        sparks.size = 0.1f;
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
    addFlash(bullet, "muzzleFlash",
             {content.flashIntensity, content.flashDelay, content.flashDown});
}
