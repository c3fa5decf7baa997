/*
 * Takes the player onward with a quest, either into its fight or toward its next target.
 * HandleFight picks the first open fight target, finds that NPC among the scene's objects and
 * starts one of two kinds of fight, depending on whether the NPC's config has an area pet.
 * GotoQuestTarget first looks for a target that is met in a window and leaves the rest to
 * QuestAutoWalkMgr. Where a movie or fight lines come first, the fight is started by their
 * callback.
 */
#include "quests/talk_entries/quest_tool.h"

#include "runes/tower/rune_tower_ui.h"

#include "engine/base/pending.h"
#include "items/stamina/power_mgr.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk_entries/quest_delivery_tools.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "social/share/share_ui.h"
#include "ui/boxes/hints_ui.h"
#include "world/npc/fight/npc_fight_config.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

using enum eQuestTargetType;

// The fight command's first parameter for a quest's fight.
constexpr std::uint32_t kQuestFight = 1;

/// The first fight target of the row whose slot is still open.
Ref<QuestTargetConfig> OpenFightTarget(const QuestInfo& quest) {
    // Rows and slots are paired by index, so QuestTarget and targetInfo must keep the same order.
    // A target without a slot counts as open.
    const List<Ref<QuestTargetConfig>>& targets = quest.questCfg->QuestTarget;
    for (std::uint32_t index = 0; index < targets.size(); ++index) {
        const Ref<QuestTargetConfig>& target = targets[index];
        const bool isFight =
            target->TargetType == eQTT_KillOrCatch || target->TargetType == eQTT_FightWithNpc;
        const Ref<QuestTargetInfo> slot = quest.GetTargetInfo(index);
        if (isFight && !(slot && slot->isCompleted)) {
            return target;
        }
    }
    return nullptr;
}

// The command carries just the NPC's id, so it can run after the movie without holding the object.
// With a movieId of 0 it is sent at once.
void FightFieldPet(const Ref<NpcObject>& npc, int movieId) {
    const std::uint32_t npcId = npc->GetID();
    const auto command = [npcId] {
        NpcMgr::Instance().UseNpcCommand(npcId, eNpcCommandType::eNCT_FightFieldPet, 0, 0);
    };
    if (movieId < 1) {
        command();
    } else {
        MovieTalkMgr::Instance().Play(movieId, command);
    }
}

void FightTrainer(const Ref<NpcObject>& npc, const QuestTargetConfig& target) {
    const Ref<NpcFightConfig> fight =
        npc->GetNpcConfig()->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal);
    if (!fight) {
        return;
    }
    // Checked before any movie or talk, so that a player short of power is not led through them
    // for nothing. Having exactly the cost is enough: at a CostPower of 10, a value of 10 passes
    // and 9 gets the hint.
    if (PowerMgr::Instance().GetCurPowerValue() < fight->CostPower) {
        HintsUI::Instance().ShowByMsgId("NpcFightUI_NoEnoughtPower");
        return;
    }
    const std::uint32_t targetId = target.ID;
    // Takes its own copy of the NPC reference and the target id, since it can run after this
    // function has returned and its reference parameters are no longer valid.
    const auto fightNow = [npc, targetId] {
        NpcFightMgr::Instance().FightWithNpc(npc, kQuestFight, targetId);
    };
    if (target.FightMovieId < 1) {
        NpcTalkUI::Instance().Talk(
            npc, NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_FightTalk), fightNow);
    } else {
        MovieTalkMgr::Instance().Play(target.FightMovieId, fightNow);
    }
}

/// Whether the target needs a window rather than a walk; it then opens it.
bool OpensWindow(const Ref<QuestTargetConfig>& target) {
    switch (target->TargetType) {
        case eQTT_ShareGame:
            ShareUI::Instance().ShowWithRandomIndex();
            return true;
        case eQTT_NpcLookRune:
        case eQTT_GiveNpcRune:
            // With a fitting rune in the bag there is something to deliver, so the walk may go
            // ahead. With none, the tower window opens for the wanted type, Param1.
            if (QuestRuneTool::GetRuneNumber(target) != 0) {
                return false;
            }
            RuneTowerUI::Instance().ShowUI(target->Param1);
            return true;
        case eQTT_OpenUI:
            if (target->Param1 == 2) {
                PvpLeagueUI::Instance().SetVisible(true);
            } else if (target->Param1 == 1) {
                ArenaNewUI::Instance().SetVisible(true);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

void QuestTool::GotoQuestTarget(const Ref<QuestInfo>& quest) {
    if (!quest) {
        return;
    }
    // The first open target that needs a window wins, wherever it stands: an open talk target in
    // slot 0 does not stop a share target in slot 1 from opening its window.
    for (const Ref<QuestTargetInfo>& slot : quest->targetInfo) {
        if (slot && !slot->isCompleted && slot->questTargetCfg && OpensWindow(slot->questTargetCfg)) {
            return;
        }
    }
    // Drops the quest and the retry count of an earlier walk, so this one starts with all its
    // retries, even for the same quest.
    QuestAutoWalkMgr::Instance().Clear();
    QuestAutoWalkMgr::Instance().AutoWalk(quest->questId);
}

void QuestTool::HandleFight(Ref<QuestInfo> quest, bool isAcceptQuest) {
    if (!quest || !quest->questCfg) {
        return;
    }
    const Ref<QuestTargetConfig> target = OpenFightTarget(*quest);
    if (!target) {
        return;
    }
    const Ref<NpcConfig> giver = quest->questCfg->GiverNpcCfg.Lock();
    // A quest whose giver has no config is not held back by this check.
    if (isAcceptQuest && giver && giver->ID != target->Param1) {
        return;
    }
    // The lookup covers objects in the scene, so nothing starts when the NPC is not there.
    const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(target->Param1);
    if (!npc) {
        return;
    }
    if (npc->GetNpcConfig()->AreaPetCfgId != 0) {
        FightFieldPet(npc, target->FightMovieId);
    } else {
        FightTrainer(npc, *target);
    }
}

}  // namespace wm
