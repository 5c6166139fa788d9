#include "scenes/EffectPrefabs.h"

#include <memory>

#include "combat/csLightIntancityControl.h"
#include "combat/csPrefebMake.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/Visual.h"

namespace {

constexpr Colour kBlood{0.6f, 0.02f, 0.02f, 1.0f};
constexpr Colour kFlash{1.0f, 0.85f, 0.5f, 1.0f};

}  // namespace

Prefab makeBloodPrefab(const EffectsContent& content) {
    return Prefab("bloodParticles", [deadTime = content.bloodDeadTime](GameObject& root) {
        auto& spawner = root.add<csPrefebMake>();
        spawner.DeadTime = deadTime;
        spawner.MakePrefeb = Prefab("blood", [](GameObject& drop) {
            auto paint = std::make_shared<Material>();
            paint->colour = kBlood;
            drop.add<Visual>(VisualShape::Sphere, glm::vec3(0.25f), paint);
        });
    });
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
