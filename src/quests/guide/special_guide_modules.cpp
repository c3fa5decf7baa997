/*
 * Turns quest and battle events into guidance for two early moments of the game. One listener
 * waits for a settled main scene and, for a player without pets, starts the auto walk of a main
 * quest whose first target is the starter choice. The other follows the catch quest and passes
 * guide types to the normal guide module, or ends the running guide there. Neither stores what it
 * learns: handlers ask the managers afresh on each event, and Release takes off what Init added.
 */
#include "quests/guide/special_guide_modules.h"

#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/msg_event_type.h"
#include "pets/pet_mgr.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// The share must be above this to count as healthy, so exactly half is weak: 50 of 100 health
// gives guide 8, 51 of 100 gives guide 7.
constexpr float kWeakShare = 0.5F;
constexpr std::uint32_t kFrontPosition = 1;

Ref<NormalGuideModule> Normal() {
    return GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
}

bool IsWildBattle(const Ref<FightRoom>& room) {
    return room && room->GetFightRoomType() == eFightRoomType::eFRT_FieldPet;
}

// A pet without maximum health counts as healthy while it has any health at all.
float HealthShare(const PetObject& pet) {
    const auto health = static_cast<float>(pet.GetHp());
    const auto maximum = static_cast<float>(pet.GetMaxHp());
    if (maximum <= 0) {
        return health > 0 ? 1.0F : 0.0F;
    }
    return health / maximum;
}

bool IsCatchQuestAccepted() {
    return QuestMgr::Instance().IsQuestAcceped(CatchPetGuideModule::kCatchQuest);
}

}  // namespace

void AutoSelectPetGuideModule::Init() {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestSynchronizationDoneAction.Add(this, [this] { StartTask(WalkToStarterChoice(), this); });
    quests.OnQuestChangeAction.Add(this, [this](Ref<QuestInfo>) { StartTask(WalkToStarterChoice(), this); });
}

void AutoSelectPetGuideModule::Release() {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestSynchronizationDoneAction.RemoveAll(this);
    quests.OnQuestChangeAction.RemoveAll(this);
    // Taking off the listeners does not end a check that still waits for its scene, so the tasks
    // started under this owner are stopped as well.
    StopTasks(this);
}

Task AutoSelectPetGuideModule::WalkToStarterChoice() {
    // Pets, player object and quest are read only after this wait, so they show the state when the
    // scene is ready and not when the event fired.
    co_await Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    if (!PetMgr::Instance().GetTeamAllPetInfo().empty() || !PlayerMgr::Instance().GetPlayerObject()) {
        co_return;
    }
    // With no main quest held, or with slot 0 empty, the task ends without a walk.
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetMainQuestInfo();
    const Ref<QuestTargetInfo> first = quest ? quest->GetTargetInfo(0) : nullptr;
    if (!first || !first->questTargetCfg) {
        co_return;
    }
    if (!first->isCompleted && first->questTargetCfg->TargetType == eQuestTargetType::eQTT_SelectInitPet) {
        QuestAutoWalkMgr::Instance().AutoWalk(quest->questId);
    }
}

void CatchPetGuideModule::Init() {
    FightMgr& fights = FightMgr::Instance();
    fights.OnPreStartFightAction.Add(this, &CatchPetGuideModule::OnPreStartFight);
    fights.OnSwitchRoomStateAction.Add(this, &CatchPetGuideModule::OnSwitchRoomState);
    MsgEventType::THROW_BALL_HIT_TYPE.Add(this, &CatchPetGuideModule::OnThrowBallHit);
}

void CatchPetGuideModule::Release() {
    FightMgr& fights = FightMgr::Instance();
    fights.OnPreStartFightAction.RemoveAll(this);
    fights.OnSwitchRoomStateAction.RemoveAll(this);
    MsgEventType::THROW_BALL_HIT_TYPE.RemoveAll(this);
}

void CatchPetGuideModule::OnPreStartFight() {
    if (IsCatchQuestAccepted() && IsWildBattle(FightMgr::Instance().GetFightRoom())) {
        Normal()->GuideHandle(kBattleStartGuide);
    }
}

void CatchPetGuideModule::OnSwitchRoomState(eFightRoomState state) {
    if (state != eFightRoomState::eFRS_SelectCommand || !IsCatchQuestAccepted()) {
        return;
    }
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!IsWildBattle(room)) {
        return;
    }
    const Ref<PetObject> wild = room->GetOppositeCampPetObject(kFrontPosition);
    if (!wild) {
        return;
    }
    Normal()->GuideHandle(HealthShare(*wild) > kWeakShare ? kHealthyPetGuide : kWeakPetGuide);
}

void CatchPetGuideModule::OnThrowBallHit(eVKBallHitType hit) {
    if (hit == eVKBallHitType::ePBHT_Missed && IsCatchQuestAccepted()) {
        // This also drops the guides that wait, so one queued before the miss does not start in
        // place of the ended one.
        Normal()->ForceGuideFinish();
    }
}

}  // namespace wm
