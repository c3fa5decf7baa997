/*
 * Sells items, clothes and haircuts from three NPC store tables. The handlers find the row through
 * FindRow, take its price as the last check, apply the purchase and then reply; a refused request
 * gets no answer. Clothes are kept in a saved list of owned pieces, which other features reach
 * through OwnedClothes, while a haircut only changes the avatar.
 */
#include "protocol/world/npc_store.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/wardrobe.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/npc/store/npc_store_config.h"

// The NPC stores take the price and hand over the goods. A row must belong to the NPC named.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kMostAtOnce = 999;

// The clothes bought here; a piece is sold once.
struct Wardrobe {
    static constexpr char kSection[] = "wardrobe";
    List<std::uint32_t> owned;
};
WM_SANDBOX_SAVED(Wardrobe, owned);

// Works for a row type with an NpcId field. The id alone would find a row of any store, so the NPC
// must match too. The comparison is with the table id, not with the object id under which the NPC
// stands in the scene.
template <class Row>
Ref<Row> FindRow(Session& session, std::string_view table, std::uint32_t id, std::uint32_t npcId) {
    const Ref<Row> row = Table<Row>(session.Server(), table).GetConfig(id, false);
    return row && row->NpcId == npcId ? row : nullptr;
}

void OnBuyItem(Session& session, const MSG::MsgNpcStoreBuyReq& request) {
    const auto row = FindRow<NpcStoreConfig>(session, "scene/npcstore", request.Id, request.npcId);
    // The count is limited to 1 through 999 before the price is worked out. The product is made in
    // 64 bits: 999 pieces at 5000000 come to 4995000000, which would wrap in 32 bits and sell the
    // goods far too cheaply.
    if (!row || request.buyCnt == 0 || request.buyCnt > kMostAtOnce ||
        !TakeCurrency(session, row->CurrencyType, std::uint64_t{row->Price} * request.buyCnt)) {
        return;
    }
    GiveItem(session, row->ItemId, request.buyCnt);
    MSG::MsgNpcStoreBuyRes reply;
    reply.npcId = request.npcId;
    reply.Id = request.Id;
    reply.buyCnt = request.buyCnt;
    session.Send(MSG_NPC_STORE_BUY_RES, reply);
}

void SendWardrobe(Session& session) {
    // Must run before the list is copied below, so that pieces it adds are part of the message.
    OwnWornPieces(session);
    MSG::MsgBagStylishItemSync owned;
    owned.stylishStoreId = RoleOf(session).Section<Wardrobe>().owned;
    session.Send(MSG_BAGSTYLISH_ITEM_SYNC, owned);
    MSG::MsgWearStylishInfoSync worn;
    worn.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(RoleOf(session).avatar);
    session.Send(MSG_WEARSTYLISH_INFO_SYNC, worn);
}

void OnBuyClothes(Session& session, const MSG::MsgNpcStylishStoreBuyReq& request) {
    const auto row =
        FindRow<NpcStylishStoreConfig>(session, "scene/npcstylishstore", request.Id, request.npcId);
    List<std::uint32_t>& owned = RoleOf(session).Section<Wardrobe>().owned;
    // Ownership goes by the piece, not by the store row, so a piece listed by two NPCs can still
    // be bought only once. It is tested before the payment.
    if (!row || owned.Contains(row->StylishId) || !TakeCurrency(session, row->CurrencyType, row->Price)) {
        return;
    }
    owned.push_back(row->StylishId);
    MSG::MsgBagStylishItemSync bought;
    // Carries the new piece alone, whereas SendWardrobe sends the full list.
    bought.stylishStoreId = {row->StylishId};
    session.Send(MSG_BAGSTYLISH_ITEM_SYNC, bought);
    MSG::MsgNpcStylishStoreBuyRes reply;
    reply.npcId = request.npcId;
    reply.Id = request.Id;
    session.Send(MSG_NPC_STYLISH_STORE_BUY_RES, reply);
}

void OnChangeHair(Session& session, const MSG::MsgWearStylishChangeHairReq& request) {
    const auto row = FindRow<NpcHairStoreConfig>(session, "scene/npchairstore", request.cfgId, request.npcId);
    Role& role = RoleOf(session);
    // A cut made for the other sex is refused before any money is taken.
    if (!row || row->SexType != role.sex || !TakeCurrency(session, row->CostCurrencyType, row->CostNumber)) {
        return;
    }
    // Nothing records the cut as owned, so going back to an earlier one is paid for again.
    role.avatar.hair = row->Param;
    SendWorn(session);
    MSG::MsgWearStylishChangeHairRes reply;
    reply.cfgId = request.cfgId;
    reply.npcId = request.npcId;
    session.Send(MSG_WEARSTYLISH_CHANGEHAIR_RES, reply);
}

WM_SANDBOX_HOOK(EnterWorld, SendWardrobe);
WM_SANDBOX_HANDLER(MSG_NPC_STORE_BUY_REQ, OnBuyItem);
WM_SANDBOX_HANDLER(MSG_NPC_STYLISH_STORE_BUY_REQ, OnBuyClothes);
WM_SANDBOX_HANDLER(MSG_WEARSTYLISH_CHANGEHAIR_REQ, OnChangeHair);

}  // namespace

// Returns the saved list itself, not a copy, so callers can add pieces to it.
List<std::uint32_t>& OwnedClothes(Session& session) {
    return RoleOf(session).Section<Wardrobe>().owned;
}

}  // namespace wm::sandbox
