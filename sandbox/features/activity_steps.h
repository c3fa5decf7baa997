#pragma once

#include <cstdint>
#include <span>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "sandbox/features/activities.h"

// What the pay events share: steps of a running total, and rewards earned by paying a price.
namespace wm::sandbox {

/// Reached when the total comes to `needed`; pays its diamonds and item once.
struct TotalStep {
    std::uint32_t id;
    std::uint32_t needed;
    std::uint32_t diamonds;
    std::uint32_t itemId;
    std::uint32_t count;
};

/// Adds the activity with the steps as its reward entries.
void ListTotalSteps(Session& session, MSG::MsgActivityInfoRes& list, eActivityType type,
                    std::span<const TotalStep> steps);

/// Pays step `id` if the total has reached it and it is not in `taken`, which then holds it; the step paid,
/// or none.
const TotalStep* ClaimTotalStep(Session& session, std::span<const TotalStep> steps, std::uint32_t id,
                                std::uint32_t total, List<std::uint32_t>& taken);

/// A payment of the reward's price earns it once more, up to its limit.
void EarnAtPrice(OrderedMap<std::uint32_t, std::uint32_t>& canGet,
                 const OrderedMap<std::uint32_t, std::uint32_t>& hadGet, std::uint32_t id, float price,
                 std::uint32_t limit, float paid);

}  // namespace wm::sandbox
