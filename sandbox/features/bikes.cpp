/*
 * Keeps the bikes a role owns and the one it rides, and serves the requests to buy, ride and sell
 * them. Each handler checks the request against the saved Bikes section, the Bike table or both,
 * changes the section, and then calls SendBikes to push the whole state. Mount tells the
 * neighbours while SendBikes updates the role's looks, so a change of mount needs both, Mount
 * first.
 */
#include "protocol/world/bike.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/model/bike_config.h"

// Every role starts with the plainest bike. Riding is no faster than running.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kFirstBike = 1;

struct Bikes {
    static constexpr char kSection[] = "bikes";
    List<std::uint32_t> owned{kFirstBike};
    // 0 means on foot. OnRide and OnSale keep any other value to a bike in the owned list.
    std::uint32_t ridden = 0;
};
WM_SANDBOX_SAVED(Bikes, owned, ridden);

Bikes& BikesOf(Session& session) {
    return RoleOf(session).Section<Bikes>();
}

Ref<BikeConfig> FindBike(Session& session, std::uint32_t bikeId) {
    return Table<BikeConfig>(session.Server(), "Bike").GetConfig(bikeId, false);
}

void SendBikes(Session& session) {
    MSG::MsgBikeInfoSync sync;
    sync.haveBikeId = BikesOf(session).owned;
    sync.rideBikeId = BikesOf(session).ridden;
    LooksOf(session).rideBikeId = sync.rideBikeId;
    session.Send(MSG_BIKE_INFO_SYNC, sync);
}

void Mount(Session& session, std::uint32_t bikeId) {
    BikesOf(session).ridden = bikeId;
    MSG::MsgProxyPlayerRideBikeSync notice;
    notice.id = ObjectIdOf(session);
    notice.dbid = RoleOf(session).id;
    notice.rideBikeId = bikeId;
    SendToNeighbours(session, MSG_PROXYPLAYER_RIDEBIKE_SYNC, notice);
}

void OnBuy(Session& session, const MSG::MsgBuyBikeReq& request) {
    const Ref<BikeConfig> bike = FindBike(session, request.buyCfgId);
    // TakeCurrency stands last because it spends: an unknown, unsold or already owned bike ends
    // the test before any diamonds go.
    if (!bike || !bike->IsSell || BikesOf(session).owned.Contains(bike->ID) ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, bike->CostDiamond)) {
        return;
    }
    BikesOf(session).owned.push_back(bike->ID);
    SendBikes(session);
    MSG::MsgBuyBikeRes reply;
    reply.buyCfgId = bike->ID;
    session.Send(MSG_BUY_BIKE_RES, reply);
}

void OnRide(Session& session, const MSG::MsgRideBikeReq& request) {
    // A refused ride changes nothing, but the reply below still goes out, carrying the bike that
    // is really ridden.
    if (request.rideBikeId == 0 || BikesOf(session).owned.Contains(request.rideBikeId)) {
        Mount(session, request.rideBikeId);
        SendBikes(session);
    }
    MSG::MsgRideBikeRes reply;
    reply.rideBikeId = BikesOf(session).ridden;
    session.Send(MSG_RIDE_BIKE_RES, reply);
}

void OnSale(Session& session, const MSG::MsgSaleBikeReq& request) {
    const Ref<BikeConfig> bike = FindBike(session, request.bikeCfgId);
    // Remove doubles as the ownership test, so a repeated sale of the same bike stops here and is
    // not paid again.
    if (!bike || !BikesOf(session).owned.Remove(bike->ID)) {
        return;
    }
    if (BikesOf(session).ridden == bike->ID) {
        // Dismounts before SendBikes below, so that the sync and the looks already carry 0.
        Mount(session, 0);
    }
    GiveCurrency(session, eCurrencyType::eCT_Diamond, bike->SaleNumber);
    SendBikes(session);
    MSG::MsgSaleBikeRes reply;
    reply.bikeCfgId = bike->ID;
    session.Send(MSG_SALE_BIKE_RES, reply);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendBikes);
WM_SANDBOX_HANDLER(MSG_BUY_BIKE_REQ, OnBuy);
WM_SANDBOX_HANDLER(MSG_RIDE_BIKE_REQ, OnRide);
WM_SANDBOX_HANDLER(MSG_SALE_BIKE_REQ, OnSale);

}  // namespace
}  // namespace wm::sandbox
