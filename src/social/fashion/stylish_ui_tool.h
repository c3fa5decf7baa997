#pragma once

#include <cstdint>

#include "social/fashion/stylish_type_widget.h"

namespace wm {

struct NpcStylishStoreConfig;

/// What the clothes windows list.
class StylishUITool {
public:
    /// An NPC's clothes for the player's sex that a tab lists, in table order.
    static List<Ref<NpcStylishStoreConfig>> GetNpcStylishStoreCfgList(std::uint32_t npcId,
                                                                      eStylishTypeWidgetType tab);
};

}  // namespace wm
