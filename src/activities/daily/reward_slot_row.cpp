/*
 * Binds a cell's fixed reward slots once, then refills them from a list on each call.
 */
#include "activities/daily/reward_slot_row.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "items/rewards/reward_cells.h"

namespace wm {

void RewardSlotRow::Init(const Node& cell) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = MakeRef<RewardGridItem>();
        slots[i]->Init(cell.Find(Format("RwdItemContainer/ScrollView/ItemWidget{0}", i + 1)));
    }
}

// With 3 rewards and `framed` 5, slots 0 to 2 are filled, 3 and 4 stay as empty frames, and 5 to 9
// are hidden. Rewards past the tenth are not shown.
void RewardSlotRow::Fill(const List<Ref<RewardItem>>& rewards, std::size_t framed) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RewardGridItem& slot = *slots[i];
        if (i < rewards.size()) {
            slot.SetVisible(true);
            slot.Refresh(rewards[static_cast<int>(i)], nullptr);
        } else {
            slot.Clear();
            slot.SetVisible(i < framed);
        }
    }
}

}  // namespace wm
