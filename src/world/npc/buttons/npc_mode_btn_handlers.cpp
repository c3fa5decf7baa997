/*
 * Registers six services of the talk window and opens the window that belongs to each, if it has
 * one. The shared press handler plays the click, calls the service's OpenWindow and then finishes
 * the talk, so a service supplies only the opening step.
 */
#include "world/npc/buttons/npc_mode_btn_handlers.h"

#include "activities/hunting/hunting_zone_ui.h"
#include "config/msg_cfg_tool.h"
#include "items/trade/buy_bike_ui.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "world/npc/buttons/npc_btn_handler_factory.h"

namespace wm {
namespace {

template <class Handler>
bool Register(eNpcSysFlag flag, std::string_view button) {
    return RegisterNpcBtnHandler(
        {flag, button,
         [](Ref<NpcObject> npc, Handle<Button> uiButton, Action<> onFinished) -> Ref<INpcBtnHandler> {
             return MakeRef<Handler>(std::move(npc), std::move(uiButton), std::move(onFinished));
         }});
}

using enum eNpcSysFlag;

// Each registration runs only if the one before returned true. RegisterNpcBtnHandler returns true
// every time, so the chain reaches its end.
[[maybe_unused]] const bool kRegistered =
    Register<NpcBikeStoreBtnHandler>(eNSF_BikeStore, "Button4") &&
    Register<NpcArenaBtnHandler>(eNSF_Arena, "Button8") &&
    Register<NpcHunterBtnHandler>(eNSF_HunterZone, "Button9") &&
    Register<NpcEvolveStoneBtnHandler>(eNSF_EvolveStoneRep, "Button10") &&
    Register<NpcGoldBtnHandler>(eNSF_GoldRep, "Button11") &&
    Register<NpcPvpLeagueBtnHandler>(eNSF_PvpLeague, "Button12");

}  // namespace

void NpcWindowBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    // Without an NPC the press only clicks: no window opens and the talk does not finish.
    if (npcObject) {
        OpenWindow();
        onFinished();
    }
}

NpcBikeStoreBtnHandler::NpcBikeStoreBtnHandler(Ref<NpcObject> npc, Handle<Button> button, Action<> onFinished)
    : NpcWindowBtnHandler(std::move(npc), std::move(button), std::move(onFinished)) {
    SetLabel(MsgCfgTool::GetMsgByMsgId("NpcTalkUI_Buy"));
}

void NpcBikeStoreBtnHandler::OpenWindow() {
    BuyBikeUI::Instance().SetVisible(true);
    HideTalkWindow();
}

void NpcArenaBtnHandler::OpenWindow() {
    ArenaNewUI::Instance().SetVisible(true);
}

void NpcHunterBtnHandler::OpenWindow() {
    HuntingZoneUI::ShowUI();
}

void NpcPvpLeagueBtnHandler::OpenWindow() {
    PvpLeagueUI::Instance().SetVisible(true);
}

}  // namespace wm
