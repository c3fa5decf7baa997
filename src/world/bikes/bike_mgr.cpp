/*
 * Mirrors the player's bikes as the server reports them. Riding and selling only send a request;
 * the stored state changes when a sync arrives, which also updates the player object and then
 * tells the listeners. The replies to buying, riding and selling just raise events.
 */
#include "world/bikes/bike_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/bike.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(BikeMgr);

void BikeMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &BikeMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_BIKE_INFO_SYNC, this, &BikeMgr::OnInfoSync);
    net.RegMsgAction(MSG_BUY_BIKE_RES, this, &BikeMgr::OnBuyRes);
    net.RegMsgAction(MSG_RIDE_BIKE_RES, this, &BikeMgr::OnRideRes);
    net.RegMsgAction(MSG_SALE_BIKE_RES, this, &BikeMgr::OnSaleRes);
}

void BikeMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void BikeMgr::RideBike(std::uint32_t bikeId) const {
    // Compared with the last synced bike, so a second call made before the sync arrives sends its
    // request again.
    if (bikeId != rideBikeId) {
        MSG::MsgRideBikeReq request;
        request.rideBikeId = bikeId;
        NetMgr::Instance().SendMsg(MSG_RIDE_BIKE_REQ, request);
    }
}

void BikeMgr::SaleBike(std::uint32_t bikeId) const {
    // Zero is the id for being on foot, so there is no bike to sell.
    if (bikeId != 0) {
        MSG::MsgSaleBikeReq request;
        request.bikeCfgId = bikeId;
        NetMgr::Instance().SendMsg(MSG_SALE_BIKE_REQ, request);
    }
}

void BikeMgr::OnInfoSync(Ref<MSG::MsgBikeInfoSync> sync) {
    rideBikeId = sync->rideBikeId;
    haveBikeIdList = sync->haveBikeId;
    // There may be no player object when the sync arrives; the state is stored and announced all
    // the same.
    if (const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject()) {
        player->RideBike(rideBikeId);
    }
    OnInfoUpdateAction();
}

void BikeMgr::OnBuyRes(Ref<MSG::MsgBuyBikeRes> reply) {
    OnBuyBikeAction(reply->buyCfgId);
}

void BikeMgr::OnRideRes(Ref<MSG::MsgRideBikeRes> reply) {
    OnRideBikeAction(reply->rideBikeId);
}

void BikeMgr::OnSaleRes(Ref<MSG::MsgSaleBikeRes> reply) {
    OnSaleBikeAction(reply->bikeCfgId);
}

void BikeMgr::OnDisConnecAction() {
    // Clears the state quietly: `OnInfoUpdateAction` is not raised and the player object is not
    // told.
    rideBikeId = kOnFoot;
    haveBikeIdList.clear();
}

}  // namespace wm
