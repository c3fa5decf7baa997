// A reset gives back star shards for the steps climbed, the charms worn, gold for the levels and the runes,
// for a fixed price in diamonds. The pet starts again at level 1.

#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/reset.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/wallet.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kStarShard = 42020;
constexpr std::uint32_t kShardsPerStep = 2;
constexpr std::uint32_t kGoldPerLevel = 50;
constexpr std::uint32_t kCostDiamond = 50;
constexpr std::uint32_t kSubStarsPerStar = 3;

// Fills either reply type, the preview's or the reset's, so both show the same sums. It only reads
// the pet and gives nothing; OnReset hands out what is listed here.
template <class Record>
Record Returns(const MSG::MsgPetInfo& pet, const Ref<MSG::MsgPetPosInfo>& position) {
    Record returns;
    returns.petPosInfo = position;
    returns.costDiamond = kCostDiamond;
    // Star 3 with sub star 2 is (3 - 1) * 3 + 2 = 8 steps, which give 16 shards. The star must be
    // at least 1, or the unsigned subtraction wraps; a pet at star 1, sub star 0 gets no shard
    // entry.
    const std::uint32_t steps = (pet.star - 1) * kSubStarsPerStar + pet.subStar;
    if (steps != 0) {
        const auto shards = MakeRef<MSG::MsgPetResetItemInfo>();
        shards->itemId = kStarShard;
        shards->itemNumber = steps * kShardsPerStep;
        returns.itemInfo.push_back(shards);
    }
    for (const std::uint32_t charm : pet.degreeItemId) {
        const auto item = MakeRef<MSG::MsgPetResetItemInfo>();
        item->itemId = charm;
        item->itemNumber = 1;
        returns.itemInfo.push_back(item);
    }
    returns.runeData = pet.runeData;
    // Level 1 gives nothing back, level 10 gives 9 * 50 = 450 gold.
    returns.getGold = (pet.level - 1) * kGoldPerLevel;
    return returns;
}

void OnResetInfo(Session& session, const MSG::MsgPetResetInfoReq& request) {
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    if (pet && !pet->isEgg) {
        session.Send(MSG_PET_RESETINFO_RES, Returns<MSG::MsgPetResetInfoRes>(*pet, request.petPosInfo));
    }
}

void OnReset(Session& session, const MSG::MsgPetResetReq& request) {
    const auto pet = PetInPlace(session, request.petPosInfo->container, request.petPosInfo->posIndex);
    // The diamonds are taken last, so an egg, a locked pet or an empty place costs nothing. A
    // locked pet can still be previewed, as OnResetInfo does not look at the lock.
    if (!pet || pet->isEgg || pet->isLock ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, kCostDiamond)) {
        return;
    }
    // Worked out before the pet is changed: level, stars, charms and runes are all cleared below,
    // and the reply has to show what they were.
    const auto returns = Returns<MSG::MsgPetResetRes>(*pet, request.petPosInfo);
    for (const Ref<MSG::MsgPetResetItemInfo>& item : returns.itemInfo) {
        GiveItem(session, item->itemId, item->itemNumber);
    }
    GiveCurrency(session, eCurrencyType::eCT_Gold, returns.getGold);
    pet->level = 1;
    pet->exp = 0;
    pet->star = 1;
    pet->subStar = 0;
    pet->degree = 0;
    pet->degreeItemId.clear();
    for (const Ref<MSG::MsgRuneDataInfo>& rune : pet->runeData) {
        PutInBag(session, rune);
    }
    pet->runeData.clear();
    HealPet(session.Server(), *pet);
    // Sent after the last change, so the client sees the pet as it is after the reset.
    SendPet(session, pet->petObjId);
    session.Send(MSG_PET_RESET_RES, returns);
}

WM_SANDBOX_HANDLER(MSG_PET_RESETINFO_REQ, OnResetInfo);
WM_SANDBOX_HANDLER(MSG_PET_RESET_REQ, OnReset);

}  // namespace
}  // namespace wm::sandbox
