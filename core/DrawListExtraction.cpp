#include "core/DrawListExtraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tuple>
#include <vector>

#include "core/Animator.h"
#include "core/Camera.h"
#include "core/DrawList.h"
#include "core/Engine.h"
#include "core/FigureBones.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/LineRenderer.h"
#include "core/LooksSmall.h"
#include "core/ParticleBurst.h"
#include "core/Rigidbody.h"
#include "core/Sky.h"
#include "core/Visual.h"

namespace {

constexpr float kCommonHeight = 1.8f;

// The pose as a matrix for drawing: the rotation with the position in its last column, without
// multiplying by a translation.
glm::mat4 drawnMatrix(const Transform::Pose& pose) {
    glm::mat4 matrix = glm::mat4_cast(pose.rotation);
    matrix[3] = glm::vec4(pose.position, 1.0f);
    return matrix;
}

// Where the object is drawn: a body glides between its last two physics steps.
Transform::Pose drawnPose(const GameObject& object, float stepFraction) {
    const auto* body = object.get<Rigidbody>();
    return body ? body->drawnPose(stepFraction) : object.transform().pose();
}

// How far a shaking camera is drawn from its place at scaled time `now`.
glm::vec3 shakeOf(const Camera& camera, double now) {
    const auto age = static_cast<float>(now - camera.shakeStart);
    if (camera.shakeStart < 0.0 || age < 0.0f || age >= camera.shakeSeconds) return glm::vec3(0.0f);
    const float left = camera.shakeStrength * (1.0f - age / camera.shakeSeconds);
    return left * glm::vec3(std::sin(age * 97.0f), std::sin(age * 131.0f + 1.3f),
                            std::sin(age * 83.0f + 2.1f));
}

float groundSpeed(const GameObject& object) {
    const auto* body = object.get<Rigidbody>();
    if (!body) return 0.0f;
    const glm::vec3 velocity = body->velocity();
    return glm::length(glm::vec2(velocity.x, velocity.z));
}

struct Extraction {
    DrawList& list;
    float seconds;
    float stepFraction;
    double now;
    int cameraDepth = 0;
    // Each figure's height, in list order, to tell once the camera is known which look small.
    std::vector<float> figureHeights;

    // Each kind read here is one isDrawn lets through: a new kind goes into both.
    void visit(const GameObject& object) {
        const Visual* visual = nullptr;
        for (const auto& component : object.components()) {
            const Component* c = component.get();
            if (const auto* found = componentCast<const Visual>(c)) {
                visual = found;
            } else if (const auto* light = componentCast<const Light>(c)) {
                add(object, *light);
            } else if (const auto* line = componentCast<const LineRenderer>(c)) {
                add(*line);
            } else if (const auto* camera = componentCast<const Camera>(c)) {
                add(object, *camera);
            } else if (const auto* burst = componentCast<const ParticleBurst>(c)) {
                burst->draw(now, list);
            } else if (const auto* sky = componentCast<const Sky>(c)) {
                list.sky = sky->look;
            }
        }
        if (!visual) return;
        if (visual->shape == VisualShape::Figure) {
            addFigure(object, *visual);
        } else {
            // Filled in place: a whole shape built aside and copied in costs more than the
            // rest of the visit.
            DrawShape& shape = list.shapes.emplace_back();
            shape.shape = visual->shape;
            shape.size = visual->size;
            shape.world = drawnMatrix(drawnPose(object, stepFraction));
            shape.colour = toVec4(visual->material->colour);
            shape.texture = visual->material->mainTexture;
        }
    }

    void add(const GameObject& object, const Light& light) {
        list.lights.push_back({object.transform().position(), light.range,
                               glm::vec3(toVec4(light.colour)) * light.intensity});
    }

    void add(const LineRenderer& line) {
        const std::vector<glm::vec3> points = line.worldPoints();
        for (std::size_t i = 1; i < points.size(); ++i)
            list.lines.push_back({points[i - 1], points[i], line.width, toVec4(line.colour)});
    }

    void add(const GameObject& object, const Camera& camera) {
        if (list.camera && camera.depth <= cameraDepth) return;
        Transform::Pose pose = object.transform().pose();
        if (const GameObject* followed = camera.follows.get()) {
            pose.position +=
                drawnPose(*followed, stepFraction).position - followed->transform().position();
        }
        pose.position += shakeOf(camera, now);
        list.camera = DrawCamera{pose.position, pose.rotation, camera.fieldOfView};
        cameraDepth = camera.depth;
    }

    void addFigure(const GameObject& object, const Visual& visual) {
        const CharacterModel& model = characterOf(visual);
        const float height = model.skeleton.build().height;
        if (auto* animator = object.get<Animator>())
            animator->animate(seconds, groundSpeed(object), height / kCommonHeight);
        figureHeights.push_back(height);
        DrawFigure& figure = list.figures.emplace_back();
        figure.mesh = model.mesh;
        figure.world = drawnMatrix(drawnPose(object, stepFraction));
        figure.bones = model.skeleton.skinMatrices(figureBones(object));
        const CharacterLook look = lookOf(visual);
        for (std::size_t i = 0; i < kPaintCount; ++i) figure.paints[i] = toVec4(look.paints[i]);
        figure.object = object.path();
    }
};

// What orders textures for drawing (alpha plays no part in it).
auto textureKey(const Texture& t) {
    return std::tuple(t.pattern, t.primary.r, t.primary.g, t.primary.b, t.secondary.r,
                      t.secondary.g, t.secondary.b, t.size, t.cellSize);
}

// Alike shapes side by side: one texture bound, one mesh drawn many times. Untextured shapes
// come first, then each texture's; within them shapes go by kind, then glowing ones last, and
// otherwise in the order they were found. Each shape gets one small key (a scene has few
// textures) and is moved once, rather than comparing and moving whole shapes while sorting.
void sortForDrawing(std::vector<DrawShape>& shapes) {
    using TextureKey = decltype(textureKey(Texture{}));
    std::vector<TextureKey> textures;
    for (const DrawShape& shape : shapes) {
        if (!shape.texture) continue;
        const TextureKey key = textureKey(*shape.texture);
        if (std::ranges::find(textures, key) == textures.end()) textures.push_back(key);
    }
    // Stable: a NaN in a colour must not lead the sort astray.
    std::ranges::stable_sort(textures);
    const auto textureRank = [&](const DrawShape& shape) -> std::uint64_t {
        if (!shape.texture) return 0;
        const auto at = std::ranges::lower_bound(textures, textureKey(*shape.texture));
        return 1 + static_cast<std::uint64_t>(at - textures.begin());
    };
    // The key above the shape's place in the list, so that sorting keys keeps found order.
    std::vector<std::uint64_t> keys;
    keys.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const DrawShape& shape = shapes[i];
        const std::uint64_t group = (textureRank(shape) << 9) |
                                    (static_cast<std::uint64_t>(shape.shape) << 1) |
                                    static_cast<std::uint64_t>(shape.emissive);
        keys.push_back(group << 32 | i);
    }
    if (std::ranges::is_sorted(keys)) return;
    std::ranges::sort(keys);
    std::vector<DrawShape> sorted;
    sorted.reserve(shapes.size());
    for (const std::uint64_t key : keys) sorted.push_back(std::move(shapes[key & 0xffffffffu]));
    shapes.swap(sorted);
}

}  // namespace

bool isDrawn(const Component& component) {
    const Component* c = &component;
    return componentCast<const Visual>(c) || componentCast<const Light>(c) ||
           componentCast<const LineRenderer>(c) || componentCast<const Camera>(c) ||
           componentCast<const ParticleBurst>(c) || componentCast<const Sky>(c);
}

void extractDrawList(Engine& engine, DrawList& list, float seconds) {
    list.clear();
    Extraction extraction{list, seconds, engine.physicsStepFraction(), engine.time().time(), 0, {}};
    for (const GameObject* object : engine.drawnObjects()) {
        if (object->activeInHierarchy()) extraction.visit(*object);
    }
    sortForDrawing(list.shapes);
    if (list.camera) {
        for (std::size_t f = 0; f < list.figures.size(); ++f) {
            DrawFigure& figure = list.figures[f];
            const float height = extraction.figureHeights[f];
            const glm::vec3 middle =
                glm::vec3(figure.world[3]) + glm::vec3(0.0f, height * 0.5f, 0.0f);
            figure.small = looksSmall(*list.camera, middle, height);
        }
    }
}
