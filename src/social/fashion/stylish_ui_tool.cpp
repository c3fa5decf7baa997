#include "social/fashion/stylish_ui_tool.h"

#include "social/fashion/stylish_config.h"
#include "world/npc/store/npc_store_config.h"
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

}  // namespace wm
