/*
 * Keeps the adverts of the latest push and a cursor into them. A push replaces the list, filters
 * it and raises OnAdNotifyAction, on which the advert window starts its series; the window then
 * draws adverts through GetCurAdInfo until the cursor reaches the end. A disconnect empties both.
 */
#include "activities/window/open_game_ad_mgr.h"

#include "activities/window/open_game_ad_ui.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/open_ad.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"

namespace wm {
namespace {

enum eAdvertType : std::uint32_t {
    eAT_Store = 1,
    eAT_Festival = 2,
    eAT_Activity = 3,
    eAT_LotteryEgg = 4,
};

bool IsOpen(eFunctionTokenType function) {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

}  // namespace

WM_GAME_MODULE(OpenGameADMgr);

void OpenGameADMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_OPEN_GAMEAD_SYNC, this, &OpenGameADMgr::onOpenGameAdSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &OpenGameADMgr::clear);
    OnAdNotifyAction.Add(this, [](const Adverts&) { OpenGameADUI::ShowNextAd(); });
}

void OpenGameADMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    OnAdNotifyAction.RemoveAll(this);
}

bool OpenGameADMgr::IsCanShow(const Ref<MSG::MsgOpenGameADInfo>& advert) {
    if (!advert) {
        return false;
    }
    switch (advert->type) {
        case eAT_Store:
            return IsOpen(eFunctionTokenType::eFTT_Store);
        case eAT_Festival:
        case eAT_Activity:
            return IsOpen(eFunctionTokenType::eFTT_Activity);
        case eAT_LotteryEgg:
            return IsOpen(eFunctionTokenType::eFTT_LotteryEgg);
        // Types tied to no function are shown unconditionally.
        default:
            return true;
    }
}

Ref<MSG::MsgOpenGameADInfo> OpenGameADMgr::GetCurAdInfo() {
    if (!IsHaveAdHandle()) {
        return nullptr;
    }
    // The cursor moves on with each call: of two adverts the calls return entries 0 and 1, and the
    // third returns null.
    return openGameAdList[index++];
}

void OpenGameADMgr::onOpenGameAdSync(Ref<MSG::MsgOpenGameADSync> sync) {
    clear();
    if (sync->adInfos.empty()) {
        return;
    }
    // Filled before the event is raised, since ShowNextAd looks at this list and not at the
    // event's argument.
    openGameAdList = sync->adInfos.FindAll(&OpenGameADMgr::IsCanShow);
    OnAdNotifyAction(sync->adInfos);
}

void OpenGameADMgr::clear() {
    openGameAdList.clear();
    index = 0;
}

}  // namespace wm
