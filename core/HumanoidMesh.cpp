/*
 * Builds a figure's skinned mesh from tubes and ellipsoids placed around its skeleton, and caches
 * the result by shape. Each piece names the bone it follows and the paint it wears, so posing and
 * colouring need nothing more from here. The maker first works out two scales, one for the body's
 * girth and one for the head, then its part methods add overlapping pieces to one shared builder,
 * which gives up the finished mesh at the end. The entry function at the bottom runs a maker only
 * when no living mesh has an equal shape.
 */
#include "core/HumanoidMesh.h"

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "core/SkinnedMeshBuilder.h"

namespace {

using Ring = SkinnedMeshBuilder::Ring;

// The direction a ring's first radius lies along; the second is depth on an upright tube and
// height on the shoe. The torso's lowest ring, 0.15 by 0.1, matches the ellipsoid that rounds it
// off, 0.15 along x and 0.1 along z.
constexpr glm::vec3 kAcross{1.0f, 0.0f, 0.0f};

// Places on and around the head, in metres of the common build's head from its centre.
struct HeadFrame {
    // The skull's middle in the skeleton's rest space, not the head joint, which lies at the
    // skull's lower end.
    glm::vec3 centre;
    // 1 for a head bone 0.23 m long; a bone of 0.46 m gives 2 and doubles both offsets and radii.
    float scale;

    // For places: scales the offset, then adds the centre. Radii go through size() instead, since
    // adding the centre to them would stretch the piece.
    [[nodiscard]] glm::vec3 at(glm::vec3 offset) const { return centre + offset * scale; }
    [[nodiscard]] glm::vec3 size(glm::vec3 radii) const { return radii * scale; }
};

// Good for one mesh: every part method appends to the same builder, and make() empties it out at
// the end. The caller therefore makes a new maker for each shape.
class HumanoidMaker {
public:
    // The body of the constructor reads joints from skeleton_, which is ready by then because
    // members are initialised before it runs.
    explicit HumanoidMaker(const CharacterShape& shape) : shape_(shape), skeleton_(shape.build) {
        const float tall = shape.build.height / 1.8f;
        // Width counts on top of height, so a taller figure is thicker too: 1.8 m at width 1 gives
        // 1, and 0.9 m at width 1 gives 0.5.
        girth_ = shape.build.width * tall;
        const glm::vec3 joint = skeleton_.joint(Bone::Head);
        const float headHeight = skeleton_.end(Bone::Head).y - joint.y;
        // At the common head height of 0.23 m the centre is 0.12 m above the joint. The skull's
        // half-height is also 0.12, so its underside meets the joint. Positive z is the way the
        // face looks.
        head_ = {joint + glm::vec3(0.0f, 0.52f * headHeight, 0.01f * tall), headHeight / 0.23f};
    }

    SkinnedMesh make() {
        torso();
        // The sign picks the side: -1 takes the left bones and 1 the right, and it mirrors
        // whatever is offset along x.
        for (const float side : {-1.0f, 1.0f}) {
            arm(side);
            leg(side);
        }
        face();
        hair();
        headwear();
        return builder_.take();
    }

private:
    void torso() {
        // Radii follow girth, while most heights come from the joints with small fixed offsets in
        // metres. A new ring must keep the list running from bottom to top.
        const float bottom = skeleton_.joint(Bone::Pelvis).y - 0.1f * girth_;
        const float neck = skeleton_.joint(Bone::Neck).y;
        const float waist = skeleton_.joint(Bone::Spine).y;
        const float chest = skeleton_.joint(Bone::Chest).y;
        const auto at = [](float y) { return glm::vec3(0.0f, y, 0.0f); };
        const float g = girth_;
        // The paint changes from trousers to shirt just below the waist, on rings that both follow
        // the pelvis, so bending the spine does not move that edge.
        const std::vector<Ring> rings{
            {at(bottom), 0.15f * g, 0.1f * g, Bone::Pelvis, Paint::Trousers},
            {at(bottom + 0.06f * g), 0.17f * g, 0.115f * g, Bone::Pelvis, Paint::Trousers},
            {at(waist - 0.05f), 0.16f * g, 0.11f * g, Bone::Pelvis, Paint::Shirt},
            {at(waist), 0.145f * g, 0.1f * g, Bone::Spine, Paint::Shirt},
            {at(chest), 0.165f * g, 0.115f * g, Bone::Chest, Paint::Shirt},
            {at(neck - 0.07f), 0.185f * g, 0.115f * g, Bone::Chest, Paint::Shirt},
            {at(neck - 0.015f), 0.12f * g, 0.08f * g, Bone::Chest, Paint::Shirt}};
        builder_.tube(rings, kAcross, 0.08f);
        // These two ellipsoids round off the ends of the torso tube. At girth 1 the lower one
        // reaches 0.03 m below the first ring and the upper one 0.035 m above the last.
        builder_.ellipsoid(at(bottom + 0.02f), glm::vec3(0.15f, 0.05f, 0.1f) * g, Bone::Pelvis,
                           Paint::Trousers);
        builder_.ellipsoid(at(neck - 0.03f), glm::vec3(0.14f, 0.05f, 0.09f) * g, Bone::Chest,
                           Paint::Shirt);
        // A second, slightly wider tube over the shirt: at 0.05 m below the waist it is about
        // 0.163 wide against the shirt's 0.16, so it shows outside the cloth.
        if (shape_.belt) {
            const std::vector<Ring> belt{
                {at(waist - 0.08f), 0.165f * g, 0.115f * g, Bone::Pelvis, Paint::Accent},
                {at(waist - 0.035f), 0.162f * g, 0.113f * g, Bone::Pelvis, Paint::Accent}};
            builder_.tube(belt, kAcross, 0.0f);
        }
        // Half sunk into the chest: the shirt's front is at 0.115 of the girth, and the tie
        // reaches from 0.11 to 0.126, leaving 0.011 in view.
        if (shape_.tie) {
            builder_.ellipsoid(glm::vec3(0.0f, chest + 0.03f, 0.118f * g),
                               glm::vec3(0.022f, 0.11f, 0.008f) * g, Bone::Chest, Paint::Accent);
        }
        // The neck, from inside the shoulders up into the head.
        const glm::vec3 neckJoint = skeleton_.joint(Bone::Neck);
        const float neckRadius = skeleton_.radius(Bone::Neck);
        const std::vector<Ring> column{
            {neckJoint - glm::vec3(0, 0.03f, 0), neckRadius, neckRadius, Bone::Neck, Paint::Skin},
            {skeleton_.joint(Bone::Head), neckRadius, neckRadius * 0.95f, Bone::Head, Paint::Skin},
            {head_.at({0, -0.06f, -0.01f}), neckRadius, neckRadius, Bone::Head, Paint::Skin}};
        builder_.tube(column, kAcross, 0.04f);
    }

    // Rings run from shoulder to wrist. The ring at a joint belongs to the bone below it, so the
    // elbow ring turns with the forearm and the wrist ring with the hand.
    void arm(float side) {
        const bool left = side < 0.0f;
        const Bone upper = left ? Bone::UpperArmLeft : Bone::UpperArmRight;
        const Bone lower = left ? Bone::LowerArmLeft : Bone::LowerArmRight;
        const Bone hand = left ? Bone::HandLeft : Bone::HandRight;
        const float r = skeleton_.radius(upper);
        const float fore = skeleton_.radius(lower);
        const glm::vec3 shoulder = skeleton_.joint(upper);
        const glm::vec3 elbow = skeleton_.joint(lower);
        const glm::vec3 wrist = skeleton_.joint(hand);
        // Applies only to the middle rings. The shoulder ring is shirt even with short sleeves,
        // and the last two rings are skin even with long ones, which leaves the wrist bare.
        const Paint sleeve = shape_.longSleeves ? Paint::Shirt : Paint::Skin;
        const std::vector<Ring> rings{
            {shoulder + glm::vec3(0, 0.02f, 0), r * 1.1f, r * 1.15f, upper, Paint::Shirt},
            {glm::mix(shoulder, elbow, 0.5f), r, r, upper, sleeve},
            {glm::mix(shoulder, elbow, 0.85f), r * 0.9f, r * 0.9f, upper, sleeve},
            {elbow, fore * 1.05f, fore * 1.05f, lower, sleeve},
            {glm::mix(elbow, wrist, 0.5f), fore, fore, lower, sleeve},
            {glm::mix(elbow, wrist, 0.9f), fore * 0.78f, fore * 0.7f, lower, Paint::Skin},
            {wrist, fore * 0.75f, fore * 0.65f, hand, Paint::Skin}};
        builder_.tube(rings, kAcross, 0.06f);
        builder_.ellipsoid(shoulder + glm::vec3(0, 0.01f, 0), glm::vec3(r * 1.15f), upper,
                           Paint::Shirt);
        // The hand: a palm flat against the side, the thumb in front of it.
        const float h = skeleton_.radius(hand);
        builder_.ellipsoid(wrist + glm::vec3(0, -1.5f * h, 0.005f),
                           glm::vec3(0.55f, 1.45f, 1.0f) * h, hand, Paint::Skin);
        // The minus sign with side shifts the thumb opposite ways on the two hands, so they mirror
        // each other.
        builder_.ellipsoid(wrist + glm::vec3(-0.2f * h * side, -1.1f * h, 0.95f * h),
                           glm::vec3(0.35f, 0.8f, 0.35f) * h, hand, Paint::Skin);
    }

    // Built like the arm, from hip to ankle, with each joint's ring on the lower bone. Shoe paint
    // begins at 0.85 of the way down the shin, which makes the shoe rise above the ankle.
    void leg(float side) {
        const bool left = side < 0.0f;
        const Bone thigh = left ? Bone::ThighLeft : Bone::ThighRight;
        const Bone shin = left ? Bone::ShinLeft : Bone::ShinRight;
        const Bone foot = left ? Bone::FootLeft : Bone::FootRight;
        const float r = skeleton_.radius(thigh);
        const float calf = skeleton_.radius(shin);
        const glm::vec3 hip = skeleton_.joint(thigh);
        const glm::vec3 knee = skeleton_.joint(shin);
        const glm::vec3 ankle = skeleton_.joint(foot);
        const std::vector<Ring> rings{
            {hip + glm::vec3(0, 0.03f, 0), r * 1.1f, r * 1.1f, thigh, Paint::Trousers},
            {glm::mix(hip, knee, 0.45f), r, r, thigh, Paint::Trousers},
            {knee, calf * 1.05f, calf * 1.1f, shin, Paint::Trousers},
            {glm::mix(knee, ankle, 0.4f), calf * 1.05f, calf * 1.1f, shin, Paint::Trousers},
            {glm::mix(knee, ankle, 0.85f), calf * 0.8f, calf * 0.8f, shin, Paint::Shoes},
            {ankle, calf * 0.8f, calf * 0.8f, foot, Paint::Shoes}};
        builder_.tube(rings, kAcross, 0.08f);
        // The shoe, from the heel to the toes, its sole on the ground at rest.
        const float f = skeleton_.radius(foot);
        const glm::vec3 toes = skeleton_.end(foot);
        // The height is the foot's radius, not the ankle's height: a sphere of radius f centred at
        // f touches y = 0. The toe piece keeps the same rule with 0.8 f for both, so changing a
        // height means changing its radius too.
        const glm::vec3 heel{ankle.x, f, ankle.z - 0.03f};
        const std::vector<Ring> shoe{{heel, f, f, foot, Paint::Shoes},
                                     {glm::vec3(toes.x, f, glm::mix(heel.z, toes.z, 0.6f)),
                                      f * 1.15f, f, foot, Paint::Shoes},
                                     {glm::vec3(toes.x, 0.8f * f, toes.z - 0.2f * f), f * 0.95f,
                                      0.8f * f, foot, Paint::Shoes}};
        builder_.tube(shoe, kAcross, 0.0f);
        builder_.ellipsoid(heel, glm::vec3(f), foot, Paint::Shoes);
        builder_.ellipsoid(glm::vec3(toes.x, 0.8f * f, toes.z - 0.2f * f),
                           glm::vec3(0.95f, 0.8f, 0.9f) * f, foot, Paint::Shoes);
        // Covers the knee, where the thigh and shin rings pull apart when the leg bends; it is
        // slightly wider than the knee ring's 1.05.
        builder_.ellipsoid(knee, glm::vec3(calf * 1.08f), shin, Paint::Trousers);
    }

    // Features are placed by how far they stand out of the skull, whose front is at z = 0.108. The
    // second ellipsoid adds the jaw; later pieces are sunk partly into these two.
    void face() {
        const HeadFrame& h = head_;
        const Bone head = Bone::Head;
        builder_.ellipsoid(h.centre, h.size({0.1f, 0.12f, 0.108f}), head, Paint::Skin);
        builder_.ellipsoid(h.at({0, -0.06f, 0.035f}), h.size({0.075f, 0.06f, 0.07f}), head,
                           Paint::Skin);
        for (const float side : {-1.0f, 1.0f}) {
            builder_.ellipsoid(h.at({0.04f * side, 0.02f, 0.088f}),
                               h.size({0.022f, 0.017f, 0.014f}), head, Paint::EyeWhite);
            // The pupil must reach further forward than the white to be seen: its front is at
            // 0.106, the white's at 0.102.
            builder_.ellipsoid(h.at({0.04f * side, 0.02f, 0.1f}), h.size({0.01f, 0.011f, 0.006f}),
                               head, Paint::Dark);
            // Brows take the hair's paint and are made here, so a bald figure has them as well.
            builder_.ellipsoid(h.at({0.043f * side, 0.052f, 0.093f}),
                               h.size({0.026f, 0.006f, 0.01f}), head, Paint::Hair);
            builder_.ellipsoid(h.at({0.1f * side, 0.0f, 0.0f}), h.size({0.014f, 0.03f, 0.02f}),
                               head, Paint::Skin);
        }
        builder_.ellipsoid(h.at({0, -0.01f, 0.105f}), h.size({0.014f, 0.024f, 0.018f}), head,
                           Paint::Skin);
        builder_.ellipsoid(h.at({0, -0.058f, 0.088f}), h.size({0.03f, 0.008f, 0.012f}), head,
                           Paint::Lips);
        // Fits between nose and lips: it spans y from -0.046 to -0.028, and the lips' upper edge
        // is at -0.05.
        if (shape_.moustache) {
            builder_.ellipsoid(h.at({0, -0.037f, 0.1f}), h.size({0.034f, 0.009f, 0.012f}), head,
                               Paint::Hair);
        }
    }

    void hair() {
        const HeadFrame& h = head_;
        const Bone head = Bone::Head;
        // Leaves before the cap below, which all the other styles share; the switch only adds to
        // it.
        if (shape_.hair == HairStyle::Bald) return;
        // A cap over the top and the back that leaves the forehead bare.
        builder_.ellipsoid(h.at({0, 0.035f, -0.018f}), h.size({0.107f, 0.1f, 0.113f}), head,
                           Paint::Hair);
        switch (shape_.hair) {
            case HairStyle::Long: {
                const std::vector<Ring> fall{
                    {h.at({0, 0.02f, -0.06f}), 0.1f * h.scale, 0.06f * h.scale, head, Paint::Hair},
                    {h.at({0, -0.14f, -0.07f}), 0.1f * h.scale, 0.05f * h.scale, head, Paint::Hair},
                    {h.at({0, -0.2f, -0.06f}), 0.08f * h.scale, 0.035f * h.scale, head,
                     Paint::Hair}};
                builder_.tube(fall, kAcross, 0.0f);
                // Closes the lower end of the falling hair, with the same radii as the last ring.
                builder_.ellipsoid(h.at({0, -0.2f, -0.06f}), h.size({0.08f, 0.02f, 0.035f}), head,
                                   Paint::Hair);
                break;
            }
            // Each tuft is 0.045 in half-height, so the middle one tops out at 0.175, 0.04 above
            // the cap of hair.
            case HairStyle::Spiky:
                for (const glm::vec3 tuft :
                     {glm::vec3(0, 0.13f, 0.02f), glm::vec3(-0.05f, 0.12f, 0),
                      glm::vec3(0.05f, 0.12f, 0), glm::vec3(0, 0.12f, -0.05f),
                      glm::vec3(-0.04f, 0.11f, 0.05f), glm::vec3(0.04f, 0.11f, 0.05f)}) {
                    builder_.ellipsoid(h.at(tuft), h.size({0.025f, 0.045f, 0.025f}), head,
                                       Paint::Hair);
                }
                break;
            case HairStyle::Bun:
                builder_.ellipsoid(h.at({0, 0.1f, -0.1f}), h.size(glm::vec3(0.045f)), head,
                                   Paint::Hair);
                break;
            default:
                break;
        }
    }

    // Hats are made larger than the hair beneath: the cap's top is at 0.14 and the helmet's at
    // 0.155, against 0.135 for the hair. There is no default case, so a new kind of hat adds
    // nothing until it gets a case here.
    void headwear() {
        const HeadFrame& h = head_;
        const Bone head = Bone::Head;
        switch (shape_.hat) {
            case Headwear::None:
                break;
            case Headwear::Cap:
                builder_.ellipsoid(h.at({0, 0.05f, -0.01f}), h.size({0.112f, 0.09f, 0.118f}), head,
                                   Paint::Hat);
                builder_.ellipsoid(h.at({0, 0.055f, 0.1f}), h.size({0.085f, 0.012f, 0.065f}), head,
                                   Paint::Hat);
                break;
            case Headwear::Helmet:
                builder_.ellipsoid(h.at({0, 0.045f, -0.01f}), h.size({0.125f, 0.11f, 0.13f}), head,
                                   Paint::Hat);
                builder_.ellipsoid(h.at({0, 0.0f, -0.02f}), h.size({0.13f, 0.015f, 0.135f}), head,
                                   Paint::Hat);
                break;
            case Headwear::Beret:
                builder_.ellipsoid(h.at({0.02f, 0.1f, 0}), h.size({0.125f, 0.04f, 0.12f}), head,
                                   Paint::Hat);
                break;
            case Headwear::WideBrim:
                builder_.ellipsoid(h.at({0, 0.1f, -0.005f}), h.size({0.1f, 0.085f, 0.105f}), head,
                                   Paint::Hat);
                builder_.ellipsoid(h.at({0, 0.07f, 0}), h.size({0.24f, 0.014f, 0.24f}), head,
                                   Paint::Hat);
                // The band is wider than the crown, 0.102 against 0.1, so it shows around it just
                // above the brim.
                builder_.ellipsoid(h.at({0, 0.085f, 0}), h.size({0.102f, 0.018f, 0.107f}), head,
                                   Paint::Accent);
                break;
            case Headwear::TopHat: {
                const std::vector<Ring> crown{
                    {h.at({0, 0.08f, 0}), 0.085f * h.scale, 0.085f * h.scale, head, Paint::Hat},
                    {h.at({0, 0.3f, 0}), 0.09f * h.scale, 0.09f * h.scale, head, Paint::Hat}};
                builder_.tube(crown, kAcross, 0.0f);
                // A nearly flat disc with the radius of the upper ring, closing the top of the
                // crown.
                builder_.ellipsoid(h.at({0, 0.3f, 0}), h.size({0.09f, 0.005f, 0.09f}), head,
                                   Paint::Hat);
                builder_.ellipsoid(h.at({0, 0.085f, 0}), h.size({0.15f, 0.01f, 0.15f}), head,
                                   Paint::Hat);
                builder_.ellipsoid(h.at({0, 0.1f, 0}), h.size({0.088f, 0.02f, 0.088f}), head,
                                   Paint::Accent);
                break;
            }
        }
    }

    CharacterShape shape_;
    Skeleton skeleton_;
    SkinnedMeshBuilder builder_;
    HeadFrame head_{};
    float girth_ = 1.0f;
};

}  // namespace

// A repeated shape costs a search and no building. The search is linear and compares whole shapes,
// so any differing field gives a mesh of its own.
std::shared_ptr<const SkinnedMesh> humanoidMesh(const CharacterShape& shape) {
    // Shapes whose mesh is still drawn somewhere share it. The last sixteen asked for (every
    // figure of the busiest level) are kept even when nothing draws them: a level loaded again,
    // or the next one, destroys its figures before it makes the new ones, and building every
    // mesh anew was most of a load's time.
    constexpr std::size_t kKeptUnused = 16;
    // Weak, so this list alone keeps no mesh alive; the deque below and the callers do that.
    // Neither static is locked, so calls must not overlap between threads.
    static std::vector<std::pair<CharacterShape, std::weak_ptr<const SkinnedMesh>>> made;
    static std::deque<std::shared_ptr<const SkinnedMesh>> lastAskedFor;
    // Drops entries whose mesh has gone, which keeps the list from growing with every shape ever
    // asked for.
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const SkinnedMesh> mesh;
    for (const auto& [madeShape, shared] : made) {
        // lock() takes a share at once, so the mesh found stays alive through the reshuffling
        // below. At most one entry can match, since one is added only after a failed search.
        if (madeShape == shape) mesh = shared.lock();
    }
    if (!mesh) {
        mesh = std::make_shared<const SkinnedMesh>(HumanoidMaker(shape).make());
        made.emplace_back(shape, mesh);
    }
    // Erasing before pushing moves a repeated mesh to the front without holding it twice. A
    // seventeenth different mesh pushes out the one asked for longest ago, which lives on if a
    // figure still holds it and can then still be found in the list.
    std::erase(lastAskedFor, mesh);
    lastAskedFor.push_front(mesh);
    if (lastAskedFor.size() > kKeptUnused) lastAskedFor.pop_back();
    return mesh;
}
