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

List<Ref<NpcStylishStoreConfig>> StylishUITool::GetNpcStylishStoreCfgList(std::uint32_t npcId,
                                                                          eStylishTypeWidgetType tab) {
    const List<eStylishType> kinds = GetStylishTypeList(tab);
    if (kinds.empty()) {
        return {};
    }
    const ePlayerRoleType role = PlayerMgr::Instance().GetRoleType();
    return NpcStylishStoreConfigMgr::Instance().GetStoreConfigList(npcId).FindAll(
        [&](const Ref<NpcStylishStoreConfig>& offer) {
            const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(offer->StylishId, false);
            return piece && piece->SexType == role && kinds.Contains(piece->StylishType);
        });
}

List<Ref<StylishStoreConfig>> StylishUITool::GetStylishStoreCfgList(ePlayerRoleType role,
                                                                    eStylishTypeWidgetType tab) {
    List<Ref<StylishStoreConfig>> offers;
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
        for (const Ref<StylishConfig>& piece : StylishBagMgr::Instance().GetStylishConfigList(slot)) {
            owned.push_back(piece);
        }
    }
    return owned;
}

bool StylishUITool::IsStoreOfferOpen(const StylishStoreConfig& offer) {
    if (!StoreTool::IsStoreUnlock(offer.UnlockType, offer.Param1)) {
        return false;
    }
    return offer.IsUnlockTalkNpcId == 0 ||
           NpcStoreTalkMgr::Instance().IsNpcTalked(eNpcStoreTalkType::eNSTT_Stylish, offer.IsUnlockTalkNpcId);
}

}  // namespace wm
