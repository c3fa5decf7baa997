#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/base/ref.h"

namespace wm {

struct ItemConfig;

/// Asks which pet of the team is to hold an item, and sends that.
class ItemCarryMgr : public Singleton<ItemCarryMgr> {
public:
    void CarryItem(std::uint32_t itemId);
    void onPetSelect(std::uint32_t slot);

private:
    std::uint32_t petIndex = 0;
    Ref<ItemConfig> itemConfig;
};

}  // namespace wm
