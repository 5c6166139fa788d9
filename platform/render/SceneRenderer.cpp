#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/LineRenderer.h"
#include "core/Rigidbody.h"
#include "core/TexturePixels.h"
#include "core/Visual.h"
#include "platform/render/FigurePose.h"
#include "platform/render/SceneShaders.h"

namespace {

constexpr std::size_t kMaxPointLights = 4;
// A light reaching this far lights the whole level: it is the sun, not a lamp.
constexpr float kSunRange = 50.0f;
// Faster than this over the ground, a figure with no animation state runs.
constexpr float kRunningSpeed = 0.5f;
// Shapes reaching no higher than this lie in the ground and cast nothing.
constexpr float kGroundLevel = 0.01f;
// Where shadows are drawn: just above the ground's top, far enough for the depth test to tell
// them from it across the level.
constexpr float kShadowHeight = 0.02f;

const glm::vec3 kSunDirection = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f));
const glm::vec3 kZenith{0.25f, 0.48f, 0.85f};
const glm::vec3 kHorizon{0.74f, 0.84f, 0.94f};
// Behind a screen that has no camera: an evening sky, dark enough for white text.
const glm::vec3 kBackdropTop{0.05f, 0.08f, 0.22f};
const glm::vec3 kBackdropBottom{0.2f, 0.3f, 0.55f};
const glm::vec3 kSkyLight{0.42f, 0.46f, 0.55f};
const glm::vec3 kGroundLight{0.25f, 0.22f, 0.2f};
const glm::vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};

glm::vec4 toVec4(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }

glm::mat4 poseMatrix(const Transform& transform) {
    const Transform::Pose pose = transform.pose();
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

FigureMotion motionOf(const GameObject& object, float& seconds, double now) {
    if (const auto* animator = object.get<Animator>();
        animator && !animator->currentState().empty()) {
        seconds = static_cast<float>(now - animator->stateStartTime());
        return motionForState(animator->currentState());
    }
    seconds = static_cast<float>(now);
    const auto* body = object.get<Rigidbody>();
    if (!body) return FigureMotion::Idle;
    const glm::vec3 velocity = body->velocity();
    return glm::length(glm::vec2(velocity.x, velocity.z)) > kRunningSpeed ? FigureMotion::Run
                                                                          : FigureMotion::Idle;
}

// A matrix whose z axis runs from `from` to `to`.
glm::mat4 segmentPose(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = glm::normalize(to - from);
    const glm::vec3 helper = std::abs(along.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, along));
    glm::mat4 pose(1.0f);
    pose[0] = glm::vec4(side, 0.0f);
    pose[1] = glm::vec4(glm::cross(along, side), 0.0f);
    pose[2] = glm::vec4(along, 0.0f);
    pose[3] = glm::vec4((from + to) * 0.5f, 1.0f);
    return pose;
}

void setMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

// Moves every point along the sun's rays down (or up) to the plane y = kShadowHeight.
glm::mat4 flattenOntoGround() {
    const glm::vec2 slope = glm::vec2(kSunDirection.x, kSunDirection.z) / kSunDirection.y;
    glm::mat4 flatten(1.0f);
    flatten[1] = glm::vec4(-slope.x, 0.0f, -slope.y, 0.0f);
    flatten[3] = glm::vec4(slope.x * kShadowHeight, kShadowHeight, slope.y * kShadowHeight, 1.0f);
    return flatten;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(scene_shaders::kShapeVertex, scene_shaders::kLitFragment),
      litWithLights_(scene_shaders::kShapeVertex, scene_shaders::kLitFragment,
                     "#define POINT_LIGHTS\n"),
      shadow_(scene_shaders::kShapeVertex, scene_shaders::kLitFragment, "#define SHADOW\n"),
      sky_(scene_shaders::kSkyVertex, scene_shaders::kSkyFragment),
      cube_(ShapeMesh::cube()),
      capsule_(ShapeMesh::capsule()) {
    glGenVertexArrays(1, &emptyVertexArray_);
    for (std::size_t i = 0; i < kMaxPointLights; ++i) {
        std::string place = "uLightPlaces[0]";
        std::string colour = "uLightColours[0]";
        place[place.size() - 2] = colour[colour.size() - 2] = static_cast<char>('0' + i);
        lightPlaces_[i] = litWithLights_.uniform(place.c_str());
        lightColours_[i] = litWithLights_.uniform(colour.c_str());
    }
}

SceneRenderer::~SceneRenderer() {
    for (const auto& [texture, name] : textures_) glDeleteTextures(1, &name);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void SceneRenderer::draw(const Engine& engine, glm::ivec2 size) {
    stats_ = {};
    collect(engine);
    view_ =
        SceneView::of(engine, static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawItems(view_);
    if (settings_.shadows) drawShadows(view_);
    drawSky(view_);
}

void SceneRenderer::collect(const Engine& engine) {
    items_.clear();
    lights_.clear();
    sunColour_ = glm::vec3(0.0f);
    bool sunFound = false;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (const auto* light = object->get<Light>()) {
            const glm::vec3 colour = glm::vec3(toVec4(light->colour)) * light->intensity;
            if (light->range >= kSunRange) {
                sunColour_ += colour * 0.85f;
                sunFound = true;
            } else if (lights_.size() < kMaxPointLights && light->intensity > 0.0f) {
                lights_.push_back(
                    {glm::vec4(object->transform().position(), light->range), colour});
            }
        }
        if (object->get<LineRenderer>()) addLines(*object);
        const auto* visual = object->get<Visual>();
        if (!visual) continue;
        const glm::mat4 pose = poseMatrix(object->transform());
        if (visual->shape == VisualShape::Figure) {
            addFigure(engine, *object, pose);
        } else {
            add(visual->shape, visual->size, pose, toVec4(visual->material->colour),
                textureFor(*visual->material));
        }
    }
    // A scene with no sun of its own still gets daylight.
    if (!sunFound) sunColour_ = glm::vec3(0.85f);
}

void SceneRenderer::addFigure(const Engine& engine, const GameObject& object,
                              const glm::mat4& pose) {
    const auto& visual = *object.get<Visual>();
    float seconds = 0.0f;
    const FigureMotion motion = motionOf(object, seconds, engine.time().time());
    const glm::vec4 body = toVec4(visual.material->colour);
    const glm::vec4 legs{glm::vec3(body) * 0.45f, body.a};
    for (const FigurePart& part : poseFigure(visual.size.x, visual.size.y, motion, seconds)) {
        const glm::vec4 colour = part.paint == FigurePaint::Skin   ? kSkin
                                 : part.paint == FigurePaint::Legs ? legs
                                                                   : body;
        add(part.shape, part.size, pose * part.transform, colour, 0);
    }
}

void SceneRenderer::addLines(const GameObject& object) {
    const auto& line = *object.get<LineRenderer>();
    const std::vector<glm::vec3> points = line.worldPoints();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::length(points[i] - points[i - 1]);
        if (length <= 0.0f) continue;
        add(VisualShape::Box, {line.width, line.width, length},
            segmentPose(points[i - 1], points[i]), toVec4(line.colour), 0, true);
    }
}

void SceneRenderer::add(VisualShape shape, glm::vec3 size, const glm::mat4& pose, glm::vec4 colour,
                        GLuint texture, bool emissive) {
    switch (shape) {
        case VisualShape::Box:
            items_.push_back({Item::Mesh::Cube, pose, size, 0.0f, colour, texture, emissive});
            break;
        case VisualShape::Plane:
            items_.push_back(
                {Item::Mesh::Cube, pose, {size.x, 0.01f, size.z}, 0.0f, colour, texture, emissive});
            break;
        case VisualShape::Sphere:
            items_.push_back({Item::Mesh::Capsule, pose, glm::vec3(size.x / 2), 0.0f, colour,
                              texture, emissive});
            break;
        case VisualShape::Capsule:
        case VisualShape::Figure: {
            const float radius = size.x / 2;
            items_.push_back({Item::Mesh::Capsule, pose, glm::vec3(radius),
                              std::max(0.0f, size.y / 2 - radius), colour, texture, emissive});
            break;
        }
    }
}

GLuint SceneRenderer::textureFor(const Material& material) {
    if (!material.mainTexture || material.mainTexture->size <= 0) return 0;
    const Texture& wanted = *material.mainTexture;
    for (const auto& [texture, name] : textures_) {
        if (texture == wanted) return name;
    }
    const std::vector<std::uint8_t> pixels = texturePixels(wanted);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.size, wanted.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures_.emplace_back(wanted, name);
    return name;
}

void SceneRenderer::drawShadows(const SceneView& view) {
    // Over the ground already drawn, hidden where something stands in front of it; each pixel
    // is darkened by the first shadow to reach it only.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    // Flattening turns some triangles over: both sides must be drawn.
    glDisable(GL_CULL_FACE);
    shadow_.use();
    setMatrix(shadow_.uniform("uViewProjection"), view.viewProjection());
    glUniform3fv(shadow_.uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
    // What is left of the ground's light without the sun's share.
    const glm::vec3 shade = kSkyLight / (kSkyLight + sunColour_ * kSunDirection.y);
    glUniform3fv(shadow_.uniform("uShade"), 1, glm::value_ptr(shade));
    const glm::mat4 flatten = flattenOntoGround();
    for (const Item& item : items_) {
        const bool aboveGround = item.pose[3].y + item.scale.y / 2 > kGroundLevel;
        if (!item.emissive && aboveGround) drawItem(shadow_, item, flatten * item.pose);
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::drawSky(const SceneView& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.use();
    setMatrix(sky_.uniform("uInverseViewProjection"), glm::inverse(view.viewProjection()));
    glUniform3fv(sky_.uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
    glUniform3fv(sky_.uniform("uSunDirection"), 1, glm::value_ptr(kSunDirection));
    glUniform3fv(sky_.uniform("uZenith"), 1,
                 glm::value_ptr(view.fromCamera ? kZenith : kBackdropTop));
    glUniform3fv(sky_.uniform("uHorizon"), 1,
                 glm::value_ptr(view.fromCamera ? kHorizon : kBackdropBottom));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

void SceneRenderer::drawItems(const SceneView& view) {
    // Each pass sets the depth test it needs: the sky and the camera canvases change it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The game's space is left-handed, which mirrors every triangle's winding.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const GlProgram& lit = lights_.empty() ? lit_ : litWithLights_;
    lit.use();
    setMatrix(lit.uniform("uViewProjection"), view.viewProjection());
    glUniform3fv(lit.uniform("uSunDirection"), 1, glm::value_ptr(kSunDirection));
    glUniform3fv(lit.uniform("uSunColour"), 1, glm::value_ptr(sunColour_));
    glUniform3fv(lit.uniform("uSkyLight"), 1, glm::value_ptr(kSkyLight));
    glUniform3fv(lit.uniform("uGroundLight"), 1, glm::value_ptr(kGroundLight));
    glUniform3fv(lit.uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
    glUniform3fv(lit.uniform("uHaze"), 1, glm::value_ptr(kHorizon));
    glUniform1i(lit.uniform("uLightCount"), static_cast<GLint>(lights_.size()));
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        glUniform4fv(lightPlaces_[i], 1, glm::value_ptr(lights_[i].place));
        glUniform3fv(lightColours_[i], 1, glm::value_ptr(lights_[i].colour));
    }
    glUniform1i(lit.uniform("uTexture"), 0);
    const GLint colour = lit.uniform("uColour");
    const GLint textured = lit.uniform("uTextured");
    const GLint emissive = lit.uniform("uEmissive");
    for (const Item& item : items_) {
        glUniform4fv(colour, 1, glm::value_ptr(item.colour));
        glUniform1f(textured, item.texture ? 1.0f : 0.0f);
        glUniform1f(emissive, item.emissive ? 1.0f : 0.0f);
        if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture);
        drawItem(lit, item, item.pose);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::drawItem(const GlProgram& program, const Item& item, const glm::mat4& place) {
    setMatrix(program.uniform("uModel"), place);
    glUniform3fv(program.uniform("uScale"), 1, glm::value_ptr(item.scale));
    glUniform1f(program.uniform("uStretch"), item.stretch);
    const GlMesh& mesh = item.mesh == Item::Mesh::Cube ? cube_ : capsule_;
    mesh.draw();
    ++stats_.drawCalls;
    stats_.triangles += mesh.triangles();
}
