/*
 * Turns a tab into the rows the clothes windows list: first into its slots, then into the NPC
 * offers, store offers or owned pieces for those slots. The store list takes only offers that pass
 * IsStoreOfferOpen. No result is kept between calls, so each one reflects the bag and the unlock
 * state of the moment.
 */
#include "social/fashion/stylish_ui_tool.h"

#include "items/trade/store_tool.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_config_tool.h"
#include "social/fashion/stylish_store_config.h"
#include "world/npc/store/npc_store_config.h"
#include "world/npc/store/npc_store_talk_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {

List<eStylishType> StylishUITool::GetStylishTypeList(eStylishTypeWidgetType type) {
    using enum eStylishType;
    switch (type) {
        case eStylishTypeWidgetType::eSTWT_None:
            return {};
        case eStylishTypeWidgetType::eSTWT_Hat:
            return {eST_Hat};
        case eStylishTypeWidgetType::eSTWT_Body:
            return {eST_Body};
        case eStylishTypeWidgetType::eSTWT_Trousers:
            // The one tab with two slots; this order puts leg pieces before shorts in the lists
            // built slot by slot.
            return {eST_Leg, eST_Shorts};
        case eStylishTypeWidgetType::eSTWT_Bag:
            return {eST_Bag};
        case eStylishTypeWidgetType::eSTWT_Shoe:
            return {eST_Shoe};
        case eStylishTypeWidgetType::eSTWT_Socks:
            return {eST_Socks};
        case eStylishTypeWidgetType::eSTWT_Accessory:
            return {eST_Accessory};
    }
    // Reached only by a value outside the enumerators, which then lists nothing.
    return {};
}

List<Ref<NpcStylishStoreConfig>> StylishUITool::GetNpcStylishStoreCfgList(std::uint32_t npcId,
                                                                          eStylishTypeWidgetType tab) {
    const List<eStylishType> kinds = GetStylishTypeList(tab);
    // Without slots no offer could match, so the table isn't scanned.
    if (kinds.empty()) {
        return {};
    }
    const ePlayerRoleType role = PlayerMgr::Instance().GetRoleType();
    // A single pass tests all the tab's slots at once, which keeps table order even when a tab has
    // two.
    return NpcStylishStoreConfigMgr::Instance().GetStoreConfigList(npcId).FindAll(
        [&](const Ref<NpcStylishStoreConfig>& offer) {
            // An offer whose clothing row is missing is dropped rather than listed.
            const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(offer->StylishId, false);
            return piece && piece->SexType == role && kinds.Contains(piece->StylishType);
        });
}

List<Ref<StylishStoreConfig>> StylishUITool::GetStylishStoreCfgList(ePlayerRoleType role,
                                                                    eStylishTypeWidgetType tab) {
    List<Ref<StylishStoreConfig>> offers;
    // With leg offers 4 and 9 and shorts offer 6, the trousers tab gives 4, 9, 6.
    for (const eStylishType slot : GetStylishTypeList(tab)) {
        for (const Ref<StylishStoreConfig>& offer : StylishConfigTool::GetAllStylishStoreConfig(role, slot)) {
            if (IsStoreOfferOpen(*offer)) {
                offers.push_back(offer);
            }
        }
    }
    return offers;
}

List<Ref<StylishConfig>> StylishUITool::GetStylishBagCfgList(eStylishTypeWidgetType tab) {
    List<Ref<StylishConfig>> owned;
    for (const eStylishType slot : GetStylishTypeList(tab)) {
        // Owned pieces are filtered by slot alone, not by role.
        for (const Ref<StylishConfig>& piece : StylishBagMgr::Instance().GetStylishConfigList(slot)) {
            owned.push_back(piece);
        }
    }
    return owned;
}

bool StylishUITool::IsStoreOfferOpen(const StylishStoreConfig& offer) {
    // Both conditions must hold; with an NPC id of 0 the lock alone decides.
    if (!StoreTool::IsStoreUnlock(offer.UnlockType, offer.Param1)) {
        return false;
    }
    return offer.IsUnlockTalkNpcId == 0 ||
           NpcStoreTalkMgr::Instance().IsNpcTalked(eNpcStoreTalkType::eNSTT_Stylish, offer.IsUnlockTalkNpcId);
}

}  // namespace wm
