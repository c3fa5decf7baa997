/*
 * Turns a pet's intimacy values and its level's config row into what the chart draws, and blends
 * two such states for animation. FromPet fills the numbers by stat first, then derives the six
 * corner points from them, and last the colour from the level and the mean of the points.
 */
#include "pets/growth/intimacy/intimacy_lerp_data.h"

#include <algorithm>
#include <numeric>

#include "core/math_tool.h"
#include "pets/tables/pet_intimacy_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

// The stat of each chart corner, from the top round.
constexpr std::array<int, IntimacyLerpData::kAttrs> kChartStats = {0, 4, 3, 5, 2, 1};
constexpr int kLevelsPerTier = 6;
constexpr int kLastTier = IntimacyLerpData::kAttrs - 1;
constexpr float kChartFloor = 0.4F;
constexpr float kChartSpan = 0.6F;

}  // namespace

const std::array<Color, IntimacyLerpData::kAttrs> IntimacyLerpData::LERP_COLORS = {{
    {0.8F, 0.8F, 0.8F, 0.8F},
    {0.5F, 0.5F, 0.5F, 0.8F},
    {0, 1, 0, 0.8F},
    {0, 0, 1, 0.8F},
    {1, 1, 0, 0.8F},
    {1, 0.9215686F, 0.01568628F, 0.8F},
}};

float IntimacyLerpData::ChartValue(std::uint32_t value, std::uint32_t minValue, std::uint32_t maxValue) {
    // A value below the range counts as its bottom, because the unsigned subtraction would
    // otherwise wrap to a huge number.
    const std::uint32_t above = value > minValue ? value - minValue : 0;
    // A level whose range is empty or upside down is full once a value reaches its top.
    const float share = maxValue > minValue
                            ? static_cast<float>(above) / static_cast<float>(maxValue - minValue)
                            : (value >= maxValue ? 1.0F : 0.0F);
    // With a range of 100 to 200, a value of 150 has a share of 0.5 and gives 0.6 * 0.5 + 0.4 =
    // 0.7. With a range of 0 to 200, a value of 50 gives plain 0.25.
    return minValue != 0 ? kChartSpan * share + kChartFloor : share;
}

IntimacyLerpData IntimacyLerpData::FromPet(const PetIntimacyConfig& level, const MSG::MsgPetInfo& pet) {
    IntimacyLerpData data;
    data.Lv = level.IntimacyLv;
    data.MinValue = level.MinValue;
    data.MaxValue = level.MaxValue;
    for (int index = 0; index < kAttrs; ++index) {
        // A list shorter than six leaves the remaining stats at 0.
        data.Attrs[index] = pet.intimacyAttrValue.HasIndex(index) ? pet.intimacyAttrValue[index] : 0;
    }
    for (int corner = 0; corner < kAttrs; ++corner) {
        data.Values[corner] = ChartValue(data.Attrs[kChartStats[corner]], data.MinValue, data.MaxValue);
    }
    // Capped at 36 while still unsigned, so a huge level can't turn negative in the cast.
    const int lv = static_cast<int>(std::min<std::uint32_t>(data.Lv, kLevelsPerTier * kAttrs));
    // Level 5 falls in tier 0 and level 6 in tier 1. From level 30 both ends are the last tier, so
    // the colour no longer changes.
    const int from = std::clamp(lv / kLevelsPerTier, 0, kLastTier);
    const int to = std::clamp(from + 1, 1, kLastTier);
    const float mean = std::accumulate(data.Values.begin(), data.Values.end(), 0.0F) / kAttrs;
    const float t = static_cast<float>(kLevelsPerTier * to - lv) / kLevelsPerTier * mean;
    data.Color = Lerp(LERP_COLORS[from], LERP_COLORS[to], std::clamp(t, 0.0F, 1.0F));
    return data;
}

std::uint32_t IntimacyLerpData::UIntLerp(std::uint32_t start, std::uint32_t end, float t) {
    return MathTool::ULerp(start, end, t);
}

void IntimacyLerpData::LerpTo(const IntimacyLerpData& start, const IntimacyLerpData& end, float t,
                              IntimacyLerpData& target) {
    target.Lv = UIntLerp(start.Lv, end.Lv, t);
    target.MinValue = UIntLerp(start.MinValue, end.MinValue, t);
    target.MaxValue = UIntLerp(start.MaxValue, end.MaxValue, t);
    for (int index = 0; index < kAttrs; ++index) {
        target.Attrs[index] = UIntLerp(start.Attrs[index], end.Attrs[index], t);
        // Points are blended directly, not worked out again from the blended numbers, so they move
        // evenly even though the numbers are whole.
        target.Values[index] = Lerp(start.Values[index], end.Values[index], t);
    }
    target.Color = Lerp(start.Color, end.Color, t);
}

}  // namespace wm
