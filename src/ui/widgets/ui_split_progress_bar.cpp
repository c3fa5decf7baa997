/*
 * Converts a value to a bar position by walking the milestones upward and interpolating between
 * the two around it.
 */
#include "ui/widgets/ui_split_progress_bar.h"

#include "engine/gui/controls/progress_bar.h"

namespace wm {

void UISplitProgressBar::SetValue(std::uint32_t value) {
    progressBar->SetValue(RatioOf(value));
}

float UISplitProgressBar::RatioOf(std::uint32_t value) const {
    std::uint32_t lastThreshold = 0;
    float lastPosition = 0;
    for (const auto& [threshold, position] : periodRatioDict) {
        if (threshold == value) {
            return position;
        }
        if (threshold > value) {
            // With milestones 100 at 0.5 and 300 at 1, the value 200 gives 0.5 + 0.5 * 100 / 200 =
            // 0.75. Below the first milestone, the line starts at 0.
            return lastPosition + (position - lastPosition) * static_cast<float>(value - lastThreshold) /
                                      static_cast<float>(threshold - lastThreshold);
        }
        lastThreshold = threshold;
        lastPosition = position;
    }
    // Past the last milestone the bar is full.
    return periodRatioDict.empty() ? 0 : 1;
}

}  // namespace wm
