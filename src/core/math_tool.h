#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/base/checked.h"
#include "engine/base/math.h"

namespace wm {

class MathTool {
public:
    /// From one range to another, not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);

    /// A uniform point of the horizontal disc.
    static Vec3 GetCircleRandomPositon(Vec3 centre, float radius);

    /// Where a walk from `start` stops in order to keep `distance` from the target; at the target's height.
    static Vec3 GetPosistionFromDistanceTargetPos(Vec3 start, Vec3 target, float distance);

    /// From `start` up to but without `end`; the span may pass midnight.
    static bool IsInHourSpan(int hour, int start, int end);

    template <std::unsigned_integral T>
    static T UClamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        if (value <= min) {
            return min;
        }
        return value >= max ? max : value;
    }

    /// In single precision, so exact only up to 16,777,216.
    template <std::unsigned_integral T>
    static T ULerp(T start, std::type_identity_t<T> end, float t) {
        if (start == end) {
            return start;
        }
        const float span = start < end ? static_cast<float>(end - start) : -static_cast<float>(start - end);
        return Truncate<T>(static_cast<float>(start) + span * t);
    }

    /// What is left of `total`, never below 0; and that as "left/total".
    static std::uint32_t GetLeftCount(std::uint32_t total, std::uint32_t current);
    static std::string FormatLeftCount(std::uint32_t total, std::uint32_t current);
};

}  // namespace wm
