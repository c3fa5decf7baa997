/*
 * Answers yes-or-no questions about an NPC's event rows. A row's condition is tested against the
 * player's managers at the moment of the call and nothing is remembered, so the answer can change
 * from one call to the next. One-time events are looked up in the status message held by the NPC
 * object instead.
 */
#include "world/npc/npc_event_tool.h"

#include <algorithm>

#include "activities/charge/charge_mgr.h"
#include "engine/base/pending.h"
#include "items/item_mgr.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/world/gym.pb.h"
#include "protocol/world/npc.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/store/quest_mgr.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/stylish_type.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eNpcEventTriggerType;

bool IsInList(const List<std::uint32_t>& ids, std::uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The records of the server's status that name a used row.
template <class Field>
bool IsUsed(const NpcObject& npc, std::uint32_t evtCfgId, Field field) {
    // The id is searched among this NPC's own events, so another NPC's row counts as unused, and
    // so does an NPC that has no status yet. The NPC must have its config, which is dereferenced
    // here.
    const Ref<NpcEventTriggerConfig> row = npc.GetNpcConfig()->GetEvtTriggerCfgByCfgId(evtCfgId);
    const Ref<MSG::MsgNpcStatusSync>& status = npc.GetMsgStatusInfo();
    return row && status && IsInList((*status).*field, row->ID);
}

}  // namespace

bool NpcEventTool::IsNpcEventTriggered(const Ref<NpcEventTriggerConfig>& row) {
    if (!row) {
        return false;
    }
    const std::uint32_t param1 = row->TriggerParam1;
    const std::uint32_t param2 = row->TriggerParam2;
    switch (row->TriggerType) {
        case eNETT_PlayerLevel:
            // Both sides are widened to signed 64 bits, so the comparison goes by value and does
            // not depend on the signedness of the level.
            return static_cast<std::int64_t>(PlayerMgr::Instance().GetLevel()) >=
                   static_cast<std::int64_t>(param1);
        case eNETT_AcceptQuestId:
            return QuestMgr::Instance().IsQuestAcceped(param1);
        case eNETT_FinishQuestId:
            return QuestMgr::Instance().IsMainQuestFinished(param1);
        case eNETT_PetDex:
            return param1 >= static_cast<std::uint32_t>(PetDexMgr::Instance().GetCatchedPetDexCnt());
        case eNETT_PetTeamHave:
            return PetMgr::Instance().GetTeamPetByPetCfgId(param1) != nullptr;
        case eNETT_OwnItem:
            // The first parameter is the item and the second the count needed. A count of 0 holds
            // even for an item the player does not own.
            return ItemMgr::Instance().GetItemNumber(param1) >= param2;
        // The number of wins needed is the event's parameter, not the trigger's.
        case eNETT_WinGym: {
            const Ref<MSG::MsgGymInfo> gym = GymMgr::Instance().GetGymInfo(param1);
            // Without a record for the gym the condition fails, even when the row asks for 0 wins.
            return gym && gym->finishCnt >= row->EventParam2;
        }
        case eNETT_WearStylish:
            // The first parameter picks the kind of clothing, and the second must equal what is
            // worn there.
            return StylishWearMgr::Instance().GetWearStylish(static_cast<eStylishType>(param1)) == param2;
        case eNETT_RideBike:
            return BikeMgr::Instance().GetCurRideBikeId() == param1;
        case eNETT_TotalCharge:
            return ChargeMgr::Instance().GetPayRealCurrencyNumber() >= param1;
        default:
            // The finished-fight and finished-talk kinds end here along with the empty one, so
            // this function never reports them as holding.
            return false;
    }
}

bool NpcEventTool::IsGotNpcItem(const NpcObject& npcObject, std::uint32_t evtCfgId) {
    return IsUsed(npcObject, evtCfgId, &MSG::MsgNpcStatusSync::giveItemState);
}

bool NpcEventTool::IsForceTalked(const NpcObject& npcObject, std::uint32_t evtCfgId) {
    return IsUsed(npcObject, evtCfgId, &MSG::MsgNpcStatusSync::foceTalkState);
}

}  // namespace wm
