// Intimacy: a re-roll lifts each free bonus by a share of the level's range that grows with its stat, so
// that every run climbs the same way; all six at the top open the next level. Passing intimacy swaps it
// with a pet of lower level, for diamonds.

#include <algorithm>

#include "pets/tables/pet_intimacy_config.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr int kBonuses = 6;

Ref<PetIntimacyConfig> LevelOf(Session& session, std::uint32_t level) {
    return Table<PetIntimacyConfig>(session.Server(), "PetIntimacy").GetConfig(level, false);
}

Ref<MSG::MsgPetInfo> PetAt(Session& session, const Ref<MSG::MsgPetPosInfo>& position) {
    return position ? PetInPlace(session, position->container, position->posIndex) : nullptr;
}

// The loops below index both lists up to kBonuses, so a pet with shorter lists has to be refused
// before them.
bool HasBonuses(const MSG::MsgPetInfo& pet) {
    return pet.intimacyAttrValue.Count() >= kBonuses && pet.intimacyAttrLock.Count() >= kBonuses;
}

/// The entry for that many locks; the last serves for more.
bool PayAt(Session& session, const List<std::uint32_t>& items, const List<std::uint32_t>& numbers,
           int index) {
    // Items and numbers are parallel lists; the shorter one sets the limit, and an empty one
    // refuses the payment.
    const int count = std::min(items.Count(), numbers.Count());
    if (count == 0) {
        return false;
    }
    const int at = std::min(index, count - 1);
    return TakeItem(session, items[at], numbers[at]);
}

bool PayForWash(Session& session, const PetIntimacyConfig& level, int locks) {
    const int count = std::min(level.NeedItem.Count(), level.ItemNumber.Count());
    // With no entries this is -1, and the count test in the next line keeps it from being used as
    // an index.
    const int at = std::min(locks, count - 1);
    const bool hasMaterial = count > 0 && ItemCount(session, level.NeedItem[at]) >= level.ItemNumber[at];
    if (!hasMaterial || Balance(session, eCurrencyType::eCT_Gold) < level.CostGold) {
        return false;
    }
    // The material list starts at no locks, the lock list at one lock, hence the minus one. The
    // lock items are taken first because they are the part not checked above: if they are lacking,
    // the material and gold are still untouched.
    if (locks > 0 && !PayAt(session, level.LockCostItem, level.LockItemNumber, locks - 1)) {
        return false;
    }
    return PayAt(session, level.NeedItem, level.ItemNumber, locks) &&
           TakeCurrency(session, eCurrencyType::eCT_Gold, level.CostGold);
}

void OnWash(Session& session, const MSG::MsgPetIntimacyWashReq& request) {
    const auto pet = PetAt(session, request.petPosInfo);
    const auto level = pet && HasBonuses(*pet) ? LevelOf(session, pet->intimacyLv) : nullptr;
    const int locks = pet ? static_cast<int>(std::ranges::count(pet->intimacyAttrLock.Items(), true)) : 0;
    if (!level || !PayForWash(session, *level, locks)) {
        return;
    }
    // The values are unsigned, so a maximum below the minimum would wrap round to a huge range; it
    // counts as 0 instead.
    const std::uint32_t range = level->MaxValue > level->MinValue ? level->MaxValue - level->MinValue : 0;
    for (int index = 0; index < kBonuses; ++index) {
        if (!pet->intimacyAttrLock[index]) {
            // Multiplies before dividing to keep the fraction. A range of 60 lifts the first bonus
            // by 10, the second by 20 and the sixth by all 60, which fills it in one wash.
            const std::uint32_t lift = range * static_cast<std::uint32_t>(index + 1) / kBonuses;
            // A value below the level's minimum is first raised to it, and the sum is capped. With
            // a range from 100 to 160, a second bonus at 0 becomes 100 + 20 = 120, and one at 150
            // stops at 160.
            pet->intimacyAttrValue[index] =
                std::min(std::max(pet->intimacyAttrValue[index], level->MinValue) + lift, level->MaxValue);
        }
    }
    SendPet(session, pet->petObjId);
    MSG::MsgPetIntimacyWashRes reply;
    reply.petPosInfo = request.petPosInfo;
    session.Send(MSG_PETINTIMACY_WASH_RES, reply);
}

void OnUpLv(Session& session, const MSG::MsgPetIntimacyUpLvReq& request) {
    const auto pet = PetAt(session, request.petPosInfo);
    const auto level = pet && HasBonuses(*pet) ? LevelOf(session, pet->intimacyLv) : nullptr;
    // Null at the last level, so a pet there is refused even with full bonuses.
    const auto next = level ? LevelOf(session, pet->intimacyLv + 1) : nullptr;
    if (!next ||
        !std::ranges::all_of(pet->intimacyAttrValue, [&](auto value) { return value >= level->MaxValue; })) {
        return;
    }
    pet->intimacyLv = next->IntimacyLv;
    // Each bonus starts again at the new level's minimum, and the locks are opened so that the
    // next wash reaches all six.
    for (int index = 0; index < kBonuses; ++index) {
        pet->intimacyAttrValue[index] = next->MinValue;
        pet->intimacyAttrLock[index] = false;
    }
    SendPet(session, pet->petObjId);
    ReachOpeningWeek(session, eOpenServAtyType::eOSAT_PetIntimacy, pet->intimacyLv);
    MSG::MsgPetIntimacyUpLvRes reply;
    reply.petPosInfo = request.petPosInfo;
    session.Send(MSG_PETINTIMACY_UPLV_RES, reply);
}

void OnLock(Session& session, const MSG::MsgPetIntimacyLockAttrReq& request) {
    const auto pet = PetAt(session, request.petPosInfo);
    // The request counts stats from 1, the lists from 0; a 0 turns into -1 and is refused below.
    const int index = static_cast<int>(request.attrType) - 1;
    if (!pet || !HasBonuses(*pet) || index < 0 || index >= kBonuses) {
        return;
    }
    pet->intimacyAttrLock[index] = request.isLock;
    SendPet(session, pet->petObjId);
    MSG::MsgPetIntimacyLockAttrRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.attrType = request.attrType;
    reply.isLock = request.isLock;
    session.Send(MSG_PETINTIMACY_LOCKATTR_RES, reply);
}

void OnPassIntimacy(Session& session, const MSG::MsgPetIntimacyConvertReq& request) {
    const auto source = PetAt(session, request.srcPosInfo);
    const auto target = PetAt(session, request.targetPosInfo);
    const auto level = source ? LevelOf(session, source->intimacyLv) : nullptr;
    // The target must be strictly lower, which also refuses the same pet given at both positions.
    // The price is that of the source's level, and it is taken last.
    if (!level || !target || target->intimacyLv >= source->intimacyLv ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, level->ConvertCostDiamond)) {
        return;
    }
    // Level, values and locks move together, because OnWash and OnUpLv measure the values against
    // the range of the pet's level.
    std::swap(source->intimacyLv, target->intimacyLv);
    std::swap(source->intimacyAttrValue, target->intimacyAttrValue);
    std::swap(source->intimacyAttrLock, target->intimacyAttrLock);
    SendPet(session, source->petObjId);
    SendPet(session, target->petObjId);
    MSG::MsgPetIntimacyConvertRes reply;
    reply.srcPosInfo = request.srcPosInfo;
    reply.targetPosInfo = request.targetPosInfo;
    session.Send(MSG_PET_INTIMACYCONVERT_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PETINTIMACY_WASH_REQ, OnWash);
WM_SANDBOX_HANDLER(MSG_PETINTIMACY_UPLV_REQ, OnUpLv);
WM_SANDBOX_HANDLER(MSG_PETINTIMACY_LOCKATTR_REQ, OnLock);
WM_SANDBOX_HANDLER(MSG_PET_INTIMACYCONVERT_REQ, OnPassIntimacy);

}  // namespace
}  // namespace wm::sandbox
