#pragma once

#include <cstdint>

#include "engine/base/task.h"

namespace MSG {
struct MsgBerrySoftSoilPickBerryRes;
}

namespace wm {

/// The player turns to the plot, and is told what was planted.
class BerryPlantShow {
public:
    void Plant(std::uint32_t plotId, std::uint32_t itemId) const;
};

/// The player waters the plot with a can for a moment.
class BerryWateringShow : public Tracked {
public:
    static constexpr float kWateringSeconds = 1.8F;

    void Water(std::uint32_t plotId);
    bool IsWatering() const { return show.IsRunning(); }
    void Cancel() const { show.Stop(); }

private:
    TaskHandle show;
};

/// The player picks the berries, and is told how many. It runs until the tips end, or their window closes, or
/// they time out.
class BerryPickShow : public Tracked {
public:
    static constexpr float kDelaySeconds = 1.2F;

    void Pick(const MSG::MsgBerrySoftSoilPickBerryRes& reply);
    bool IsPicking() const { return show.IsRunning(); }
    void Cancel() const { show.Stop(); }

private:
    TaskHandle show;
};

}  // namespace wm
