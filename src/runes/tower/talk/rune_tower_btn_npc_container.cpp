/*
 * Decides what follows a keeper's talk: offer the choice to go on or give up, walk on without
 * asking, or just finish. A choice is first passed to the fight manager or to the leaving step,
 * and then finishedAction, handed in by the creator, is run.
 */
#include "runes/tower/talk/rune_tower_btn_npc_container.h"

#include "engine/gui/controls/button.h"
#include "engine/scene/node.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_actions.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "runes/tower/talk/rune_tower_npc_talk_ui.h"

namespace wm {

RuneTowerBtnNpcContainer::RuneTowerBtnNpcContainer(Handle<Node> node, Action<> finishedAction)
    : UIView(node), finishedAction(std::move(finishedAction)) {
    OnClick("NothingButton", [] {});
    cancelButton = OnClick("CancelButton", {this, &RuneTowerBtnNpcContainer::OnCancel});
    fightButton = OnClick("FightButton", {this, &RuneTowerBtnNpcContainer::OnFight});
    continueButton = OnClick("ContinueButton", {this, &RuneTowerBtnNpcContainer::OnContinue});
}

// Without content or a keeper it finishes at once, and an unfinished talk changes nothing. In a
// layer of three keepers, beating the first or second brings up the buttons, or walks on directly
// in auto fight; beating the third, or losing, finishes.
void RuneTowerBtnNpcContainer::OnTalkContentFiniedCheck(bool, const Ref<RuneTowerNpcTalkContent>& content) {
    const Ref<RuneTowerNpcObject> npc = content ? content->GetRuneTowerNpcObject() : nullptr;
    if (npc) {
        if (!content->IsFinished()) {
            return;
        }
        // Buttons left from an earlier talk would otherwise stay up on the paths that show none.
        ClearBtnHandler();
        const RuneTowerFightMgr& series = RuneTowerFightMgr::Instance();
        const std::uint32_t npcId = npc->GetTowerNpcConfig()->ID;
        if (series.IsWinNpc(npcId) && !series.IsLastNpc(npcId)) {
            if (RuneTowerFightMgr::IsAutoFight()) {
                return OnContinue();
            }
            cancelButton->GetNode()->SetActive(true);
            continueButton->GetNode()->SetActive(true);
            return;
        }
    }
    finishedAction();
}

void RuneTowerBtnNpcContainer::ClearBtnHandler() {
    cancelButton->GetNode()->SetActive(false);
    fightButton->GetNode()->SetActive(false);
    continueButton->GetNode()->SetActive(false);
}

bool RuneTowerBtnNpcContainer::IsVisible() const {
    return cancelButton->GetNode()->ActiveSelf() || fightButton->GetNode()->ActiveSelf() ||
           continueButton->GetNode()->ActiveSelf();
}

void RuneTowerBtnNpcContainer::OnContinue() {
    // The leaving step is begun before the talk is finished, so with a player present the scene
    // change is already held when finishedAction runs.
    RuneTowerSceneMgr::Instance().GetSceneAction<RuneTowerWalkLeaveNpcAction>().LeaveNpc();
    finishedAction();
}

void RuneTowerBtnNpcContainer::OnCancel() {
    // True gives the series up; OnFight passes false to go on.
    RuneTowerFightMgr::Instance().ContinueFight(true);
    finishedAction();
}

void RuneTowerBtnNpcContainer::OnFight() {
    RuneTowerFightMgr::Instance().ContinueFight(false);
    finishedAction();
}

}  // namespace wm
