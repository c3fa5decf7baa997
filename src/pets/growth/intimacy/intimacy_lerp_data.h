#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct PetIntimacyConfig;

/// What the intimacy chart shows: the level's range, the six values by stat, and the chart's six points and
/// colour.
struct IntimacyLerpData {
    static constexpr int kAttrs = 6;

    /// The chart's colours by level tier, from the first.
    static const std::array<Color, kAttrs> LERP_COLORS;

    static IntimacyLerpData FromPet(const PetIntimacyConfig& level, const MSG::MsgPetInfo& pet);

    /// Writes into `target` the state at `t` from `start` to `end`; the chart's points and colour stop at the
    /// ends, the numbers do not.
    static void LerpTo(const IntimacyLerpData& start, const IntimacyLerpData& end, float t,
                       IntimacyLerpData& target);

    static std::uint32_t UIntLerp(std::uint32_t start, std::uint32_t end, float t);

    /// One chart point of a value: the share of the level's range, with a floor of 0.4 above the first level.
    static float ChartValue(std::uint32_t value, std::uint32_t minValue, std::uint32_t maxValue);

    std::uint32_t Lv = 0;
    std::uint32_t MinValue = 0;
    std::uint32_t MaxValue = 0;

    /// By stat: hit points, attack, defence, special attack, special defence, speed.
    std::array<std::uint32_t, kAttrs> Attrs{};

    /// By chart corner: hit points, special defence, special attack, speed, defence, attack.
    std::array<float, kAttrs> Values{};
    Color Color;
};

}  // namespace wm
