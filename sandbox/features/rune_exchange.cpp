/*
 * Turns bag runes into items, or swaps one for a finer version of itself. OnConvert takes the
 * listed runes out one by one, adds up what they yield and pays the sum at the end. Preview and
 * exchange both rely on Exchanged, which works out the result without touching the bag; only
 * OnExchange writes it back and pays the dust and gold.
 */
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "protocol/reflection.h"
#include "runes/rune_config.h"
#include "runes/rune_enums.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/tables.h"

// Runes into dust by the conversion table, and the exchange: a bag rune comes back one rarity finer at level
// 0, with dust for the levels it had and some gold. A locked rune is neither converted nor exchanged, and a
// rune is exchanged once.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kTopRarity = 5;
constexpr std::uint32_t kDustPerLevel = 5;
constexpr std::uint32_t kExchangeGold = 500;

// Star and rarity must match exactly, and the level range includes both its ends. The first row
// that fits wins, so the order of the table matters if ranges overlap.
Ref<RuneConvertConfig> ConvertRow(Session& session, const MSG::MsgRuneDataInfo& rune) {
    for (const auto& [id, row] : Table<RuneConvertConfig>(session.Server(), "RuneConvert").config) {
        if (row->RuneStar == rune.star && row->Rare == rune.rarity && row->MinPower <= rune.lv &&
            rune.lv <= row->MaxPower) {
            return row;
        }
    }
    return nullptr;
}

void OnConvert(Session& session, const MSG::MsgRuneConvertReq& request) {
    MSG::MsgRuneConvertRes reply;
    // Sums by item over all the runes: two that yield 10 and 15 of the same item give one grant
    // and one reply entry of 25.
    OrderedMap<std::uint32_t, std::uint32_t> yield;
    for (const std::uint32_t index : request.runeIndex) {
        const Ref<MSG::MsgRuneDataInfo> rune = BagRune(session, index);
        // An index listed twice counts once, since TakeFromBag has emptied it by the second time.
        // Skipped runes are left out of the reply's indexes.
        if (!rune || rune->isLock) {
            continue;
        }
        if (const Ref<RuneConvertConfig> row = ConvertRow(session, *rune)) {
            for (int place = 0; place < row->ItemId.Count(); ++place) {
                yield[row->ItemId[place]] += row->ItemNumber[place];
            }
        }
        TakeFromBag(session, index);
        reply.runeIndex.push_back(index);
    }
    for (const auto& [itemId, number] : yield) {
        GiveItem(session, itemId, number);
        const auto item = MakeRef<MSG::MsgRuneConvertItemInfo>();
        item->itemId = itemId;
        item->itemNumber = number;
        reply.itemInfo.push_back(item);
    }
    session.Send(MSG_RUNE_CONVERT_RES, reply);
}

/// What the exchange would give, or nothing for a rune that cannot be exchanged.
Ref<MSG::MsgRuneExchangedInfo> Exchanged(Session& session, const MSG::MsgRunePosInfo& pos) {
    // A worn rune counts as none here; it has to be taken off first.
    const Ref<MSG::MsgRuneDataInfo> rune = pos.groupId == 0 ? BagRune(session, pos.slotindex) : nullptr;
    if (!rune || rune->isLock || rune->originRarity != 0) {
        return nullptr;
    }
    const auto info = MakeRef<MSG::MsgRuneExchangedInfo>();
    // The copy keeps a preview from changing the rune in the bag.
    info->changedRuneData = DeepCopy(rune);
    // Rarity 3 becomes 4, while 5 stays 5.
    info->changedRuneData->rarity = std::min(rune->rarity + 1, kTopRarity);
    // Besides recording the old rarity, this marks the rune as exchanged: a value other than 0 is
    // refused above.
    info->changedRuneData->originRarity = rune->rarity;
    info->changedRuneData->lv = 0;
    info->getGold = kExchangeGold;
    // A level 7 rune returns 7 * 5 = 35 dust; at level 0 there is no dust entry at all.
    if (rune->lv != 0) {
        const auto dust = MakeRef<MSG::MsgItemNumberInfo>();
        dust->itemId = kRuneStarDustId;
        dust->itemNumber = rune->lv * kDustPerLevel;
        info->getItemInfo.push_back(dust);
    }
    return info;
}

void OnPreview(Session& session, const MSG::MsgRuneExchangePreviewReq& request) {
    const Ref<MSG::MsgRuneExchangedInfo> info = Exchanged(session, *request.posInfo);
    if (!info) {
        return;
    }
    MSG::MsgRuneExchangePreviewRes reply;
    reply.posInfo = request.posInfo;
    reply.exchangedInfo = info;
    session.Send(MSG_RUNE_EXCHANGE_PREVIEW_RES, reply);
}

void OnExchange(Session& session, const MSG::MsgRuneExchangeReq& request) {
    // Worked out again from the bag's present state, so no preview has to come first, and a rune
    // locked since then is refused.
    const Ref<MSG::MsgRuneExchangedInfo> info = Exchanged(session, *request.posInfo);
    if (!info) {
        return;
    }
    *BagRune(session, request.posInfo->slotindex) = *info->changedRuneData;
    // The new values were written into the rune already in the bag, so it keeps its index and one
    // entry is enough for the client.
    SendBagRune(session, request.posInfo->slotindex);
    for (const Ref<MSG::MsgItemNumberInfo>& item : info->getItemInfo) {
        GiveItem(session, item->itemId, item->itemNumber);
    }
    GiveCurrency(session, eCurrencyType::eCT_Gold, info->getGold);
    MSG::MsgRuneExchangeRes reply;
    reply.posInfo = request.posInfo;
    reply.exchangedInfo = info;
    session.Send(MSG_RUNE_EXCHANGE_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_RUNE_CONVERT_REQ, OnConvert);
WM_SANDBOX_HANDLER(MSG_RUNE_EXCHANGE_PREVIEW_REQ, OnPreview);
WM_SANDBOX_HANDLER(MSG_RUNE_EXCHANGE_REQ, OnExchange);

}  // namespace
}  // namespace wm::sandbox
