/*
 * Checks the player's position after each step against the NPCs that guard a rectangle, and blocks
 * the player when a guard's rules say so. A block vetoes walking through isCanWalk, shows a mark
 * for an NPC that is not empty, runs the talk, then walks the player to the guard's return
 * position. inTheWayNpcObj marks the block in progress from Block until Reset, which the end of
 * the walk back, the NPC's removal or a stage switch brings about.
 */
#include "world/movement/walk_check_npc_in_the_way_mgr.h"

#include "engine/base/pending.h"
#include "items/item_mgr.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_in_the_way.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Each is unused at 0.
struct BlockRules {
    // Blocks below this level.
    int lv = 0;
    // Blocks while this quest is accepted, unlike the next rule, which blocks until its quest is
    // finished.
    std::uint32_t accptedQuestId = 0;
    std::uint32_t unfinishedQuestId = 0;
    // Blocks while the player lacks this item.
    std::uint32_t ownItemId = 0;
};

// Empty for an NPC that guards nothing, or not that position.
Handle<NpcInTheWay> InTheWayOf(const SceneObject& object) {
    const auto* npc = dynamic_cast<const NpcObject*>(&object);
    return npc ? npc->GetNpcInTheWay() : nullptr;
}

// Empty means that the position is not guarded. Rules that are all 0 mean a guard that lets the
// player pass.
std::optional<BlockRules> RulesAt(const SceneObject& object, Vec3 position) {
    const Handle<NpcInTheWay> guard = InTheWayOf(object);
    if (!guard || !guard->IsInCheckRect(position)) {
        return std::nullopt;
    }
    return BlockRules{static_cast<int>(guard->lv), guard->accptedQuestId, guard->unfinishedQuestId,
                      guard->ownItemId};
}

Vec3 ReturnPositionOf(const SceneObject& object) {
    const Handle<NpcInTheWay> guard = InTheWayOf(object);
    return guard ? guard->returnPos : Vec3();
}

bool IsEmptyNpc(const SceneObject& object) {
    const auto* npc = dynamic_cast<const NpcObject*>(&object);
    return npc && npc->IsEmptyNpc();
}

bool IsQuestAccepted(std::uint32_t questId) {
    return QuestMgr::Instance().IsQuestAcceped(questId);
}

bool IsMainQuestFinished(std::uint32_t questId) {
    return QuestMgr::Instance().IsMainQuestFinished(questId);
}

bool OwnsItem(std::uint32_t itemId) {
    return ItemMgr::Instance().IsContain(itemId);
}

void Talk(const Ref<SceneObject>& object, const Action<>& onFinished) {
    const Ref<NpcObject> npc = object.As<NpcObject>();
    const Handle<NpcInTheWay> guard = npc ? npc->GetNpcInTheWay() : nullptr;
    if (!guard) {
        // Finishing at once still runs SendBack, without which the player would stay blocked.
        onFinished();
        return;
    }
    NpcTalkUI::Instance().Talk(npc, guard->actualTalkContent, onFinished);
}

// One rule is enough to block: with lv 30 and an ownItemId set, a player of level 35 who lacks the
// item is still stopped.
bool AnyRuleHolds(const BlockRules& rules) {
    return (rules.lv != 0 && PlayerMgr::Instance().GetLevel() < rules.lv) ||
           (rules.accptedQuestId != 0 && IsQuestAccepted(rules.accptedQuestId)) ||
           (rules.unfinishedQuestId != 0 && !IsMainQuestFinished(rules.unfinishedQuestId)) ||
           (rules.ownItemId != 0 && !OwnsItem(rules.ownItemId));
}

Ref<SceneObject> GetInNpcWay(Vec3 position) {
    for (const auto& [id, npc] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc)) {
        if (const auto rules = RulesAt(*npc, position); rules && AnyRuleHolds(*rules)) {
            return npc;
        }
    }
    return nullptr;
}

}  // namespace

WM_GAME_MODULE(WalkCheckNpcInTheWayMgr);

void WalkCheckNpcInTheWayMgr::Init() {
    // WalkMgr gets a plain pointer to this object, so Release has to take it back.
    WalkMgr::Instance().RegCheckCanWalk(this);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &WalkCheckNpcInTheWayMgr::OnWalkPostionAction);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &WalkCheckNpcInTheWayMgr::OnRemoveObjectAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this,
                                                            [this](eGameStage, eGameStage) { Reset(); });
}

void WalkCheckNpcInTheWayMgr::Release() {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void WalkCheckNpcInTheWayMgr::OnWalkPostionAction(Vec3 position) {
    if (const Ref<SceneObject> npc = inTheWayNpcObj ? nullptr : GetInNpcWay(position)) {
        Block(npc);
    }
}

void WalkCheckNpcInTheWayMgr::Block(const Ref<SceneObject>& npc) {
    // The NPC and the veto are set before the event goes out, so its listeners already find the
    // player blocked. The step that led here has been taken; the veto counts from the next one.
    inTheWayNpcObj = npc;
    isCanWalk = false;
    OnNpcInTheWayAction();
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    player->StopWalk();
    // The callbacks hold their own reference to the NPC, which may leave the scene while the mark
    // or the talk is still up.
    const auto talk = [this, npc] { Talk(npc, [this, npc] { SendBack(npc); }); };
    // An empty NPC goes straight to the talk, with no turning to face each other and no mark.
    if (IsEmptyNpc(*npc)) {
        talk();
        return;
    }
    player->FaceTo(npc->GetPosition());
    npc->FaceTo(player->GetPosition());
    markWidget.Show(npc->GetHeadSceneNode(), talk);
}

void WalkCheckNpcInTheWayMgr::SendBack(const Ref<SceneObject>& npc) {
    if (!IsEmptyNpc(*npc)) {
        // Comes before the check below, so it happens even when the block was reset during the
        // talk.
        SceneHelperMgr::Instance().SetChangeCameraViewControl(true);
    }
    // No longer equal if the NPC was removed or the stage switched during the talk. There is then
    // nothing to walk back from.
    if (inTheWayNpcObj == npc) {
        // The veto has to go first, or WalkMgr would refuse the steps of the walk back.
        isCanWalk = true;
        AutoWalkMgr::Instance().WalkToCurScenePosition(ReturnPositionOf(*npc));
        AutoWalkMgr::Instance().WhenWalkEnds([this] { Reset(); });
    }
}

void WalkCheckNpcInTheWayMgr::OnRemoveObjectAction(Ref<SceneObject> object) {
    if (object == inTheWayNpcObj) {
        Reset();
    }
}

void WalkCheckNpcInTheWayMgr::Reset() {
    isCanWalk = true;
    inTheWayNpcObj = nullptr;
}

}  // namespace wm
