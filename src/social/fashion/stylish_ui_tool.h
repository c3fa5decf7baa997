#pragma once

#include <cstdint>

#include "social/fashion/stylish_type_widget.h"

namespace wm {

struct NpcStylishStoreConfig;
struct StylishConfig;
struct StylishStoreConfig;
enum class ePlayerRoleType : int;

/// What the clothes windows list.
class StylishUITool {
public:
    /// The kinds of piece that a tab lists; none for `eSTWT_None`.
    static List<eStylishType> GetStylishTypeList(eStylishTypeWidgetType type);

    /// An NPC's clothes for the player's sex that a tab lists, in table order.
    static List<Ref<NpcStylishStoreConfig>> GetNpcStylishStoreCfgList(std::uint32_t npcId,
                                                                      eStylishTypeWidgetType tab);

    /// The fashion store's offers of a tab for a role that are open to the player, slot by slot.
    static List<Ref<StylishStoreConfig>> GetStylishStoreCfgList(ePlayerRoleType role,
                                                                eStylishTypeWidgetType tab);

    /// The owned pieces of a tab, slot by slot.
    static List<Ref<StylishConfig>> GetStylishBagCfgList(eStylishTypeWidgetType tab);

    /// Whether the offer's lock and its tailor let the player buy it.
    static bool IsStoreOfferOpen(const StylishStoreConfig& offer);
};

}  // namespace wm
