/*
 * Leads the player from the end of a battle to its result and back to the world. ShowUI stores the
 * message and, if the pet's experience changed, lets another window play that first and call
 * ShowResult when it is done. ShowResult picks the defeat or the victory panel, or ends the battle
 * at once when a victory brought no reward. Next and OpenStronger both close the window and end
 * the battle; the latter also waits for the stage switch to open a page of the pet window.
 */
#include "battle/ui/results/fight_result_ui.h"

#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/results/fight_finish_change_petlv_ui.h"
#include "battle/ui/results/fight_result_panels.h"
#include "engine/base/log.h"
#include "pets/info/pet_new_ui.h"
#include "protocol/battle/fight_finished.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool IsVictory(const MSG::FightFinished& finished) {
    const auto result = static_cast<ePlayerFightResult>(finished.fightResult);
    // A catch ends the battle as a win does, so it gets the victory panel too.
    return result == ePlayerFightResult::ePFR_Win || result == ePlayerFightResult::ePFR_CatchPet;
}

eFightSuccessNpcType VictoryKindOf(eFightRoomType type) {
    // A range test, so it depends on the order of the enum: a type placed between these two counts
    // as a trial as well.
    const bool isTrial = type >= eFightRoomType::eFRT_RuneTower && type <= eFightRoomType::eFRT_AttrConquest;
    return isTrial ? eFightSuccessNpcType::eFSNT_RuneTower : eFightSuccessNpcType::eFSNT_Npc;
}

}  // namespace

WM_WINDOW(FightResultUI);

void FightResultUI::ShowUI(Ref<MSG::FightFinished> finished) {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // With no room there is no battle to end, unlike the next case, where the battle must be ended
    // because no result can be shown.
    if (!room) {
        return;
    }
    if (!finished || !CheckLoadResource()) {
        FightMgr::Instance().FightFinshed();
        return;
    }
    // The panels are made in OnInitUICtrl, so this has to follow the loading check. It keeps an
    // earlier result from showing through.
    HidePanels();
    fightFinished = std::move(finished);
    if (fightFinished->petChangeLvInfo) {
        FightFinishChangePetlvUI::Instance().ShowUI(fightFinished->petChangeLvInfo,
                                                    {this, &FightResultUI::ShowResult});
    } else {
        ShowResult();
    }
}

void FightResultUI::OnInitUICtrl() {
    failedUI = MakeRef<FightResultFailedUI>(BindNode("FailedContainer"),
                                            Action<ePetUITabType>(this, &FightResultUI::OpenStronger));
    successUI = MakeRef<FightResultSuccessUI>(BindNode("SuccessContainer"));
    OnClick("NextButton", [this] { Next(); });
}

void FightResultUI::OnAfterClose() {
    BaseUI::OnAfterClose();
    HidePanels();
}

void FightResultUI::ShowResult() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    const MSG::FightFinished& finished = *fightFinished;
    const auto showVictory = [&](eFightSuccessNpcType kind, const Ref<MSG::MsgFightBossInfo>& boss) {
        successUI->ShowUI(kind, finished.petAddExpInfo, finished.starNumber, finished.finishedRwd, boss);
    };
    // Tested before victory, so a boss battle of this kind gets the boss panel whether it was won
    // or lost.
    if (FightTool::IsConsortiaBoss(room)) {
        Log::Debug("FightTool.IsConsortiaBoss");
        showVictory(eFightSuccessNpcType::eFSNT_ConsortiaBoss, finished.bossInfo);
    } else if (!IsVictory(finished)) {
        failedUI->SetVisible(true);
    } else if (FightTool::IsHaveRwd(fightFinished)) {
        const eFightRoomType type = room->GetFightRoomType();
        // Boss information is passed on for Npc rooms only; other rooms show their reward without
        // it.
        showVictory(VictoryKindOf(type), type == eFightRoomType::eFRT_Npc ? finished.bossInfo : nullptr);
    } else {
        FightMgr::Instance().FightFinshed();
        // Returns before SetVisible, so the window does not open over a battle that has just been
        // ended.
        return;
    }
    SetVisible(true);
}

void FightResultUI::HidePanels() {
    failedUI->SetVisible(false);
    successUI->SetVisible(false);
}

void FightResultUI::Next() {
    // Clicks are ignored while the stars are being revealed. Bars that are still filling do not
    // hold the player back.
    if (!successUI->IsAnimating()) {
        SetVisible(false);
        FightMgr::Instance().FightFinshed();
    }
}

void FightResultUI::OpenStronger(ePetUITabType page) {
    strongerPage = page;
    // Added before the battle is ended, so that a stage switch made within that call is not
    // missed. The page is kept in a member because the handler receives nothing but the stages.
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightResultUI::OnWorldReached);
    SetVisible(false);
    FightMgr::Instance().FightFinshed();
}

void FightResultUI::OnWorldReached(eGameStage current, eGameStage) {
    // Removed at the first switch, whichever stage it leads to, so the request is dropped if that
    // is not the main stage and a later switch cannot open the page unasked.
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &FightResultUI::OnWorldReached);
    if (current == eGameStage::eGS_Main &&
        FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType::eFTT_PetUI)) {
        PetNewUI::Instance().ShowUIByTabType(strongerPage);
    }
}

}  // namespace wm
