#pragma once

#include <cstdint>

#include <string>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/task.h"

namespace MSG {
struct MsgBerrySoftSoilPickBerryRes;
}

namespace wm {

class Node;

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
    bool IsWatering() const { return isWatering; }

private:
    Task HoldTheCan(Handle<Node> can);

    bool isWatering = false;
};

/// The player picks the berries, and is told how many. It runs until the tips end, or their window closes.
class BerryPickShow : public Tracked {
public:
    static constexpr float kDelaySeconds = 1.2F;

    void Pick(const MSG::MsgBerrySoftSoilPickBerryRes& reply);
    bool IsPicking() const { return isPicking; }

private:
    Task TellThePick(List<std::string> lines);

    bool isPicking = false;
};

}  // namespace wm
