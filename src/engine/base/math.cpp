/*
 * Parses colours, steps and blends values, and converts between angles and rotations. Normalized
 * turns a tiny vector into zero rather than dividing by it, and LookRotation tests for that zero
 * to pick its fallbacks. FromEuler and ToEuler rely on the same axis order and must change
 * together.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

namespace wm {
namespace {

constexpr float kShortestVector = 1e-5F;
constexpr float kFullTurn = 360;

float WrapDegrees(float radians) {
    // Rounding noise just below zero would otherwise show as 360.
    constexpr float kNoise = 1e-4F;
    const float degrees = glm::degrees(radians);
    // Both asin and atan2 can give negative angles: -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + kFullTurn : std::max(degrees, 0.0F);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    std::uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    // Comparing ptr with the end rejects a stray character at any position; eight digits at most
    // cannot overflow 32 bits.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        // Opaque alpha goes in as the low byte: FF8000 becomes FF8000FF, so red is 255, green 128
        // and blue 0.
        rgba = rgba << 8 | 0xFF;
    }
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

float Clamp01(float value) {
    // NaN fails the comparison and gives 0.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : Vec3();
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and its remainder by 360 is 20.
    return std::remainder(to - from, kFullTurn);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kStraightUp = 0.999999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward points, and its y is minus the sine of the pitch. Rounding
    // can push it just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0F, 1.0F);
    const float pitch = WrapDegrees(std::asin(sinPitch));
    // Near straight up or down, yaw and roll turn about the same axis, so roll is taken as 0 and
    // yaw is read from the right axis.
    if (std::abs(sinPitch) > kStraightUp) {
        return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward lies along up, so another up is chosen that cannot be parallel to it: for z at (0,
    // 1, 0) it is (0, 0, -1), and x comes out as kRight.
    if (x == Vec3()) {
        x = Normalized(glm::cross(std::abs(z.y) < 0.5F ? kUp : -z.y * kForward, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace wm
