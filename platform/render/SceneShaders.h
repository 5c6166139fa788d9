#pragma once

// The shaders of the 3D scene, in the GLSL that GL 3.3 core and GLES 3.0 share (GlProgram adds
// the version line).

#include <string_view>

namespace scene_shaders {

// Shapes are unit meshes: scaled per axis, capsules stretched along y by `side`; the model
// matrix holds only the pose, so it turns normals as it is.
inline constexpr std::string_view kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSide;
uniform mat4 uModel;
uniform vec3 uScale;
uniform float uStretch;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition * uScale + vec3(0.0, aSide * uStretch, 0.0), 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Sky and ground light from above and below, the sun, and haze far away; with POINT_LIGHTS
// defined, up to four point lights too (muzzle flashes). Lights are a variant of their own
// because a software renderer runs the loop over them even when there are none. With SHADOW
// defined it draws a shape flattened onto the ground as its shadow instead: the colour that
// multiplies the ground where the sun does not reach it, fading into the haze.
inline constexpr std::string_view kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColour;
uniform float uEmissive;
uniform float uTextured;
uniform sampler2D uTexture;
uniform vec3 uShade;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uCameraPosition;
uniform vec3 uHaze;
uniform int uLightCount;
uniform vec4 uLightPlaces[4];
uniform vec3 uLightColours[4];
out vec4 fragColour;

// By squared distance, which needs no square root: from 35 m out, at most 0.7 by 115 m.
float haze() {
    vec3 away = vWorld - uCameraPosition;
    return clamp((dot(away, away) - 1225.0) / 12000.0, 0.0, 0.7);
}

vec3 albedo(vec3 n) {
    if (uTextured < 0.5) return uColour.rgb;
    vec3 facing = abs(n);
    vec2 uv = facing.y > 0.5 ? vWorld.xz : (facing.x > 0.5 ? vWorld.zy : vWorld.xy);
    return uColour.rgb * texture(uTexture, uv * 0.25).rgb;
}

#ifdef SHADOW
void main() {
    fragColour = vec4(mix(uShade, vec3(1.0), haze()), 1.0);
}
#else
void main() {
    vec3 n = normalize(vNormal);
    vec3 base = albedo(n);
    if (uEmissive > 0.5) {
        fragColour = vec4(base, uColour.a);
        return;
    }
    float sun = max(dot(n, uSunDirection), 0.0);
    vec3 light = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + uSunColour * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 towards = uLightPlaces[i].xyz - vWorld;
        float distance = length(towards);
        float falloff = clamp(1.0 - distance / uLightPlaces[i].w, 0.0, 1.0);
        light += uLightColours[i] * falloff * falloff *
                 max(dot(n, towards / max(distance, 0.0001)), 0.0);
    }
#endif
    fragColour = vec4(mix(base * light, uHaze, haze()), uColour.a);
}
#endif
)";

// One triangle over the whole screen; each pixel looks up its view ray.
inline constexpr std::string_view kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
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
    vec3 colour = mix(uHorizon, uZenith, smoothstep(-0.05, 0.6, ray.y));
    // The sun's glow falls off as its cosine to the 12th power, multiplied out: pow() is a
    // logarithm and an exponential on a software renderer.
    float sun = max(dot(ray, uSunDirection), 0.0);
    float sun4 = sun * sun * sun * sun;
    colour += vec3(1.0, 0.9, 0.7) * (sun4 * sun4 * sun4) * 0.3;
    fragColour = vec4(colour, 1.0);
}
)";

}  // namespace scene_shaders
