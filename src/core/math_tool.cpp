/*
 * Small stateless helpers for ranges, positions on the ground plane, hour spans and remaining
 * counts.
 */
#include "core/math_tool.h"

#include <cmath>
#include <numbers>

#include "engine/base/format.h"
#include "engine/base/random.h"

namespace wm {

float MathTool::Remap(float value, float from1, float to1, float from2, float to2) {
    // Not clamped: 15 from 0..10 to 0..100 gives 150. The source range must not be empty, as its
    // width is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

Vec3 MathTool::GetCircleRandomPositon(Vec3 centre, float radius) {
    const float angle = Random::Range(0.0F, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc; without it they would crowd towards the
    // centre.
    const float reach = std::sqrt(Random::Range(0.0F, 1.0F)) * radius;
    return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
}

Vec3 MathTool::GetPosistionFromDistanceTargetPos(Vec3 start, Vec3 target, float distance) {
    const float horizontal = glm::distance(start, Vec3(target.x, start.y, target.z));
    if (horizontal > distance) {
        start += Normalized(target - start) * (horizontal - distance);
    }
    return {start.x, target.y, start.z};
}

bool MathTool::IsInHourSpan(int hour, int start, int end) {
    // A span may cross midnight: 22 to 6 holds 23 and 3 but not 6. Equal ends hold no hour.
    return start <= end ? hour >= start && hour < end : hour >= start || hour < end;
}

std::uint32_t MathTool::GetLeftCount(std::uint32_t total, std::uint32_t current) {
    // Unsigned subtraction would wrap to a huge count.
    return total >= current ? total - current : 0;
}

std::string MathTool::FormatLeftCount(std::uint32_t total, std::uint32_t current) {
    return Format("{0}/{1}", GetLeftCount(total, current), total);
}

}  // namespace wm
