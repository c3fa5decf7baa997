/*
 * Keeps one level for the whole program as an index into a fixed table of settings, cheapest
 * first, which is looked up afresh on each call.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>
#include <array>

namespace wm::QualitySettings {
namespace {

// Each step up buys something that can be seen; the lowest halves the pixels of the world both ways.
constexpr std::array<QualityLevel, kHighestLevel + 1> kLevels{{
    {.renderScale = 0.5F,
     .antiAliasing = 1,
     .shadows = false,
     .particleDensity = 0.25F,
     .drawDistance = 0.45F},
    {.renderScale = 0.75F,
     .antiAliasing = 1,
     .shadows = true,
     .particleDensity = 0.5F,
     .drawDistance = 0.55F},
    {.renderScale = 1, .antiAliasing = 2, .shadows = true, .particleDensity = 0.6F, .drawDistance = 0.7F},
    {.renderScale = 1, .antiAliasing = 4, .shadows = true, .particleDensity = 0.75F, .drawDistance = 0.8F},
    {.renderScale = 1, .antiAliasing = 4, .shadows = true, .particleDensity = 1, .drawDistance = 0.9F},
    {.renderScale = 1, .antiAliasing = 4, .shadows = true, .particleDensity = 1, .drawDistance = 1},
}};

int current = kHighestLevel;

}  // namespace

void SetQualityLevel(int level) {
    // 9 becomes 5 and -2 becomes 0; Current indexes the table unchecked and relies on this.
    current = std::clamp(level, kLowestLevel, kHighestLevel);
}

int GetQualityLevel() {
    return current;
}

const QualityLevel& Current() {
    // Refers into the constant table: a reference held across a level change stays valid but still
    // shows the old level.
    return kLevels[current];
}

}  // namespace wm::QualitySettings
