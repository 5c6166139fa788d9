#pragma once

// The shaders of the 3D scene, in the GLSL that GL 3.3 core and GLES 3.0 share (GlProgram adds
// the version line). Two vertex shaders, each after kPlaceVertex, feed one fragment shader:
// shapes, drawn many at a time from per-instance attributes, and skinned figures, each vertex
// moved by its two bones.

#include <string_view>

namespace scene_shaders {

// What both vertex shaders end by calling, put before them: the vertex placed in the world
// (flattened onto the ground along the sun with SHADOW defined) and lit. The light of the sun and
// the sky on a matte surface changes little across one of the game's triangles (none at all on a
// flat face), so it is worked out per vertex and blended: a software renderer pays for every
// fragment's arithmetic, and for every value it carries from the vertices to the fragments.
inline constexpr std::string_view kPlaceVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uFlatten;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
out vec3 vLight;
flat out vec4 vColour;
#ifdef POINT_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void place(vec4 world, vec3 normal, vec4 colour) {
#ifdef SHADOW
    world = uFlatten * world;
#endif
    vec3 n = normalize(normal);
    vLight = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) +
             uSunColour * max(dot(n, uSunDirection), 0.0);
    vColour = colour;
#ifdef POINT_LIGHTS
    vWorld = world.xyz;
    vNormal = n;
#endif
#ifdef TEXTURED
    // Laid on from the side the surface faces most. Only flat faces are textured, so one
    // vertex's side is the whole face's.
    vec3 facing = abs(n);
    vUv = (facing.y > 0.5 ? world.xz : (facing.x > 0.5 ? world.zy : world.xy)) * 0.25;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Shapes are unit meshes: scaled per axis, capsules stretched along y by `side`; the instance's
// model matrix holds only the pose, so it turns normals as it is.
inline constexpr std::string_view kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSide;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aScale;
layout(location = 8) in vec4 aColour;
void main() {
    vec3 local = aPosition * aScale.xyz + vec3(0.0, aSide * aScale.w, 0.0);
    place(aModel * vec4(local, 1.0), mat3(aModel) * aNormal, aColour);
}
)";

// Each bone's matrix takes a vertex from its place at rest to its posed one in the world (the
// figure's own placement is multiplied in once per frame, not per vertex); the paints are the
// character's colours, picked by the vertex.
inline constexpr std::string_view kSkinnedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aBones;
layout(location = 3) in float aWeight;
layout(location = 4) in float aPaint;
uniform mat4 uBones[17];
uniform vec4 uPaints[10];
void main() {
    mat4 skin = uBones[int(aBones.x + 0.5)] * aWeight +
                uBones[int(aBones.y + 0.5)] * (1.0 - aWeight);
    place(skin * vec4(aPosition, 1.0), mat3(skin) * aNormal, uPaints[int(aPaint + 0.5)]);
}
)";

// The vertex's light from the sky and the sun, and haze far away; with POINT_LIGHTS defined, up
// to four point lights too (muzzle flashes), per fragment, as a flash lights a pool on a floor
// that may be two triangles; with TEXTURED, the shape's texture laid
// on it from the side it faces most; with GLOWING, the colour as it is, lit by nothing. Each is
// a variant of its own because a software renderer runs every branch and loop of a shader
// whatever a uniform says. With SHADOW defined it draws the colour that multiplies the ground
// where the sun does not reach it, fading into the haze.
inline constexpr std::string_view kLitFragment = R"(
in vec3 vLight;
flat in vec4 vColour;
#ifdef POINT_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
uniform sampler2D uTexture;
uniform vec3 uShade;
uniform vec3 uHaze;
uniform vec3 uHazeRange;
uniform int uLightCount;
uniform vec4 uLightPlaces[4];
uniform vec3 uLightColours[4];
out vec4 fragColour;

// By the depth along the view, squared: the rasterizer holds one over it for every fragment
// already (gl_FragCoord.w), where a distance would need the fragment's place carried from the
// vertices. uHazeRange holds the clear depth squared, one over the span of squares to full haze,
// and the most haze there is.
float haze() {
    float depth = 1.0 / gl_FragCoord.w;
    return clamp((depth * depth - uHazeRange.x) * uHazeRange.y, 0.0, uHazeRange.z);
}

vec3 albedo() {
#ifdef TEXTURED
    return vColour.rgb * texture(uTexture, vUv).rgb;
#else
    return vColour.rgb;
#endif
}

#if defined(SHADOW)
void main() {
    fragColour = vec4(mix(uShade, vec3(1.0), haze()), 1.0);
}
#elif defined(GLOWING)
void main() {
    fragColour = vec4(albedo(), vColour.a);
}
#else
void main() {
    vec3 light = vLight;
#ifdef POINT_LIGHTS
    vec3 n = normalize(vNormal);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 towards = uLightPlaces[i].xyz - vWorld;
        float distance = length(towards);
        float falloff = clamp(1.0 - distance / uLightPlaces[i].w, 0.0, 1.0);
        light += uLightColours[i] * falloff * falloff *
                 max(dot(n, towards / max(distance, 0.0001)), 0.0);
    }
#endif
    fragColour = vec4(mix(albedo() * light, uHaze, haze()), vColour.a);
}
#endif
)";

// The part of the screen above the horizon, as a fan of its corners; each pixel looks up its
// view ray.
inline constexpr std::string_view kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uOutline[5];
out vec3 vRay;
void main() {
    vec2 corner = uOutline[gl_VertexID];
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    // Kept homogeneous: that interpolates linearly across the screen, a divided point does not.
    vRay = far.xyz - uCameraPosition * far.w;
    // On the far plane: drawn after the shapes, only the pixels they left empty are shaded.
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr std::string_view kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
    vec3 ray = normalize(vRay);
    vec3 colour = mix(uHorizon, uZenith, smoothstep(0.0, 0.6, ray.y));
    // The sun's glow falls off as its cosine to the 12th power, multiplied out: pow() is a
    // logarithm and an exponential on a software renderer.
    float sun = max(dot(ray, uSunDirection), 0.0);
    float sun4 = sun * sun * sun * sun;
    colour += vec3(1.0, 0.9, 0.7) * (sun4 * sun4 * sun4) * 0.3;
    fragColour = vec4(colour, 1.0);
}
)";

}  // namespace scene_shaders
