/*
 * Keeps the server's last luck wheel state and passes its replies on as events. Requests go out
 * without touching that state: the counts change only when a new sync replaces the whole message,
 * while replies to draws and box claims merely hand their ids to listeners. The list of wins is
 * held apart from the sync, and comes from its own reply or from wins added locally.
 */
#include "activities/luck_wheel/luck_wheel_mgr.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Selects the box rows of the activity; the wheel's prizes are its rows of type 0.
constexpr std::uint32_t kBoxRewardType = 1;

}  // namespace

WM_GAME_MODULE(LuckWheelMgr);

void LuckWheelMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LUCKWHEEL_SYNC, this, &LuckWheelMgr::OnWheelSync);
    net.RegMsgAction(MSG_LUCKWHEEL_DRAW_RES, this, &LuckWheelMgr::OnDrawRes);
    net.RegMsgAction(MSG_LUCKWHEEL_GETBOXRWD_RES, this, &LuckWheelMgr::OnGetBoxRwdRes);
    net.RegMsgAction(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, this, &LuckWheelMgr::OnPlayerRwdRes);
}

// Unregisters by owner, which covers the four handlers added in Init.
void LuckWheelMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LuckWheelMgr::DrawReq(bool isTen) {
    MSG::MsgLuckWheelDrawReq request;
    request.isTenDraw = isTen;
    NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_DRAW_REQ, request);
}

void LuckWheelMgr::GetBoxRwdReq(std::uint32_t boxId) {
    MSG::MsgLuckWheelGetBoxRwdReq request;
    request.boxRwdId = boxId;
    NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_GETBOXRWD_REQ, request);
}

void LuckWheelMgr::GetPlayerDrawListReq() {
    NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ,
                               MSG::MsgLuckyWheelServerPlayerGetRwdReq());
}

// Like the other counters here, reads 0 until the first sync arrives.
std::uint32_t LuckWheelMgr::GetLeftDraw() const {
    return wheelMsg ? wheelMsg->leftDraw : 0;
}

std::uint32_t LuckWheelMgr::GetLuckPoint() const {
    return wheelMsg ? wheelMsg->luckPoint : 0;
}

std::uint32_t LuckWheelMgr::GetDrawTimes() const {
    return wheelMsg ? wheelMsg->atydrawnumber : 0;
}

std::uint32_t LuckWheelMgr::GetTodayGetDrawTimes() const {
    return wheelMsg ? wheelMsg->todayGetDrawCnt : 0;
}

std::uint32_t LuckWheelMgr::GetRealCurrency() const {
    return wheelMsg ? wheelMsg->payDiamondNumber : 0;
}

bool LuckWheelMgr::IsGetBoxRwdId(std::uint32_t boxId) const {
    return !wheelMsg || wheelMsg->getBoxRwdId.Contains(boxId);
}

// A box counts once its condition1 is reached and it has not been claimed. With condition1 at 50,
// the box opens at exactly 50 draws, not at 51.
bool LuckWheelMgr::IsCanGetBoxRwd() const {
    if (!wheelMsg) {
        return false;
    }
    const auto boxes = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(
        static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel), kBoxRewardType);
    const auto draws = static_cast<float>(GetDrawTimes());
    return boxes.Any([&](const Ref<MSG::MsgActivityRewardItem>& box) {
        return !IsGetBoxRwdId(box->atyRwdId) && box->condition1 <= draws;
    });
}

void LuckWheelMgr::HandMadeNotice(const List<std::uint32_t>& rewardIds) {
    for (const std::uint32_t id : rewardIds) {
        const auto win = MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>();
        win->playerName = PlayerMgr::Instance().GetRoleName();
        win->atyRwdId = id;
        // Inserting at the front one by one turns the order round: ids 5, 8 put 8 before 5, ahead
        // of the older wins.
        playerRwdInfoList.Insert(0, win);
    }
    // Listeners hear once for the whole batch, and not at all for an empty one.
    if (!rewardIds.empty()) {
        OnPlayerRwdInfoAction();
    }
}

// The message is stored before the event fires, so listeners that call the getters see the new
// values.
void LuckWheelMgr::OnWheelSync(Ref<MSG::MsgLuckWheelSync> sync) {
    wheelMsg = sync;
    OnInfoUpdateAction();
}

void LuckWheelMgr::OnDrawRes(Ref<MSG::MsgLuckWheelDrawRes> reply) {
    OnDrawResAction(reply->rwdId);
}

void LuckWheelMgr::OnGetBoxRwdRes(Ref<MSG::MsgLuckWheelGetBoxRwdIdRes> reply) {
    OnGetBoxRwdAction(reply->boxRwdId);
}

// Replaces the whole list, including entries added by HandMadeNotice. The reversal turns the order
// received into the newest-first order that GetPlayerRwdInfo promises.
void LuckWheelMgr::OnPlayerRwdRes(Ref<MSG::MsgLuckyWheelServerPlayerGetRwdRes> reply) {
    playerRwdInfoList = reply->serverPlayerRwdInfo;
    playerRwdInfoList.Reverse();
    OnPlayerRwdInfoAction();
}

}  // namespace wm
