#pragma once

#include <array>
#include <cstddef>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class Node;
class RewardGridItem;
struct RewardItem;

/// The ten reward slots of a task cell, "RwdItemContainer/ScrollView/ItemWidget1" to "...10".
class RewardSlotRow {
public:
    static constexpr std::size_t kSlots = 10;

    void Init(const Node& cell);

    /// The rewards in order; of the slots left over, the first `framed` stay as empty frames.
    void Fill(const List<Ref<RewardItem>>& rewards, std::size_t framed);

private:
    std::array<Ref<RewardGridItem>, kSlots> slots;
};

}  // namespace wm
