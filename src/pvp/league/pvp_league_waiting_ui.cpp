/*
 * Runs the wait for a league match: league handlers listen for the search replies and open or
 * close one shared waiting window. When a search starts, the handler passes its type to ShowUI,
 * the window keeps it in curType, and a press on give-up goes back through that type to the same
 * handler, which sends the cancel request. Handlers subscribe in the window's Init and not at its
 * opening, because the start reply arrives while the window is closed and is what opens it.
 */
#include "pvp/league/pvp_league_waiting_ui.h"

#include "app/return_main_scene_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/system/msg_types.pb.h"
#include "pvp/cross_league/cross_pvp_league_handlers.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(PvpLeagueMatchWaitingUI);
WM_WINDOW(PvpLeagueMatchSuccessUI);
WM_WINDOW(PvpLeagueReadyUI);

void NormalPvpLeagueWaitingHandler::Init() {
    PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    league.OnStartSearchAction.Add(this, &NormalPvpLeagueWaitingHandler::OnStartSearchAction);
    league.OnCancelSearchAction.Add(this, &NormalPvpLeagueWaitingHandler::OnCancelSearchAction);
}

void NormalPvpLeagueWaitingHandler::Release() {
    PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    league.OnStartSearchAction.RemoveAll(this);
    league.OnCancelSearchAction.RemoveAll(this);
}

void NormalPvpLeagueWaitingHandler::GiveUpBtnClicked() {
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, MSG::MsgPvpLeagueCancelSearchReq());
}

void NormalPvpLeagueWaitingHandler::OnStartSearchAction(std::uint32_t errorCode) {
    // A refused search opens no window and leaves the return action as it was.
    if (errorCode != 0) {
        HintsUI::Instance().ShowString(
            MsgCfgTool::GetErrorText("PvpLeagueMatchWaitingUI_Search_Error", errorCode));
        return;
    }
    // After the battle the player lands in the league again.
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] {
        PvpLeagueUI::Instance().SetVisible(true);
        PvpLeagueMgr::Instance().ShowFormation();
    });
    PvpLeagueMatchWaitingUI::Instance().ShowUI(kType);
}

void NormalPvpLeagueWaitingHandler::OnCancelSearchAction(std::uint32_t errorCode) {
    if (errorCode != 0) {
        HintsUI::Instance().ShowString(
            MsgCfgTool::GetErrorText("PvpLeagueMatchWaitingUI_Cancel_Error", errorCode));
        return;
    }
    PvpLeagueMatchWaitingUI::Instance().SetVisible(false);
    // Takes back the action set at the start; otherwise a later return to the main scene would
    // open the league though the search was given up.
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(nullptr);
}

// Both handlers are registered before the loop, which calls Init on what the dictionary holds at
// that moment. RegisterWaitingHandle doesn't call it, so a handler added later needs its own Init.
void PvpLeagueMatchWaitingUI::Init() {
    TBaseUI::Init();
    RegisterWaitingHandle(NormalPvpLeagueWaitingHandler::kType, MakeRef<NormalPvpLeagueWaitingHandler>());
    RegisterWaitingHandle(CrossPvpLeagueWaitingHandler::kType, MakeRef<CrossPvpLeagueWaitingHandler>());
    for (const auto& [type, handler] : pvpWaitingHandlerDict) {
        handler->Init();
    }
}

void PvpLeagueMatchWaitingUI::Release() {
    TBaseUI::Release();
    for (const auto& [type, handler] : pvpWaitingHandlerDict) {
        handler->Release();
    }
}

void PvpLeagueMatchWaitingUI::ShowUI(const std::string& handlerType) {
    // Set before the window opens, because OnPreOpen looks up the handler by it to decide on the
    // give-up button.
    curType = handlerType;
    SetVisible(true);
}

void PvpLeagueMatchWaitingUI::RegisterWaitingHandle(const std::string& handlerType,
                                                    Ref<IPvpLeagueWaitingHandler> handler) {
    // A null handler is ignored, so it can't replace a registered one.
    if (handler) {
        pvpWaitingHandlerDict.Set(handlerType, std::move(handler));
    }
}

void PvpLeagueMatchWaitingUI::OnInitUICtrl() {
    pointLabel = Bind<Label>("ContentContainer/MatchTitleLabel/PointLabel");
    giveUpButton = Bind<Button>("GiveupButton");
    // Both leagues' give-ups wait for the own server's cancel reply, or for the binding's longest wait.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        giveUpButton, [this] { OnGiveUp(); }, MSG_PVPLEAGUE_CANCEL_SEARCH_RES);
}

void PvpLeagueMatchWaitingUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    TimeMgr::Instance().RegisterTimeModule(this);
    // A reopened window starts without dots, whatever the last wait left.
    pointNumber = 0;
    pointLabel->SetText({});
    // A type without a handler gives null here, and the give-up button is then hidden.
    const Ref<IPvpLeagueWaitingHandler> handler = getWaitingHandle();
    giveUpButton->GetNode()->SetActive(handler && handler->IsGiveUpButtonVisible());
}

void PvpLeagueMatchWaitingUI::OnPreClose() {
    TBaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void PvpLeagueMatchWaitingUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    // Runs from 0 to 6 dots and back: after 6 the next value, 7, exceeds kMostDots and becomes 0,
    // so one round takes seven seconds.
    pointNumber = pointNumber + 1 > kMostDots ? 0 : pointNumber + 1;
    pointLabel->SetText(std::string(pointNumber, '.'));
}

// Closes the window at once, without waiting for the cancel reply; in the own server's league
// OnCancelSearchAction clears the return action when that reply comes.
void PvpLeagueMatchWaitingUI::OnGiveUp() {
    if (const Ref<IPvpLeagueWaitingHandler> handler = getWaitingHandle()) {
        handler->GiveUpBtnClicked();
    }
    SetVisible(false);
}

void PvpLeagueMatchSuccessUI::OnInitUICtrl() {
    playerHeadSprite = Bind<Sprite>("PlayerContainer/HeadBgSprite/HeadSprite");
    leagueTitleLabel = Bind<Label>("PlayerContainer/TitleLabel");
    winRateLabel = Bind<Label>("PlayerContainer/WinRateTitleLabel/WinRateLabel");
    windNumberLabel = Bind<Label>("PlayerContainer/WinNumberTitleLabel/WinNumberLabel");
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    // Hides this window and sends no message.
    tool.SetButtonEvent(parentGO, "ButtonContainer/GiveupButton", [this] { SetVisible(false); });
    tool.SetButtonEvent(parentGO, "ButtonContainer/FightButton", [] {});
}

}  // namespace wm
