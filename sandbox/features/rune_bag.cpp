/*
 * Holds a role's unequipped runes in a saved bag and moves them between it and the pets. A rune is
 * in one place at a time, and its `groupId` says which: 0 for the bag, otherwise the pet that
 * wears it. The handlers find a rune, change it or move it through PutInBag and TakeFromBag, and
 * send the changed bag entry or pet. MakeRune builds a rune without storing it, so its caller has
 * to place it.
 */
#include "sandbox/features/runes.h"

#include "pets/pet_enums.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_config.h"
#include "runes/rune_enums.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/tables.h"

// The bag, equipping and taking off, locks and discard marks. A new role starts with a few runes and the dust
// to grow them; "addrune TYPE SLOT STAR RARITY" gives another.
namespace wm::sandbox {
namespace {

using Bag = OrderedMap<std::uint32_t, Ref<MSG::MsgRuneDataInfo>>;

// `bag` maps a bag index, counted from 1, to its rune. `lastId` is saved too, so that ids go on
// counting after a reload and stay unique within the role.
struct Runes {
    static constexpr char kSection[] = "runes";
    Bag bag;
    std::uint32_t lastId = 0;
};
WM_SANDBOX_SAVED(Runes, bag, lastId);

Runes& RunesOf(Session& session) {
    return RoleOf(session).Section<Runes>();
}

struct StartingRune {
    std::uint32_t type;
    std::uint32_t slot;
    std::uint32_t star;
    std::uint32_t rarity;
};

// Two Fang runes make a set; the others are one of a kind.
constexpr StartingRune kStartingRunes[] = {
    {2, 1, 3, 2}, {2, 2, 2, 1}, {1, 3, 3, 3}, {3, 4, 2, 2}, {4, 5, 4, 4}, {6, 6, 1, 1}, {5, 2, 2, 1},
};
constexpr std::uint32_t kStartingDust = 600;
constexpr std::uint32_t kStartingStarShards = 3;
constexpr std::uint32_t kStartingCometChips = 1;

constexpr std::uint32_t kLockAction = 1;
constexpr std::uint32_t kDiscardAction = 2;

// Sends only the entries named, not the whole bag. The callers here pass indexes that the bag
// holds.
void SendRunes(Session& session, const List<std::uint32_t>& indexes) {
    MSG::MsgRuneBagSync sync;
    for (const std::uint32_t index : indexes) {
        const auto entry = MakeRef<MSG::MsgRuneBagData>();
        entry->index = index;
        entry->runeData = RunesOf(session).bag.Get(index);
        sync.bagRuneData.push_back(entry);
    }
    session.Send(MSG_RUNE_BAG_SYNC, sync);
}

void SendWholeBag(Session& session) {
    SendRunes(session, RunesOf(session).bag.Keys());
}

void GiveStartingRunes(Session& session) {
    for (const StartingRune& rune : kStartingRunes) {
        PutInBag(session, MakeRune(session, rune.type, rune.slot, rune.star, rune.rarity));
    }
    GiveItem(session, kRuneStarDustId, kStartingDust);
    GiveItem(session, kRuneStarPieceId, kStartingStarShards);
    GiveItem(session, kRuneCometShardId, kStartingCometChips);
}

/// The pet's rune in that slot takes its place in the bag.
void OnEquip(Session& session, const MSG::MsgRuneEquipReq& request) {
    const Ref<MSG::MsgRuneDataInfo> rune = BagRune(session, request.bagIndex);
    if (!rune || !HasPet(session, request.petId)) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetOf(session, request.petId);
    if (pet->isEgg) {
        return;
    }
    // Taking the new rune out first frees a place, so the worn one fits even into a full bag. It
    // goes to the lowest free index, which need not be the one just freed: with 1, 2 and 4 in use,
    // equipping 4 puts the old rune at 3.
    TakeFromBag(session, request.bagIndex);
    const int worn = pet->runeData.FindIndex([&](const auto& other) { return other->pos == rune->pos; });
    if (worn >= 0) {
        const Ref<MSG::MsgRuneDataInfo> old = pet->runeData.RemoveAt(worn);
        old->groupId = 0;
        PutInBag(session, old);
    }
    rune->groupId = pet->petObjId;
    pet->runeData.push_back(rune);
    SendPet(session, pet->petObjId);
    MSG::MsgRuneEquipRes reply;
    reply.bagIndex = request.bagIndex;
    reply.petId = request.petId;
    session.Send(MSG_RUNE_EQUIP_RES, reply);
}

void OnTakeOff(Session& session, const MSG::MsgRuneTakeOffReq& request) {
    const MSG::MsgRunePosInfo& pos = *request.posInfo;
    // Room in the bag is checked before the rune leaves the pet, because PutInBag refuses a full
    // bag and the rune would then be held by neither.
    if (pos.groupId == 0 || !HasPet(session, pos.groupId) ||
        RunesOf(session).bag.Count() >= static_cast<int>(kRuneBagCapacity)) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetOf(session, pos.groupId);
    // For a worn rune the request counts slots from 0, while `pos` counts from 1: slot index 2 is
    // the rune with `pos` 3.
    const int worn =
        pet->runeData.FindIndex([&](const auto& rune) { return rune->pos == pos.slotindex + 1; });
    if (worn < 0) {
        return;
    }
    const Ref<MSG::MsgRuneDataInfo> rune = pet->runeData.RemoveAt(worn);
    rune->groupId = 0;
    PutInBag(session, rune);
    SendPet(session, pet->petObjId);
    MSG::MsgRuneTakeOffRes reply;
    reply.posInfo = request.posInfo;
    session.Send(MSG_RUNE_TAKEOFF_RES, reply);
}

/// A locked rune is never marked for discarding.
void OnLock(Session& session, const MSG::MsgRuneLockReq& request) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneAt(session, *request.posInfo);
    if (rune && request.action == kLockAction) {
        rune->isLock = !rune->isLock;
        // Locking clears the discard mark. Unlocking does not set one, so a rune unlocked again
        // starts without it.
        rune->isDiscard = rune->isDiscard && !rune->isLock;
    } else if (rune && request.action == kDiscardAction && !rune->isLock) {
        rune->isDiscard = !rune->isDiscard;
    }
    // The rune is sent even when a locked one refused the mark, so the client gets its true state.
    // The reply below goes out also when no rune was found.
    if (rune) {
        SendRuneAt(session, *request.posInfo);
    }
    MSG::MsgRuneLockRes reply;
    reply.posInfo = request.posInfo;
    reply.action = request.action;
    session.Send(MSG_RUNE_LOCK_RES, reply);
}

// Only the type has no default here: "addrune 2 3" makes a rune of type 2 in slot 3 with star 1
// and rarity 1.
void AddRuneCommand(Session& session, const GmArguments& arguments) {
    PutInBag(session, MakeRune(session, arguments.Number(0), arguments.NumberOr(1, 1),
                               arguments.NumberOr(2, 1), arguments.NumberOr(3, 1)));
}

}  // namespace

Ref<MSG::MsgRuneDataInfo> BagRune(Session& session, std::uint32_t bagIndex) {
    return RunesOf(session).bag.Get(bagIndex);
}

// On false nothing has changed or been sent, and the rune is still the caller's to place.
bool PutInBag(Session& session, const Ref<MSG::MsgRuneDataInfo>& rune) {
    Bag& bag = RunesOf(session).bag;
    if (bag.Count() >= static_cast<int>(kRuneBagCapacity)) {
        return false;
    }
    // Gaps are filled first: with 1, 2 and 4 in use the rune gets 3. An index is therefore reused
    // after a removal and does not identify a rune for long; `runeId` does.
    std::uint32_t index = 1;
    while (bag.Contains(index)) {
        ++index;
    }
    rune->groupId = 0;
    bag.Set(index, rune);
    SendRunes(session, {index});
    return true;
}

void TakeFromBag(Session& session, std::uint32_t bagIndex) {
    // The client is told only when something was removed, so an index that is not in the bag has
    // no effect.
    if (RunesOf(session).bag.Remove(bagIndex)) {
        MSG::MsgRuneDeleteSync sync;
        sync.index = bagIndex;
        session.Send(MSG_RUNE_DELETE_SYNC, sync);
    }
}

void SendBagRune(Session& session, std::uint32_t bagIndex) {
    if (RunesOf(session).bag.Contains(bagIndex)) {
        SendRunes(session, {bagIndex});
    }
}

// `slotindex` has two meanings: with `groupId` 0 it is the bag index as it stands, otherwise the
// pet's slot counted from 0. Null means that there is no such pet or that nothing is worn there.
Ref<MSG::MsgRuneDataInfo> RuneAt(Session& session, const MSG::MsgRunePosInfo& pos) {
    if (pos.groupId == 0) {
        return BagRune(session, pos.slotindex);
    }
    if (!HasPet(session, pos.groupId)) {
        return nullptr;
    }
    for (const Ref<MSG::MsgRuneDataInfo>& rune : PetOf(session, pos.groupId)->runeData) {
        if (rune->pos == pos.slotindex + 1) {
            return rune;
        }
    }
    return nullptr;
}

// A worn rune travels with its pet's data, so the whole pet is sent; a bag rune goes alone.
void SendRuneAt(Session& session, const MSG::MsgRunePosInfo& pos) {
    if (pos.groupId == 0) {
        SendBagRune(session, pos.slotindex);
    } else if (HasPet(session, pos.groupId)) {
        SendPet(session, pos.groupId);
    }
}

Ref<MSG::MsgRuneDataInfo> MakeRune(Session& session, std::uint32_t type, std::uint32_t slot,
                                   std::uint32_t star, std::uint32_t rarity) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeId = Format("rune{0}", ++RunesOf(session).lastId);
    rune->runeType = type;
    rune->pos = slot;
    rune->star = star;
    rune->rarity = rarity;
    rune->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
    // Odd slots grow a flat stat, even ones a share.
    rune->mainStats->statsType = slot % 2 == 1 ? type : type + 100;
    const auto& table = Table<RunePrimaryStatsConfig, eRuneStatsType>(session.Server(), "RunePrimaryStats");
    const Ref<RunePrimaryStatsConfig> row =
        table.GetConfig(static_cast<eRuneStatsType>(rune->mainStats->statsType), false);
    const RunePrimaryStarConfigInfo* start = row ? row->GetStarInfo(star) : nullptr;
    // A stat or star without a row in the table starts at 1.
    rune->mainStats->statsValue = start ? start->initValue : 1;
    // A finer rune starts with more sub stats.
    for (std::uint32_t sub = 1; sub < rarity && sub <= kMaxRuneSubStats; ++sub) {
        const auto stats = MakeRef<MSG::MsgRuneStatsInfo>();
        // Counts on from the rune's own type and wraps back to 1 after kRuneSlotCount, so the
        // first sub stat is the type after the rune's own.
        stats->statsType = (type + sub - 1) % kRuneSlotCount + 1;
        stats->statsValue = static_cast<float>(3 * star + sub);
        rune->subStats.push_back(stats);
    }
    return rune;
}

WM_SANDBOX_HOOK(RoleCreated, GiveStartingRunes);
WM_SANDBOX_HOOK(BeforeEnterWorld, SendWholeBag);
WM_SANDBOX_HANDLER(MSG_RUNE_EQUIP_REQ, OnEquip);
WM_SANDBOX_HANDLER(MSG_RUNE_TAKEOFF_REQ, OnTakeOff);
WM_SANDBOX_HANDLER(MSG_RUNE_LOCK_REQ, OnLock);
WM_SANDBOX_GM(addrune, AddRuneCommand);

}  // namespace wm::sandbox
