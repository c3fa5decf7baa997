/*
 * Holds the GLSL sources of the scene's programs and hands out one shared Shader for each distinct
 * use. Surface puts a block of #define lines before one pair of sources, so a single text serves
 * lit, unlit, foliage, water, skinned and textured drawing; the other functions each pair two
 * fixed sources. The Shader objects live in function-local statics, so callers get the same object
 * at every call, and uniforms set by one user are still there for the next.
 */
#include "engine/render/shaders.h"

#include <map>
#include <tuple>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/draw_list.h"

namespace wm::Shaders {
namespace {

// Positions are relative to the eye: `length(p)` is the fog distance, and `eye` is added back only
// so that wind and waves stay fixed to the world. A skinned mesh ignores `transform`, so its bone
// rows must carry the whole placement. In foliage the vertex alpha is stiffness, 1 for still and 0
// for full sway, and `tint.a` then replaces it as opacity. With `twoSided` at 0 no normal is
// flipped. Fog leaves here unclamped: a `fogLine` of (0.025, -0.25) gives 0 at distance 10, 0.5 at
// 30 and 1 at 50.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;
uniform mat4 eyeToClip, transform;
uniform vec3 eye, toSun, towardViewer;
uniform vec4 sunColor, skyAmbient, groundAmbient, rimColor, horizonColor, tint, mask, outline;
uniform vec2 fogLine;
uniform float time, sway, glow, twoSided;
out vec4 shade;
out float fog;

#ifdef SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(std140) uniform Bones { vec4 rows[BONE_ROWS]; };

mat3x4 Bone(float joint) {
    int first = int(joint) * 3;
    return mat3x4(rows[first], rows[first + 1], rows[first + 2]);
}
#endif

#ifdef TEXTURED
layout(location = 2) in vec2 uv;
uniform vec4 uvTransform;
out vec2 texel;
#endif

#ifdef WATER
out vec2 ripple;
#endif

void main() {
#ifdef SKINNED
    mat3x4 skin = Bone(joints.x) * weights.x + Bone(joints.y) * weights.y;
    if (weights.z + weights.w > 0.0) {
        skin += Bone(joints.z) * weights.z + Bone(joints.w) * weights.w;
    }
    vec3 p = vec4(position, 1.0) * skin;
    vec3 n = vec4(normal, 0.0) * skin;
#else
    vec3 p = (transform * vec4(position, 1.0)).xyz;
    vec3 n = mat3(transform) * normal;
#endif
    n *= inversesqrt(max(dot(n, n), 1e-20));
    vec4 base = color * tint;
    vec2 ground = p.xz + eye.xz;

#ifdef FOLIAGE
    float gust = sin(time * 1.3 + ground.x * 0.33 + ground.y * 0.21);
    float flutter = sin(time * 2.9 + ground.x * 1.1 - ground.y * 1.4);
    p.xz += vec2(gust + 0.35 * flutter, 0.5 * gust - 0.3 * flutter) * (sway * (1.0 - color.a));
    base.a = tint.a;
#endif
#ifdef WATER
    float swell = sin(time * 1.2 + ground.x * 0.9) * sin(time * 0.9 + ground.y * 1.1);
    p.y += swell * sway;
    base.rgb *= 1.0 + 0.04 * swell;
    ripple = ground;
#endif

#ifndef UNLIT
    // The viewer of an orthographic view is infinitely far away.
    vec3 view = towardViewer == vec3(0.0) ? normalize(-p) : towardViewer;
#ifndef FOLIAGE
    n = twoSided * dot(n, view) < 0.0 ? -n : n;
#endif
    float sun = smoothstep(-0.25, 0.85, dot(n, toSun));
    vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5);
    float edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    float rim = edge * edge * edge * glow;
#ifdef SKINNED
    rim *= 0.3 + 0.15 * n.y;
#else
    // Level ground is seen edge-on in the distance, and must not glow for that.
    rim *= 0.16 * (1.0 - abs(n.y));
#endif
    base.rgb = base.rgb * mix(ambient, sunColor.rgb * 1.06, sun) + rimColor.rgb * (base.rgb * 0.6 + 0.4) * rim;
#ifdef WATER
    base.rgb = mix(base.rgb, horizonColor.rgb, edge * edge * edge * 0.5);
#endif
    base.rgb = mix(base.rgb * mask.rgb, outline.rgb, outline.a * smoothstep(0.25, 0.7, edge));
#else
    base.rgb *= mask.rgb;
#endif

#ifdef TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
    shade = base;
    fog = length(p) * fogLine.x + fogLine.y;
    gl_Position = eyeToClip * vec4(p, 1.0);
}
)";

// `coverage` picks the kind of blending. (1, 1) forces alpha to 1 for solid things; (0, 1) turns
// an alpha of 0.5 into halved colour with alpha 0.5; (0, 0) writes halved colour with alpha 0,
// which premultiplied blending adds to the background. Fog then fades glowing things to black,
// since the horizon colour is already in what lies behind them.
constexpr const char* kSurfaceFragment = R"(
in vec4 shade;
in float fog;
uniform vec4 horizonColor;
// The least alpha, which is 1 for solid things; and how much of the background is covered, 0 for glowing ones.
uniform vec2 coverage;
out vec4 result;

#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif

#ifdef WATER
in vec2 ripple;
uniform float time;

vec2 Wave(vec2 phase) {
    vec2 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (3.0 - 2.0 * saw);
}
#endif

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    color *= texture(picture, texel);
#endif
#ifdef WATER
    vec2 warp = Wave(ripple.yx * vec2(0.31, 0.23) + time * vec2(0.07, -0.09));
    vec2 crest = Wave(ripple * vec2(0.37, 1.1) + warp * vec2(0.6, 0.9) + time * vec2(0.05, 0.16));
    float height = crest.x * crest.y * (0.6 + 0.4 * warp.x);
    color = mix(color, vec4(1.0), smoothstep(0.8, 0.9, height) * 0.5 + height * 0.07);
#endif
    float alpha = max(color.a, coverage.x);
    result = vec4(mix(color.rgb, horizonColor.rgb * coverage.y, clamp(fog, 0.0, 1.0)), coverage.y) * alpha;
}
)";

// Inputs 1 and 2 are uv and colour here but normal and uv in the surface program, so the two
// cannot share a vertex layout. Fog scales all four channels, which fades a premultiplied quad out
// instead of tinting it: a fog of 0.25 leaves 0.75 of it.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 eyeToClip;
uniform vec2 fogLine;
out vec2 texel;
out vec4 shade;

void main() {
    texel = uv;
    shade = color * (1.0 - clamp(length(position) * fogLine.x + fogLine.y, 0.0, 1.0));
    gl_Position = eyeToClip * vec4(position, 1.0);
}
)";

// The product is premultiplied only if both the picture and the vertex colour are.
constexpr const char* kQuadFragment = R"(
in vec2 texel;
in vec4 shade;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, texel) * shade;
}
)";

// The depth stays just short of the far plane, so the sky is behind the scene yet not cut off by a
// strict less-than test against a depth cleared to 1.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToEye;
out vec3 ray;

void main() {
    vec4 point = clipToEye * vec4(corner, 0.0, 1.0);
    ray = point.xyz / point.w;
    gl_Position = vec4(corner, 0.999999, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec3 ray;
uniform vec4 zenithColor, horizonColor, sunColor;
uniform vec3 toSun;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float height = clamp(direction.y * 2.6, 0.0, 1.0);
    float halo = max(dot(direction, toSun), 0.0);
    halo *= halo * halo;
    vec3 sky = mix(horizonColor.rgb, zenithColor.rgb, height * (2.0 - height));
    result = vec4(mix(sky, sunColor.rgb, halo * halo * height * 0.6), 1.0);
}
)";

// Maps clip positions -1 to 1 onto texture coordinates 0 to 1. Corners beyond that range, which a
// covering triangle needs, give coordinates that are still right inside the viewport.
constexpr const char* kCoverVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 texel;

void main() {
    texel = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kCopyFragment = R"(
in vec2 texel;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, texel);
}
)";

// Averages along `reach`, and along the line from the centre times `zoom`.
constexpr const char* kSmearFragment = R"(
in vec2 texel;
uniform sampler2D picture;
uniform vec2 reach;
uniform float zoom;
out vec4 result;

void main() {
    vec2 stride = (reach + (texel - 0.5) * zoom) / 3.0;
    result = vec4(0.0);
    for (int tap = -3; tap <= 3; ++tap) {
        result += texture(picture, texel + stride * float(tap)) * (float(4 - abs(tap)) / 16.0);
    }
}
)";

}  // namespace

Shader& Surface(Shading shading, bool skinned, bool textured) {
    // A map never moves its elements, so references handed out earlier stay valid as variants are
    // added.
    static std::map<std::tuple<Shading, bool, bool>, Shader> variants;
    const std::tuple key(shading, skinned, textured);
    // Looking first spares the later calls from building the strings.
    if (!variants.contains(key)) {
        // The shader's `Bone` steps three rows at a time, joint 2 reading rows 6 to 8, so
        // `kRowsPerBone` must agree with it.
        const std::string defines =
            Format("#define {0}\n#define BONE_ROWS {1}\n{2}{3}", ToUpper(EnumName(shading)),
                   Mesh::kMaxBones * DrawList::kRowsPerBone, skinned ? "#define SKINNED\n" : "",
                   textured ? "#define TEXTURED\n" : "");
        // Both stages get the same defines, since the outputs of one must match the inputs of the
        // other.
        variants.try_emplace(key, defines + kSurfaceVertex, defines + kSurfaceFragment);
    }
    return variants.at(key);
}

Shader& Quads() {
    static Shader shader(kQuadVertex, kQuadFragment);
    return shader;
}

Shader& Sky() {
    static Shader shader(kSkyVertex, kSkyFragment);
    return shader;
}

Shader& Copy() {
    static Shader shader(kCoverVertex, kCopyFragment);
    return shader;
}

// The seven taps weigh 1, 2, 3, 4, 3, 2 and 1 sixteenths, which add up to 1 and so keep the
// brightness. The outermost taps lie a full `reach` away on either side.
Shader& Smear() {
    static Shader shader(kCoverVertex, kSmearFragment);
    return shader;
}

}  // namespace wm::Shaders
