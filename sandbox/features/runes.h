#pragma once

#include "protocol/pets/rune_bag.pb.h"
#include "sandbox/server/session.h"

// The role's rune bag. A rune on a pet leaves the bag and travels in the pet's record.
namespace wm::sandbox {

/// Empty for an index the bag does not hold.
Ref<MSG::MsgRuneDataInfo> BagRune(Session& session, std::uint32_t bagIndex);

/// Puts it at the first free index and tells the client; false when the bag is full.
bool PutInBag(Session& session, const Ref<MSG::MsgRuneDataInfo>& rune);

/// Takes it out of the bag and tells the client.
void TakeFromBag(Session& session, std::uint32_t bagIndex);

/// Tells the client the rune at that index again.
void SendBagRune(Session& session, std::uint32_t bagIndex);

/// The rune at an address: the bag's (group 0) or a pet's (its id, slot less one). Empty when there is none.
Ref<MSG::MsgRuneDataInfo> RuneAt(Session& session, const MSG::MsgRunePosInfo& pos);

/// Tells the client of the rune at the address after a change.
void SendRuneAt(Session& session, const MSG::MsgRunePosInfo& pos);

/// A new rune of that kind at level 0, its main stat as the tables start it.
Ref<MSG::MsgRuneDataInfo> MakeRune(Session& session, std::uint32_t type, std::uint32_t slot,
                                   std::uint32_t star, std::uint32_t rarity);

}  // namespace wm::sandbox
