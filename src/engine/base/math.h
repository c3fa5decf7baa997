#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

// Space is left-handed with y up. Yaw 0 faces +z; angles are in degrees and applied Z, X, Y.
// glm is built with GLM_FORCE_CTOR_INIT, so vectors start at zero and rotations at identity.
namespace wm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Straight alpha, components from 0 to 1. White by default.
struct Color {
    /// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view hex);

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

struct Rect {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;

    Vec2 min;
    Vec2 max;
};

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;
};

float Clamp01(float value);

/// All three clamp `t` to 0..1.
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

bool IsFinite(Vec3 vector);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

Quat FromEuler(Vec3 degrees);

/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

Quat Slerp(Quat from, Quat to, float t);

}  // namespace wm
