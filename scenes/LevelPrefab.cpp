/*
 * Builds one level of a world as a Prefab whose function fills an empty root object. It lays out
 * ground, arena edges, obstacles and scenery, then every possible target and player, the gun, the
 * props, the timer and the camera for a death. LevelModel_Handler on the root is the meeting
 * point: it gets the level's settings and references to the figures, laser, timer and camera.
 * Figures, timer and camera start inactive, to be switched on later. Distances are in metres, with
 * the ground's surface at height 0.
 */
#include "scenes/LevelPrefab.h"

#include <string>

#include "combat/BoxScrape.h"
#include "combat/Bullet.h"
#include "combat/BulletDemage.h"
#include "combat/BulletFlyBy.h"
#include "combat/DestroyScript.h"
#include "combat/Guards.h"
#include "combat/Shooting.h"
#include "combat/laser.h"
#include "core/Animator.h"
#include "core/AudioSource.h"
#include "core/BoxCollider.h"
#include "core/Camera.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/LineRenderer.h"
#include "core/Require.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "core/Transform.h"
#include "core/Visual.h"
#include "level_play/ArenaBounds.h"
#include "level_play/CameraRig.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/Obstacle.h"
#include "level_play/TimerScript.h"
#include "scenes/CharacterSetup.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/RagdollPrefab.h"
#include "scenes/Scenery.h"
#include "scenes/SniperGun.h"
#include "scenes/WorldLook.h"
#include "services/GameClips.h"

namespace {

constexpr float kFigureRadius = 0.4f;
// The collider has this height whatever the look's build, so a figure 1.4 m tall and one of 2.1 m
// collide alike.
constexpr float kFigureHeight = 1.9f;
// Shared by the muzzle, the gun model, the laser's line and the test for obstacles that stop
// bullets; they agree only while all of them use this value.
constexpr float kMuzzleHeight = 1.2f;
constexpr float kGroundThickness = 1.0f;
// The ground runs on this far past the arena's edges, so that no camera sees where it ends.
constexpr float kGroundBeyondArena = 60.0f;
// The arena's edges: thick enough that a rolling character, moved straight onto its transform,
// never gets its middle past theirs.
constexpr float kEdgeThickness = 2.0f;
// Higher than the bullet's lowest point of 1.05 m, so a solid edge would stop a shot. That is why
// the edge on the gun's side has to be see-through.
constexpr float kEdgeHeight = 1.2f;
constexpr glm::vec3 kBoxSize{1.0f, 2.0f, 1.0f};
constexpr glm::vec3 kDestroyerSize{0.4f, 0.5f, 0.4f};
// Heavy enough to keep the bullet slow enough for the physics step to see every hit.
constexpr float kBulletMass = 5.0f;
constexpr float kBulletRadius = 0.15f;
// Turned so that the object's forward axis points along the world's negative x.
const glm::quat kFacingNegativeX = Transform::fromEuler({0.0f, -90.0f, 0.0f});

glm::vec3 onGround(GroundSpot spot, float height = 0.0f) { return {spot.x, height, spot.z}; }

// A standing figure, its feet at the object's origin, on a capsule collider.
GameObject& addFigure(Engine& engine, GameObject& parent, std::string name, std::string tag,
                      const FigureContent& character, GroundSpot spot) {
    GameObject& figure = engine.createObject(std::move(name), &parent);
    figure.setTag(std::move(tag));
    figure.transform().setPosition(onGround(spot));
    addCharacterVisual(figure, character);
    // The origin is at the feet, so the capsule's middle is raised by half its height to stand on
    // the ground instead of sinking into it.
    figure.add<CapsuleCollider>(kFigureRadius, kFigureHeight,
                                glm::vec3(0.0f, kFigureHeight / 2, 0.0f));
    return figure;
}

// What a bullet leaves behind and takes away when it hits.
struct BulletImpact {
    // Holds a reference to the combat content, so it is meant to live only for the call to
    // bulletPrefab, which takes out what the bullets need.
    Ref<GameObject> laser;
    FigureContent target;
    const CombatContent& combat;
};

// The dead body and blood templates are made once, here, and shared by every bullet of the gun.
// The effects are captured by copy, so the prefab does not depend on the reference inside
// `impact`.
Prefab bulletPrefab(const BulletImpact& impact) {
    return Prefab("Bullet", [laser = impact.laser,
                             dead = makeDeadBodyPrefab(impact.target, impact.combat.ragdoll,
                                                       DeadBodyKind::Shot),
                             blood = makeBloodPrefab(impact.combat.effects),
                             effects = impact.combat.effects](GameObject& root) {
        root.add<Visual>(VisualShape::Sphere, glm::vec3(2 * kBulletRadius),
                         paint({0.95f, 0.8f, 0.2f, 1.0f}));
        // The layer lets the bullet be told apart from other bodies: colliders on the SeeThrough
        // layer, such as railings and fences, let it pass.
        root.add<SphereCollider>(kBulletRadius).setLayer(CollisionLayer::Projectile);
        auto& body = root.add<Rigidbody>();
        body.setMass(kBulletMass);
        // Without gravity the shot keeps to muzzle height, which the kBulletLineBottom test for
        // obstacles takes for granted.
        body.setUseGravity(false);
        root.add<Bullet>();
        auto& damage = root.add<BulletDemage>();
        damage.dead = dead;
        damage.bloodParticles = blood;
        damage.impactEffect = makeImpactPrefab();
        // A reference to the gun's own sight, not a copy made for the bullet, so the hit can act
        // on the laser in the level.
        damage.Laser = laser;
        damage.DeathSound = GameClips::Death;
        damage.hitBodySound = GameClips::BulletHitBody;
        damage.hitPlayerSound = GameClips::PlayerHit;
        damage.hitBoxSound = GameClips::BulletHitBox;
        root.add<BulletFlyBy>().whiz = GameClips::BulletWhiz;
        addMuzzleFlash(root, effects);
        addTracer(root);
    });
}

glm::vec3 middleOf(const ArenaContent& arena, float height) {
    return {(arena.min.x + arena.max.x) / 2, height, (arena.min.z + arena.max.z) / 2};
}

// `beyond` counts on both sides: an arena 30 m wide with 60 m beyond gives 150 m.
glm::vec3 sizeOf(const ArenaContent& arena, float beyond, float height) {
    return {arena.max.x - arena.min.x + 2 * beyond, height, arena.max.z - arena.min.z + 2 * beyond};
}

void addGround(Engine& engine, GameObject& root, const ArenaContent& arena,
               std::shared_ptr<Material> stage) {
    GameObject& ground = engine.createObject("ground", &root);
    ground.setTag("ground");
    const glm::vec3 size = sizeOf(arena, kGroundBeyondArena, kGroundThickness);
    // Half the thickness below zero puts the upper face exactly at height 0, where onGround places
    // things.
    ground.transform().setLocalPosition(middleOf(arena, -kGroundThickness / 2));
    ground.add<Visual>(VisualShape::Box, size, std::move(stage));
    ground.add<BoxCollider>(size);
}

// A floor out of sight below the ground: whatever is thrown out of the arena lands there.
void addCatchFloor(Engine& engine, GameObject& root, const ArenaContent& arena) {
    GameObject& floor = engine.createObject("catchFloor", &root);
    const glm::vec3 size = sizeOf(arena, 2 * kGroundBeyondArena, kGroundThickness);
    // The upper face lies at catchDepth below the ground. It reaches 120 m past the arena on each
    // side, twice as far as the ground, so something that slides off the ground's rim still lands
    // on it. It has no Visual and no "ground" tag.
    floor.transform().setLocalPosition(
        middleOf(arena, -ArenaBounds::catchDepth - kGroundThickness / 2));
    floor.add<BoxCollider>(size);
}

// A railing's posts and rails filling `size` (the long way along z), drawn under `edge`.
void addRailing(Engine& engine, GameObject& edge, glm::vec3 size, Colour colour) {
    // The pieces are only drawn; collision is left to the single box collider of the edge or fence
    // they belong to.
    const auto part = [&](glm::vec3 at, glm::vec3 extent, VisualShape shape) {
        GameObject& piece = engine.createObject("rail", &edge);
        piece.transform().setLocalPosition(at);
        piece.add<Visual>(shape, extent, paint(colour));
    };
    // This counts the gaps, and there is one post more. A length of 7 m gives 3 gaps and 4 posts,
    // at -3.5, -1.17, 1.17 and 3.5. The minimum of 1 keeps a railing shorter than 2 m from
    // dividing by zero and gives it a post at each end.
    const int posts = std::max(1, static_cast<int>(size.z / 2.0f));
    for (int i = 0; i <= posts; ++i) {
        const float z = -size.z / 2 + size.z * static_cast<float>(i) / static_cast<float>(posts);
        part({0.0f, 0.0f, z}, {0.18f, size.y, 0.18f}, VisualShape::Cylinder);
    }
    // The heights are fractions of the railing's height from its foot, while positions count from
    // its middle, hence the 0.5 taken off. On an edge 1.2 m high the lowest rail lies at -0.18 and
    // the top one at 0.6.
    for (const float height : {0.35f, 0.75f, 1.0f})
        part({0.0f, size.y * (height - 0.5f), 0.0f}, {0.1f, 0.1f, size.z}, VisualShape::Box);
}

// Both kinds have the same collider and stop characters alike; `seeThrough` changes its layer and
// draws a railing in place of a solid box. The railing runs along z, so a see-through edge must be
// longest that way.
void addEdge(Engine& engine, GameObject& parent, glm::vec3 middle, glm::vec3 size, Colour colour,
             bool seeThrough = false) {
    GameObject& edge = engine.createObject("arenaEdge", &parent);
    edge.transform().setLocalPosition(middle);
    auto& collider = edge.add<BoxCollider>(size);
    if (seeThrough) {
        collider.setLayer(CollisionLayer::SeeThrough);
        addRailing(engine, edge, size, colour);
    } else {
        edge.add<Visual>(VisualShape::Box, size, paint(colour));
    }
}

// The four edges, just outside the rectangle, overlapping at the corners. The gun stands beyond
// the edge of greatest x, which its bullet passes like a railing.
void addArena(Engine& engine, GameObject& root, const ArenaContent& arena, const WorldLook& look) {
    root.add<ArenaBounds>(glm::vec2(arena.min.x, arena.min.z), glm::vec2(arena.max.x, arena.max.z));
    GameObject& edges = engine.createObject("arenaEdges", &root);
    // Moving each edge out by half its thickness puts its inner face on the arena's border, so the
    // edges take no room from the level.
    const float half = kEdgeThickness / 2;
    const float y = kEdgeHeight / 2;
    const glm::vec3 middle = middleOf(arena, y);
    // The edges along x are longer by a thickness at each end, so they fill the corners. For an
    // arena of 20 by 30 m they are 24 m long and those along z are 30 m.
    const glm::vec3 alongX{arena.max.x - arena.min.x + 2 * kEdgeThickness, kEdgeHeight,
                           kEdgeThickness};
    const glm::vec3 alongZ{kEdgeThickness, kEdgeHeight, arena.max.z - arena.min.z};
    addEdge(engine, edges, {middle.x, y, arena.min.z - half}, alongX, look.edge);
    addEdge(engine, edges, {middle.x, y, arena.max.z + half}, alongX, look.edge);
    addEdge(engine, edges, {arena.min.x - half, y, middle.z}, alongZ, look.edge);
    // The gun's side: its railing lets shots in while still holding the characters.
    addEdge(engine, edges, {arena.max.x + half, y, middle.z}, alongZ, look.edge, true);
}

Colour obstacleColour(ObstacleKind kind, const WorldLook& look) {
    switch (kind) {
        case ObstacleKind::Wall:
            return look.walls;
        case ObstacleKind::Barrier:
            return look.accent;
        case ObstacleKind::Pillar:
            return look.landmarkColour;
        case ObstacleKind::ParkedCar:
            return look.buildings[1];
        case ObstacleKind::Crate:
            return {0.5f, 0.36f, 0.2f, 1.0f};
        case ObstacleKind::LowWall:
            return shaded(look.walls, 0.85f);
        case ObstacleKind::Fence:
            return look.edge;
    }
    // Reached only by a value outside the cases above. The switch has no default, so compilers can
    // warn when a new kind is not handled.
    return Colour::white();
}

// Along the ground, from the spawn between the target and the gun: the way the level is seen.
glm::vec2 viewOf(const LevelContent& level) {
    const glm::vec2 spawn{level.spawn.x, level.spawn.z};
    const auto toward = [&](GroundSpot spot) {
        const glm::vec2 way = glm::vec2(spot.x, spot.z) - spawn;
        // A spot on top of the spawn has no direction, and normalising a zero vector would give
        // NaN; negative x stands in for it.
        return glm::length(way) > 1e-3f ? glm::normalize(way) : glm::vec2(-1.0f, 0.0f);
    };
    // Both ways have length 1, so the nearer spot does not weigh more. A target towards negative x
    // and a gun towards positive z give about (-0.71, 0.71).
    const glm::vec2 both = toward(level.target) + toward(level.gun.at);
    // When target and gun lie on opposite sides of the spawn the two ways cancel out, so a fixed
    // direction is used.
    return glm::length(both) > 1e-3f ? glm::normalize(both) : glm::vec2(0.0f, -1.0f);
}

// The bullet's line is at muzzle height, its lowest point this far below.
constexpr float kBulletLineBottom = kMuzzleHeight - kBulletRadius;

void addObstacle(Engine& engine, GameObject& parent, const ObstacleContent& content,
                 const WorldLook& look) {
    GameObject& object = engine.createObject("obstacle", &parent);
    // The content gives a spot on the ground; half the height lifts the box to rest on it.
    object.transform().setLocalPosition(onGround(content.at, content.size.y / 2));
    const Colour colour = obstacleColour(content.kind, look);
    auto& collider = object.add<BoxCollider>(content.size);
    const bool seeThrough = content.kind == ObstacleKind::Fence;
    if (seeThrough) {
        collider.setLayer(CollisionLayer::SeeThrough);
        // Drawn as what it is, turned to run the long way; the collider stays as it is.
        const bool alongX = content.size.x > content.size.z;
        // A child of its own, so that it can be turned without turning the collider on the parent.
        // A fence of 4 by 1 by 0.2 m is drawn as 0.2 by 1 by 4 and turned a quarter, which covers
        // the collider again.
        GameObject& railing = engine.createObject("railing", &object);
        if (alongX) railing.transform().setLocalRotation(Transform::fromEuler({0.0f, 90.0f, 0.0f}));
        addRailing(
            engine, railing,
            alongX ? glm::vec3(content.size.z, content.size.y, content.size.x) : content.size,
            colour);
    } else {
        object.add<Visual>(VisualShape::Box, content.size, paint(colour));
    }
    // The last argument tells whether the obstacle stops a bullet: its top must be above 1.05 m
    // and it must not be a fence. A crate 1 m high does not count, one of 1.1 m does.
    object.add<Obstacle>(content.kind, content.size / 2.0f, true,
                         !seeThrough && content.size.y > kBulletLineBottom);
}

// Returns the sight, not the gun, because the level's handler needs the laser.
GameObject& addGun(Engine& engine, GameObject& root, const GunContent& content,
                   const FigureContent& target, const WorldsContent& worlds) {
    const CombatContent& combat = worlds.combat;
    GameObject& gun = engine.createObject("gun", &root);
    gun.transform().setPosition(onGround(content.at));
    // The gun stands beyond the edge of greatest x, so this turns it to face the arena. Its
    // children are placed in its own axes: z = 1 is a metre ahead of it, towards the arena.
    gun.transform().setRotation(kFacingNegativeX);
    addSniperGun(engine, gun, worlds.sniper, kMuzzleHeight);
    GameObject& muzzle = engine.createObject("SpawningPoint", &gun);
    muzzle.transform().setLocalPosition({0.0f, kMuzzleHeight, 1.0f});

    // The sight sits at the gun's foot; its line is drawn at muzzle height.
    GameObject& sight = engine.createObject("laser", &gun);
    sight.transform().setLocalPosition({0.0f, 0.1f, 1.0f});
    auto& line = sight.add<LineRenderer>();
    line.points = {{0.0f, kMuzzleHeight, 0.0f}, {0.0f, kMuzzleHeight, 50.0f}};
    sight.add<laser>();

    auto& shooting = gun.add<Shooting>();
    // The sight has to exist by now, since the bullets keep a reference to it.
    shooting.Bullet = bulletPrefab({sight, target, combat});
    shooting.SpawningPoint = muzzle;
    shooting.fireSound = GameClips::GunShot;
    shooting.shakeSound = GameClips::ShotRumble;
    shooting.min = content.min;
    shooting.max = content.max;
    return sight;
}

// The box is 2 m high, so its middle goes at 1 m. Its contact damage can be taken off again by a
// post from addDestroyer.
void addBox(Engine& engine, GameObject& root, GroundSpot spot, const BoxContent& content) {
    GameObject& box = engine.createObject("box", &root);
    box.setTag("box");
    box.transform().setPosition(onGround(spot, kBoxSize.y / 2));
    box.add<Visual>(VisualShape::Box, kBoxSize, paint({0.6f, 0.42f, 0.22f, 1.0f}));
    box.add<BoxCollider>(kBoxSize);
    auto& body = box.add<Rigidbody>();
    body.setMass(content.mass);
    body.setDrag(content.drag);
    addContactDamage(box, content.damage);
    // Silent at the start; the sound is left to BoxScrape.
    box.add<AudioSource>().playOnAwake = false;
    box.add<BoxScrape>().scrape = GameClips::BoxScrape;
}

// A post that takes the contact damage off a box bumped into it.
void addDestroyer(Engine& engine, GameObject& root, GroundSpot spot) {
    GameObject& post = engine.createObject("DestroyScript", &root);
    post.transform().setPosition(onGround(spot, kDestroyerSize.y / 2));
    post.add<Visual>(VisualShape::Box, kDestroyerSize, paint({0.3f, 0.3f, 0.7f, 1.0f}));
    post.add<BoxCollider>(kDestroyerSize);
    post.add<DestroyScript>();
}

void addGuard(Engine& engine, GameObject& root, const FigureContent& look, GroundSpot spot) {
    GameObject& guard = addFigure(engine, root, "guard", "guard", look, spot);
    guard.transform().setRotation(kFacingNegativeX);
    std::vector<std::string> states{"Idle", "LookAround", "Salute"};
    // The Animator gets a copy and Guards takes the list itself. Moving it first would leave the
    // Animator without states.
    guard.add<Animator>(states);
    guard.add<Guards>().animations = std::move(states);
}

}  // namespace

Prefab makeLevelPrefab(std::shared_ptr<const WorldsContent> worlds, std::size_t world,
                       std::size_t index, std::shared_ptr<Material> stage) {
    // Checked once, when the template is made, so the prefab's function can index without checks
    // of its own. The pointer is tested first because the other conditions read through it, and
    // all of this must happen before `worlds` is moved into the capture.
    require(worlds && world < worlds->worlds.size() && index < worlds->worlds[world].levels.size(),
            "a level template needs one of the content's levels");
    // Sharing ownership of the content keeps it alive as long as the prefab, so the references
    // taken below stay valid however late a level is built.
    return Prefab("Level", [worlds = std::move(worlds), world, index, stage](GameObject& root) {
        const LevelContent& level = worlds->worlds[world].levels[index];
        Engine& engine = root.engine();
        auto& model = root.add<LevelModel_Handler>();
        model.primaryObjective = level.objective;
        model.primaryObjectiveWritter = level.briefing;
        // A duration of 0 in the content is how a level says it has no cut scene.
        model.containsCutScene = level.cutSceneDuration > 0.0f;
        model.cutSceneDuration = level.cutSceneDuration;
        model.timeAloted = level.timeAloted;
        model.check = level.check;
        model.cameraActivation = true;

        // Every level made from this prefab shares one stage material, so a change to it shows in
        // all of them.
        addGround(engine, root, level.arena, stage);
        addCatchFloor(engine, root, level.arena);
        const WorldLook& look = worldLook(world);
        addArena(engine, root, level.arena, look);
        GameObject& obstacles = engine.createObject("obstacles", &root);
        for (const ObstacleContent& obstacle : level.obstacles)
            addObstacle(engine, obstacles, obstacle, look);
        addScenery(engine, root, level.arena, viewOf(level), look);

        GameObject& targets = engine.createObject("Presidents", &root);
        // The targets of all worlds are made on the same spot, which works only because each is
        // switched off. They are stored in the order of the content's list, so an index into that
        // list also fits Presidents.
        for (const FigureContent& president : worlds->targets) {
            GameObject& target =
                addFigure(engine, targets, "President", "president", president, level.target);
            equipTarget(target, worlds->combat);
            target.setActive(false);
            model.Presidents.push_back(target);
        }
        GameObject& players = engine.createObject("Players", &root);
        // The same scheme for the store's characters: all at the spawn, all inactive, with Players
        // in the order of the content's characters.
        for (const FigureContent& character : worlds->characters) {
            GameObject& player =
                addFigure(engine, players, "Player", "Player", character, level.spawn);
            equipPlayer(player, worlds->combat, character);
            player.setActive(false);
            model.Players.push_back(player);
        }

        // Decides whose dead body the bullets leave. The target at the world's own index is used;
        // with 3 targets, world index 3 falls back to a plain white figure.
        const FigureContent target = world < worlds->targets.size()
                                         ? worlds->targets[world]
                                         : FigureContent{"President", Colour::white()};
        // The handler gets the same sight that the bullets refer to.
        model.laser = addGun(engine, root, level.gun, target, *worlds);
        for (const GroundSpot& spot : level.boxes) addBox(engine, root, spot, worlds->combat.box);
        for (const GroundSpot& spot : level.destroyers) addDestroyer(engine, root, spot);
        for (const GroundSpot& spot : level.guards) addGuard(engine, root, worlds->guard, spot);

        GameObject& timer = engine.createObject("timerScript", &root);
        // Switched off before the script is added, so TimerScript never sits on an active object
        // until something turns the timer on.
        timer.setActive(false);
        model.timerScript = timer.add<TimerScript>();

        GameObject& deadCamera = engine.createObject("deadCamera", &root);
        // Three metres up and 4 m off along both x and z. Yaw 225 looks back along negative x and
        // negative z at the target, and 25 degrees of pitch drop about 2.6 m over the 5.7 m
        // between, so the view meets the target's spot just above the ground. Offset and angles
        // must change together.
        deadCamera.transform().setPosition(onGround(level.target, 3.0f) +
                                           glm::vec3(4.0f, 0.0f, 4.0f));
        deadCamera.transform().setEulerAngles({25.0f, 225.0f, 0.0f});
        deadCamera.add<Camera>().depth = 1;
        deadCamera.add<CameraRig>(CameraRig::Mode::Dead);
        deadCamera.setActive(false);
        model.deadCamera = deadCamera;
    });
}
