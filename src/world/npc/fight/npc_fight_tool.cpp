/*
 * Decides whether the player may fight an NPC at a given difficulty, how many fights one request
 * covers, and how strong the NPC's pets are. The main check runs from the data through the quest
 * gates, the fight count, the daily power cap and the power at hand to the win at the easier
 * difficulty. It stops at the first failure, so the player sees at most one reason. Missing config
 * or server data refuses without a message. The fight count also sets the power cost, so a sweep
 * must be affordable as a whole.
 */
#include "world/npc/fight/npc_fight_tool.h"

#include "app/values/value_mgr.h"
#include "config/const_value_config.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/power_windows.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "world/npc/fight/npc_fight_pet_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_event_tool.h"
#include "world/npc/npc_object.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kTenFights = 10;

Ref<SceneConfig> SceneOf(const Ref<NpcFightConfig>& row) {
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(row->NpcId);
    return npc ? SceneConfigMgr::Instance().GetConfig(npc->SceneId) : nullptr;
}

void ShowQuestFirst(const QuestConfig& quest) {
    HintsUI::Instance().ShowByFormatMsgId("NpcFightUI_FinishQuestCanFight", quest.Title);
}

// Quest id 0 means no condition. An unfinished quest without a config row still closes the gate,
// only without a hint, as there is no title to show.
bool PassesQuestGate(std::uint32_t questId) {
    if (questId == 0 || QuestMgr::Instance().IsMainQuestFinished(questId)) {
        return true;
    }
    if (const Ref<QuestConfig> quest = QuestConfigMgr::Instance().GetConfig(questId)) {
        ShowQuestFirst(*quest);
    }
    return false;
}

bool PassesQuestTargetGate(std::uint32_t targetId) {
    if (targetId == 0) {
        return true;
    }
    const Ref<QuestTargetConfig> target = QuestTargetConfigMgr::Instance().GetConfig(targetId);
    // The target holds its quest weakly, so the lock can give null; the gate then stays closed.
    const Ref<QuestConfig> quest = target ? target->QuestCfg.Lock() : nullptr;
    if (!quest) {
        return false;
    }
    // A finished quest passes before its progress is looked up, so the gate needs no quest info
    // for it.
    if (QuestMgr::Instance().IsMainQuestFinished(quest->ID)) {
        return true;
    }
    const Ref<QuestInfo> info = QuestMgr::Instance().GetQuestInfo(quest->ID);
    if (!info) {
        return false;
    }
    if (!info->IsQuestTargetFinish(targetId)) {
        ShowQuestFirst(*quest);
        return false;
    }
    return true;
}

// Only elite scenes can run out of fights. A caller that passes an action gets the fight info to
// act on, such as offering more fights, and the plain hint is not shown.
bool HasCount(std::uint32_t fights, const SceneConfig& scene, const Ref<MSG::MsgNpcFightInfoRes>& res,
              const NpcFightTool::TimesNotEnoughAction& onTimesNotEnough) {
    if (fights != 0 || !scene.IsElite) {
        return true;
    }
    if (onTimesNotEnough) {
        onTimesNotEnough(res);
    } else {
        HintsUI::Instance().ShowByMsgId("NpcFightUI_NoFightCnt");
    }
    return false;
}

bool IsUnderPowerCap() {
    const std::uint32_t cap = ConstValueTool::GetUInValue("Day_CostPowerMaxNumber");
    // A cap of 0 means no cap. Otherwise the power already spent must be below it: with a cap of
    // 100, 99 spent passes and 100 does not.
    if (cap == 0 || ValueMgr::Instance().GetValueNumber(eValueType::eVT_CostPower) < cap) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("NpcFightTool_3", cap);
    return false;
}

bool HasPower(std::uint64_t cost, bool isShowPowerBuyUI) {
    if (PowerMgr::Instance().GetCurPowerValue() >= cost) {
        return true;
    }
    if (isShowPowerBuyUI) {
        BuyPowerUI::Instance().SetVisible(true);
    } else {
        HintsUI::Instance().ShowByMsgId("NpcFightUI_NoEnoughtPower");
    }
    return false;
}

bool HasWonEasier(const NpcFightConfig& row, const Ref<MSG::MsgNpcFightInfoRes>& res) {
    // The lowest difficulty has nothing before it. Difficulty 3 looks up the entry for 2, and the
    // hint's key ends in 3, the difficulty that was asked for.
    const auto difficulty = static_cast<std::uint32_t>(row.Difficulty);
    if (difficulty <= 1) {
        return true;
    }
    const Ref<MSG::MsgNpcFightInfo> easier =
        NpcFightTool::GetMsgNpcFightInfo(res, static_cast<eNpcFightDifficultyType>(difficulty - 1));
    if (!easier) {
        return false;
    }
    if (!easier->isWined) {
        HintsUI::Instance().ShowByMsgId(Format("NpcFightUI_NoWinPreDiffecluty{0}", difficulty));
        return false;
    }
    return true;
}

}  // namespace

Ref<MSG::MsgPetInfo> NpcFightTool::GetMsgPetInfo(std::uint32_t npcPetCfgId) {
    const Ref<NpcPetConfig> row = NpcPetConfigMgr::Instance().GetConfig(npcPetCfgId);
    return row ? NpcFightPetTool::CreateMsgPetInfo(&row->NpcPetFightInfoCfg) : nullptr;
}

// Adds up the power of all pets of that difficulty, each built as a full record and counted with
// the extra values of its own slot.
std::uint32_t NpcFightTool::GetNpcPetFightPower(const Ref<NpcConfig>& npcCfg,
                                                eNpcFightDifficultyType difficulty) {
    const Ref<NpcPetConfigDict>* pets = npcCfg ? npcCfg->NpcPetCfgMgr.Find(difficulty) : nullptr;
    if (!pets || !*pets) {
        return 0;
    }
    std::uint32_t power = 0;
    for (const Ref<NpcPetConfig>& row : (*pets)->config.Values()) {
        power += PetMath::GetPetFightPower(GetMsgPetInfo(row->ID), &row->NpcPetFightInfoCfg.PetAddValueCfg);
    }
    return power;
}

Ref<MSG::MsgNpcFightInfo> NpcFightTool::GetMsgNpcFightInfo(const Ref<MSG::MsgNpcFightInfoRes>& res,
                                                           eNpcFightDifficultyType difficulty) {
    if (!res) {
        return nullptr;
    }
    return res->npcFightInfo.Find([&](const Ref<MSG::MsgNpcFightInfo>& info) {
        return info->diffcultyType == static_cast<std::uint32_t>(difficulty);
    });
}

// A single fight gives 1. A sweep gives 10 in normal scenes and the rest of the daily limit in
// elite ones: with 1 of 3 fights used it gives 2, with 3 used it gives 0. A missing entry, row or
// scene also gives 0.
std::uint32_t NpcFightTool::GetFightCnt(const Ref<MSG::MsgNpcFightInfo>& info, const Ref<NpcFightConfig>& row,
                                        bool isTen) {
    if (!info || !row) {
        return 0;
    }
    const Ref<SceneConfig> scene = SceneOf(row);
    if (!scene) {
        return 0;
    }
    if (!isTen) {
        return 1;
    }
    if (!scene->IsElite) {
        return kTenFights;
    }
    // A count above the daily limit, from a confused server, leaves none rather than wrapping.
    return info->todayFightCnt >= EliteNpcChallengeTime ? 0 : EliteNpcChallengeTime - info->todayFightCnt;
}

bool NpcFightTool::CheckCanFightNpc(const Ref<NpcFightConfig>& row, const Ref<MSG::MsgNpcFightInfoRes>& res,
                                    bool isTen, bool isShowPowerBuyUI,
                                    const TimesNotEnoughAction& onTimesNotEnough) {
    if (!row || !res) {
        return false;
    }
    // The server's entry for this difficulty is needed even before the gates, because the fight
    // count is worked out from it.
    const Ref<MSG::MsgNpcFightInfo> info = GetMsgNpcFightInfo(res, row->Difficulty);
    if (!info || !PassesQuestGate(row->FinishQuestCanFight) ||
        !PassesQuestTargetGate(row->FinishQuestTargetCanFight)) {
        return false;
    }
    const std::uint32_t fights = GetFightCnt(info, row, isTen);
    const Ref<SceneConfig> scene = SceneOf(row);
    // The scene is tested first because the count check dereferences it; a missing scene also
    // gives a count of 0, which must not be shown to the player as used-up fights.
    if (!scene || !HasCount(fights, *scene, res, onTimesNotEnough) || !IsUnderPowerCap()) {
        return false;
    }
    // Widened to 64 bits before multiplying, so that a large cost times the count cannot wrap to a
    // small number and pass. Ten fights at 6 power each need 60.
    return HasPower(std::uint64_t{fights} * row->CostPower, isShowPowerBuyUI) && HasWonEasier(*row, res);
}

bool NpcFightTool::IsInNpcFightState(const Ref<NpcObject>& npcObject) {
    const Ref<NpcConfig>& npcCfg = npcObject->GetNpcConfig();
    const List<Ref<NpcEventTriggerConfig>> triggers =
        npcCfg->GetEvtTriggerCfgByEventType({eNpcEventType::eNET_Fight});
    // A fight trigger in the NPC's config replaces the level rule entirely, and only the first
    // such trigger is asked. The general opening level applies to NPCs without one.
    if (!triggers.empty()) {
        return NpcEventTool::IsNpcEventTriggered(triggers.front());
    }
    const auto openLevel = static_cast<int>(ConstValueTool::GetUInValue("NpcFightOpen_Normal"));
    return PlayerMgr::Instance().GetLevel() >= openLevel;
}

bool NpcFightTool::IsNpcCanFight(const Ref<NpcObject>& npcObject) {
    if (!IsInNpcFightState(npcObject)) {
        return false;
    }
    const auto& lineUps = npcObject->GetNpcConfig()->NpcPetCfgMgr;
    // An entry for a difficulty may be null or hold no pets, so the presence of a key alone does
    // not make the NPC fightable.
    return lineUps.Values().Any(
        [](const Ref<NpcPetConfigDict>& pets) { return pets && !pets->config.empty(); });
}

}  // namespace wm
