/*
 * Takes the player to where a quest goes next and, on arrival, talks to the NPC there. The quest's
 * status and first open target give a spot, from which a stopping point near it is worked out; the
 * trip is a flight where allowed, or else a walk that ends in onAutoWalkFinished. questInfo is the
 * quest under way: AutoWalk sets it, the arrival reads it, and null there means that nothing is
 * left to do. talkRetries limits how often an NPC still out of reach sets the player walking
 * again.
 */
#include "quests/walk/quest_auto_walk_mgr.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/math_tool.h"
#include "hotupdate/il_object_model.h"
#include "items/item_mgr.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk_entries/quest_delivery_tools.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_check_npc_in_the_way_mgr.h"
#include "world/movement/walk_fly_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(QuestAutoWalkMgr);

namespace {

using enum eQuestStatus;
using enum eQuestTargetType;

struct Spot {
    int sceneId = 0;
    Vec3 position{};
};

// The types whose Param1 is an NPC's config id. They are the same five that QuestTargetTalkTool
// matches against the NPC being talked to, and the lists have to agree for the talk opened on
// arrival to offer the target.
bool NamesATownsperson(eQuestTargetType type) {
    switch (type) {
        case eQTT_TalkWithNpc:
        case eQTT_FightWithNpc:
        case eQTT_GiveNpcItem:
        case eQTT_NoForceNpc:
        case eQTT_SelectInitPet:
            return true;
        default:
            return false;
    }
}

std::optional<Spot> NpcSpot(const Ref<NpcConfig>& npc) {
    if (!npc) {
        return std::nullopt;
    }
    return Spot{npc->SceneId, npc->Position};
}

// The quest row refers to its NPC rows weakly, so the result can be null even with a row present,
// and callers must check it.
Ref<NpcConfig> Giver(const QuestInfo& quest) {
    return quest.questCfg ? quest.questCfg->GiverNpcCfg.Lock() : nullptr;
}

Ref<NpcConfig> Responder(const QuestInfo& quest) {
    return quest.questCfg ? quest.questCfg->ResponseNpcCfg.Lock() : nullptr;
}

Ref<QuestTargetInfo> FirstOpenSlot(const QuestInfo& quest) {
    for (const Ref<QuestTargetInfo>& slot : quest.targetInfo) {
        if (slot && !slot->isCompleted && slot->questTargetCfg) {
            return slot;
        }
    }
    return nullptr;
}

// The lists are scratch and dropped on return: this asks whether the target could be met and
// reserves no pet or egg.
bool CanDeliverCreatures(const QuestTargetInfo& slot) {
    List<std::uint64_t> pets;
    List<std::uint64_t> eggs;
    return QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(slot, pets) ||
           QuestEggTool::IsQuestTargetGiveNpcEggCatchAll(slot, eggs);
}

bool CanDeliverRune(const QuestTargetInfo& slot) {
    // The type has to be tested first. GetRuneNumber reads Param1 and Param2 as rune type and slot
    // whatever the target is, so for an item target it would compare runes with an NPC id.
    return QuestRuneTool::IsGiveNpcRuneQuestTargetType(slot.questTargetCfg->TargetType) &&
           QuestRuneTool::GetRuneNumber(slot.questTargetCfg) != 0;
}

/// For a quest in progress, by its first open target; scene 0 when every target is done.
std::optional<Spot> InCompleteSpot(const QuestInfo& quest) {
    const Ref<QuestTargetInfo> slot = FirstOpenSlot(quest);
    if (!slot) {
        // Unlike an empty optional, which would make AutoWalk stop, this still leads to StartWalk.
        return Spot{};
    }
    const QuestTargetConfig& row = *slot->questTargetCfg;
    // With the goods at hand the way leads to the NPC who takes them, otherwise to the place set
    // in the row. For an item target, a count of 1 leads to the NPC in Param1 and a count of 0 to
    // TargetPos.
    if (CanDeliverCreatures(*slot) || CanDeliverRune(*slot)) {
        return NpcSpot(Responder(quest));
    }
    if (row.TargetType == eQTT_GiveNpcItem && ItemMgr::Instance().GetItemNumber(row.Param2) != 0) {
        return NpcSpot(NpcConfigMgr::Instance().GetConfig(row.Param1));
    }
    return Spot{row.TargetSceneId, row.TargetPos};
}

std::optional<Spot> SpotOf(const QuestInfo& quest) {
    switch (quest.questStatus) {
        case eQS_Available:
            return NpcSpot(Giver(quest));
        case eQS_Complete:
            return NpcSpot(Responder(quest));
        case eQS_InComplete:
            return InCompleteSpot(quest);
        default:
            return std::nullopt;
    }
}

// Serves quests that QuestMgr does not know. The script module and its method are found by name at
// run time, so renaming either one breaks this without a compile error.
Ref<QuestInfo> ScriptQuestInfo(std::uint32_t questId) {
    return ILObjectModel::GetSingleInstance("ConsortiaQuestModule")
        .GetMethodReturn<Ref<QuestInfo>>("GetQuestInfo", questId);
}

}  // namespace

void QuestAutoWalkMgr::Init() {
    WalkCheckNpcInTheWayMgr::Instance().OnNpcInTheWayAction.Add(this, &QuestAutoWalkMgr::OnNpcInTheWayAction);
}

void QuestAutoWalkMgr::Release() {
    WalkCheckNpcInTheWayMgr::Instance().OnNpcInTheWayAction.RemoveAll(this);
}

void QuestAutoWalkMgr::Clear() {
    questInfo = nullptr;
    talkRetries = 0;
}

std::optional<QuestAutoWalkPos> QuestAutoWalkMgr::getQuestAutoWalkPos(const QuestInfo& quest) const {
    const std::optional<Spot> spot = SpotOf(quest);
    if (!spot) {
        return std::nullopt;
    }
    QuestAutoWalkPos destination;
    destination.sceneId = spot->sceneId;
    destination.originPos = spot->position;
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    // Without a player object the target itself serves as the starting point.
    const Vec3 from = player ? player->GetPosition() : destination.originPos;
    destination.pos = MathTool::GetPosistionFromDistanceTargetPos(from, destination.originPos, kStopShort);
    return destination;
}

void QuestAutoWalkMgr::AutoWalk(std::uint32_t questId, bool ignoreQuestInfo) {
    if (ignoreQuestInfo) {
        Clear();
    }
    // Tells a retry from a new quest. A retry asks for the same quest and must keep talkRetries,
    // or the limit in onNpcHandle would never be reached. With ignoreQuestInfo the count starts
    // afresh in either case.
    const Ref<QuestInfo> previous = questInfo;
    questInfo = QuestMgr::Instance().GetQuestInfo(questId);
    if (!questInfo) {
        questInfo = ScriptQuestInfo(questId);
    }
    // questInfo is already null here, so if an earlier walk still reports its end,
    // onAutoWalkFinished ignores it.
    if (!questInfo) {
        return;
    }
    if (previous != questInfo) {
        talkRetries = 0;
    }
    if (const std::optional<QuestAutoWalkPos> destination = getQuestAutoWalkPos(*questInfo)) {
        StartWalk(*destination);
    }
}

void QuestAutoWalkMgr::StartWalk(const QuestAutoWalkPos& destination) {
    const std::uint32_t questId = questInfo->questId;
    WalkFlyMgr& fly = WalkFlyMgr::Instance();
    const auto sceneId = static_cast<std::uint32_t>(destination.sceneId);
    const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(destination.sceneId, false);
    // Flying needs the scene's config row, and without one the walk is tried. The flight is given
    // no callback here, so onAutoWalkFinished is tied to the walk alone.
    if (scene && fly.IsCanFly(eWalkFlyType::eWFT_Quest, questId, sceneId, 0)) {
        fly.WalkFly(MsgCfgTool::GetMsgCfgFormat("WalkFly_Quest", scene->ShowName), eWalkFlyType::eWFT_Quest,
                    questId, sceneId, 0);
        return;
    }
    AutoWalkMgr::Instance().WalkToScenePos(destination.sceneId, destination.pos,
                                           {this, &QuestAutoWalkMgr::onAutoWalkFinished},
                                           destination.originPos);
}

void QuestAutoWalkMgr::onAutoWalkFinished(bool isFinish, bool) {
    // During a stage switch the report is ignored and questInfo is kept, whereas a walk broken off
    // at another time drops the quest.
    if (!questInfo || StageMgr::Instance().IsInSwitchStage()) {
        return;
    }
    if (!isFinish) {
        Clear();
        return;
    }
    OnReachPosition(questInfo);
    const SceneObjectMgr& objects = SceneObjectMgr::Instance();
    if (questInfo->questStatus == eQS_Available) {
        if (const Ref<NpcConfig> giver = Giver(*questInfo)) {
            onNpcHandle(objects.GetNpcObjectByCfgId(giver->ID));
        }
    } else if (questInfo->questStatus == eQS_Complete) {
        const Ref<NpcConfig> responder = Responder(*questInfo);
        const Ref<NpcObject> npc = responder ? objects.GetNpcObjectByCfgId(responder->ID) : nullptr;
        if (!npc) {
            return;
        }
        // questCfg needs no check: Responder gives null without it, and that case has returned
        // above.
        const int movieId = questInfo->questCfg->CompleteMovieId;
        if (movieId >= 1) {
            // The callback holds its own reference to the NPC, so the object stays alive while the
            // movie plays.
            MovieTalkMgr::Instance().Play(movieId, [this, npc] { onNpcHandle(npc); });
        } else {
            onNpcHandle(npc);
        }
    } else if (questInfo->questStatus == eQS_InComplete) {
        onInCompleteArrival();
    }
}

void QuestAutoWalkMgr::onInCompleteArrival() {
    // Looked up anew, since a target may have been completed on the way; the slot handled here can
    // differ from the one that set the destination.
    const Ref<QuestTargetInfo> slot = FirstOpenSlot(*questInfo);
    if (!slot) {
        return;
    }
    const QuestTargetConfig& row = *slot->questTargetCfg;
    const SceneObjectMgr& objects = SceneObjectMgr::Instance();
    if (NamesATownsperson(row.TargetType)) {
        const Ref<NpcObject> npc = objects.GetNpcObjectByCfgId(row.Param1);
        if (!npc) {
            return;
        }
        onNpcHandle(npc);
    }
    const Ref<NpcConfig> responder = Responder(*questInfo);
    // The same test by which InCompleteSpot chose the responder as destination, so the two have to
    // change together.
    if (CanDeliverCreatures(*slot) || CanDeliverRune(*slot)) {
        const Ref<NpcObject> npc = responder ? objects.GetNpcObjectByCfgId(responder->ID) : nullptr;
        if (!npc) {
            return;
        }
        onNpcHandle(npc);
    }
    // Here the talk goes to the quest's giver, not to the NPC in Param1 that HandleFight would
    // fight.
    if (row.TargetType == eQTT_KillOrCatch) {
        if (const Ref<NpcConfig> giver = Giver(*questInfo)) {
            onNpcHandle(objects.GetNpcObjectByCfgId(giver->ID));
        }
    }
}

void QuestAutoWalkMgr::onNpcHandle(const Ref<NpcObject>& npc) {
    if (!npc) {
        return;
    }
    if (npc->GetNpcConfig() && NpcMgr::Instance().IsTalkNpcInRankge(npc->GetNpcConfig()->ID)) {
        // Reaching the NPC restores the full number of retries.
        talkRetries = 0;
        NpcTalkMgr::Instance().TalkToNpc(npc, false);
        return;
    }
    // Out of reach: walk again next frame, a few times at most.
    if (++talkRetries > kMaxTalkRetries) {
        // Were kMaxTalkRetries 3, the first three misses in a row would each set off another walk
        // and the fourth would give up the quest here.
        Clear();
        return;
    }
    // Waiting a frame lets the current walk's callback return before the next walk starts. Clear
    // may run in between, hence the second look at questInfo.
    CoDelegator::DelayFrameAction({this, [this] {
                                       if (questInfo) {
                                           AutoWalk(questInfo->questId);
                                       }
                                   }});
}

}  // namespace wm
