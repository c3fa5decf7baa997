/*
 * Runs the talk with an NPC whose reply carries the fossil flag, and shows the pet that comes out
 * of it. HandleNpc looks for a fossil item and, if there is one, opens the fossil window once the
 * lines are read. The outcome arrives separately, as a command reply from NpcMgr, so the two
 * halves share no state and the reply must carry the item id itself.
 */
#include "quests/talk/fossile_npc_talk.h"

#include "config/item_config.h"
#include "config/item_enums.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/service/npc_fossile_talk_ui.h"

namespace wm {

void FossileNpcTalk::Init() {
    ISpecificNpcTalk::Init();
    NpcMgr::Instance().OnNpcCommandResAction.Add(this, &FossileNpcTalk::OnNpcCommandResAction);
}

void FossileNpcTalk::Release() {
    ISpecificNpcTalk::Release();
    NpcMgr::Instance().OnNpcCommandResAction.RemoveAll(this);
}

bool FossileNpcTalk::CheckIsSpecficNpc(const Ref<NpcObject>& /*npc*/, const MSG::MsgNpcTalkRes& talk) {
    return isHaveSysFlag(talk, eNpcSysFlag::eNSF_NpcFossil);
}

// The handler stays busy with the NPC after its flow, until the NPC leaves the scene.
void FossileNpcTalk::HandleNpc(const Ref<NpcObject>& npc) {
    ISpecificNpcTalk::HandleNpc(npc);
    const std::uint32_t itemId =
        ItemMgr::Instance().GetFirstItemIdByItemType(eItemType::eIT_GiveNpcPetFossil);
    // Zero means no such item was found: the NPC says its first text and the empty end action
    // leads nowhere.
    if (itemId == 0) {
        NpcTalkUI::Instance().Talk(npc, GetTalkLines(MsgCfgTool::GetMsgByMsgId("FossileNpcTalk1")), [] {});
        return;
    }
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    if (!item) {
        return;
    }
    // The end action holds its own references to the NPC and the item row, as it runs after this
    // method has returned.
    NpcTalkUI::Instance().Talk(npc, GetTalkLines(MsgCfgTool::GetMsgCfgFormat("FossileNpcTalk2", item->Name)),
                               {this, [npc, item] { NpcFossileTalkUI::Instance().ShowUI(npc, item); }});
}

void FossileNpcTalk::OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> reply) {
    // The event brings replies to other NPC commands too, so only a give-item command without an
    // error passes.
    const bool isGive = static_cast<eNpcCommandType>(reply->commandType) == eNpcCommandType::eNCT_GiveNpcItem;
    if (!isGive || reply->errorCode != 0) {
        return;
    }
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(reply->param1);
    if (!item) {
        return;
    }
    // Two lookups lead to the pet: if param1 is 500, item row 500 is read, and if its Param1 is
    // 12, pet row 12 is shown. A missing row at either step shows nothing.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(Truncate<int>(item->Param1));
    if (!species) {
        return;
    }
    const RewardList rewards{
        MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, static_cast<std::uint32_t>(species->ID), 1U, 0U)};
    RewardUI::Instance().ShowRewardUI(rewards, false);
}

}  // namespace wm
