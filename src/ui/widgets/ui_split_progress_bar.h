#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"

namespace wm {

class ProgressBar;

/// A bar whose milestones stand at chosen positions, with the values between them spread evenly.
class UISplitProgressBar {
public:
    explicit UISplitProgressBar(Handle<ProgressBar> progressBar) : progressBar(std::move(progressBar)) {}

    /// Each milestone's value with its position from 0 to 1, in rising order.
    void SetPeriodRatio(OrderedMap<std::uint32_t, float> milestones) {
        periodRatioDict = std::move(milestones);
    }
    void SetValue(std::uint32_t value);

private:
    float RatioOf(std::uint32_t value) const;

    Handle<ProgressBar> progressBar;
    OrderedMap<std::uint32_t, float> periodRatioDict;
};

}  // namespace wm
