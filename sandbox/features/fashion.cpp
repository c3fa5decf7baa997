/*
 * Sells clothes and changes what a role wears, working on two things the role keeps: the list of
 * owned pieces and the avatar. OnBuy adds to the list, and OnWear lets only listed pieces onto the
 * avatar. Both changes of dress end in SendWorn, which tells the player and the neighbours.
 * OwnWornPieces works the other way round and adds to the list what the avatar already wears.
 */
#include "protocol/world/avatar.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/wardrobe.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/tables.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_store_config.h"
#include "world/model/avatar_tool.h"

// The fashion store sells each piece once, for its price; the wardrobe puts on what the role owns and takes
// the hat off. Both answer with the server's own record of what is worn.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRefused = 1;

Ref<StylishConfig> PieceOf(Session& session, std::uint32_t stylishId) {
    return Table<StylishConfig>(session.Server(), "Stylish").GetConfig(stylishId, false);
}

void OnBuy(Session& session, const MSG::MsgBagStylishBuyReq& request) {
    const auto offer =
        Table<StylishStoreConfig>(session.Server(), "stylishstore").GetConfig(request.stylishStoreId, false);
    MSG::MsgBagStylishBuyRes reply;
    reply.stylishStoreId = request.stylishStoreId;
    List<std::uint32_t>& owned = OwnedClothes(session);
    // The payment is tried last, so an unknown offer or a piece already owned costs nothing.
    if (!offer || owned.Contains(offer->StylishId) ||
        !TakeCurrency(session, offer->CostCurrencyType, offer->CostNumber)) {
        reply.errorCode = kRefused;
        session.Send(MSG_BAGSTYLISH_BUY_RES, reply);
        return;
    }
    // `owned` is a reference to the role's own list, so this is what makes the purchase last and a
    // second one fail.
    owned.push_back(offer->StylishId);
    MSG::MsgBagStylishItemSync bought;
    // Despite the field's name, this sync carries the id of the piece, while the reply carries the
    // id of the store's offer.
    bought.stylishStoreId = {offer->StylishId};
    session.Send(MSG_BAGSTYLISH_ITEM_SYNC, bought);
    session.Send(MSG_BAGSTYLISH_BUY_RES, reply);
}

void OnWear(Session& session, const MSG::MsgWearStylishChangeReq& request) {
    const Ref<StylishConfig> piece = PieceOf(session, request.stylishCfgId);
    Role& role = RoleOf(session);
    // A refused change gets no answer at all, unlike a refused purchase, which returns an error
    // code.
    if (!piece || !OwnedClothes(session).Contains(piece->ID)) {
        return;
    }
    // The piece's type selects the part of the avatar and `Param` is the value put there; the
    // piece's ID is not stored in it.
    AvatarTool::SetAvatarInfo(role.avatar, role.sex, piece->StylishType, piece->Param);
    session.Send(MSG_WEARSTYLISH_CHANGE_RES, MSG::MsgWearStylishChangeRes());
    SendWorn(session);
}

void OnTakeoffHat(Session& session, const MSG::MsgWearStylishTakeoffHatReq&) {
    RoleOf(session).avatar.hat = 0;
    SendWorn(session);
    session.Send(MSG_WEARSTYLISH_TAKEOFF_HAT_RES, MSG::MsgWearStylishTakeoffHatRes());
}

WM_SANDBOX_HANDLER(MSG_BAGSTYLISH_BUY_REQ, OnBuy);
WM_SANDBOX_HANDLER(MSG_WEARSTYLISH_CHANGE_REQ, OnWear);
WM_SANDBOX_HANDLER(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, OnTakeoffHat);

}  // namespace

// The avatar holds no piece ids, so each table row is compared with it by sex, type and `Param`.
// Calling this again adds nothing, because owned pieces are skipped.
void OwnWornPieces(Session& session) {
    const Role& role = RoleOf(session);
    List<std::uint32_t>& owned = OwnedClothes(session);
    for (const Ref<StylishConfig>& piece :
         Table<StylishConfig>(session.Server(), "Stylish").config.Values()) {
        // A `Param` of 0 is left out, since 0 also stands for an empty place, as with a hat taken
        // off.
        const bool isWorn = piece->SexType == role.sex && piece->Param != 0 &&
                            AvatarTool::GetAvatarParam(role.avatar, piece->StylishType) == piece->Param;
        if (isWorn && !owned.Contains(piece->ID)) {
            owned.push_back(piece->ID);
        }
    }
}

// Has to be called after the avatar is changed, because the messages are filled from it here.
void SendWorn(Session& session) {
    Role& role = RoleOf(session);
    MSG::MsgProxyPlayerAvatarChangeSync change;
    change.id = ObjectIdOf(session);
    change.dbid = role.id;
    change.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role.avatar);
    // The own model is dressed by the same sync as everyone else's.
    session.Send(MSG_PROXYPLAYER_AVATARCHANGE_SYNC, change);
    SendToNeighbours(session, MSG_PROXYPLAYER_AVATARCHANGE_SYNC, change);
    MSG::MsgWearStylishInfoSync worn;
    worn.avatarInfo = change.avatarInfo;
    session.Send(MSG_WEARSTYLISH_INFO_SYNC, worn);
}

}  // namespace wm::sandbox
