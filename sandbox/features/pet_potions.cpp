// Potions, cures and friendship items used on a pet outside battle, by the simplest rules: hit points by
// number or share (`Param1`), a cure of the status in `Param2` (potions) or `Param1` (cures, 0 or less for
// any), and friendship by `Param1` up to 255.

#include <algorithm>

#include "engine/base/checked.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"

namespace wm::sandbox {
namespace {

constexpr float kPercent = 100;
constexpr std::uint32_t kMaxFriendship = 255;
constexpr int kCureWithHp = -1;

using Pet = Ref<MSG::MsgPetInfo>;

// The request's `param1` is the container and `param2` the slot. An empty place and an egg both
// give null, so the users below refuse them with one test.
Pet TargetOf(Session& session, const MSG::MsgUseItemReq& request) {
    const Pet pet = PetInPlace(session, request.param1, request.param2);
    return pet && !pet->isEgg ? pet : nullptr;
}

std::uint32_t FullHp(Session& session, const MSG::MsgPetInfo& pet) {
    return PetStat(session.Server(), pet, ePetValueType::ePVT_Hp);
}

void Restore(Session& session, MSG::MsgPetInfo& pet, std::uint32_t amount) {
    // The sum is capped at full hit points: 100 of 120 plus 50 gives 120, not 150.
    pet.hp = std::min(FullHp(session, pet), pet.hp + amount);
}

std::uint32_t ShareOf(Session& session, const MSG::MsgPetInfo& pet, float percent) {
    // The fraction is dropped, so a small share can come to 0: 25 percent of 45 is 11.25 and gives
    // 11, while 10 percent of 9 gives 0.
    return Truncate<std::uint32_t>(static_cast<float>(FullHp(session, pet)) * percent / kPercent);
}

bool Finish(Session& session, const Pet& pet) {
    SendPet(session, pet->petObjId);
    return true;
}

bool UsePotion(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
               MSG::MsgItemUseResult&) {
    const Pet pet = TargetOf(session, request);
    // Fainted pets are left to `Revive`, which takes only those at 0.
    if (!pet || pet->hp == 0) {
        return false;
    }
    const bool isShare =
        item.ItemType == eItemType::eIT_HpPercent || item.ItemType == eItemType::eIT_HpPercentHeal;
    Restore(session, *pet,
            isShare ? ShareOf(session, *pet, item.Param1) : Truncate<std::uint32_t>(item.Param1));
    // From 1 up, `Param2` works as a switch: whatever status the pet has is cleared.
    if (Truncate<int>(item.Param2) >= 1) {
        pet->status = 0;
    }
    return Finish(session, pet);
}

bool Revive(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
            MSG::MsgItemUseResult&) {
    const Pet pet = TargetOf(session, request);
    if (!pet || pet->hp != 0) {
        return false;
    }
    // At least 1 hit point, since a share that drops to 0 would leave the pet fainted though the
    // item was used.
    Restore(session, *pet, std::max(1U, ShareOf(session, *pet, item.Param1)));
    return Finish(session, pet);
}

bool Cure(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
          MSG::MsgItemUseResult&) {
    const Pet pet = TargetOf(session, request);
    if (!pet || pet->status == 0) {
        return false;
    }
    pet->status = 0;
    // Reached only by a pet that had a status; one that is merely hurt was refused above.
    if (Truncate<int>(item.Param1) == kCureWithHp) {
        pet->hp = FullHp(session, *pet);
    }
    return Finish(session, pet);
}

bool Befriend(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
              MSG::MsgItemUseResult&) {
    const Pet pet = TargetOf(session, request);
    if (!pet || pet->friendShip >= kMaxFriendship) {
        return false;
    }
    // A count of 0 in the request still counts as one item. With `Param1` 5 and three items, 15
    // are gained, and a pet at 250 stops at 255.
    const auto gained = Truncate<std::uint32_t>(item.Param1) * std::max(1U, request.itemNumber);
    pet->friendShip = std::min(kMaxFriendship, pet->friendShip + gained);
    return Finish(session, pet);
}

}  // namespace

WM_SANDBOX_ITEM_USE(eIT_HpValue, UsePotion);
WM_SANDBOX_ITEM_USE(eIT_HpPercent, UsePotion);
WM_SANDBOX_ITEM_USE(eIT_HpValueHeal, UsePotion);
WM_SANDBOX_ITEM_USE(eIT_HpPercentHeal, UsePotion);
WM_SANDBOX_ITEM_USE(eIT_DyingHpPercent, Revive);
WM_SANDBOX_ITEM_USE(eIT_Heal, Cure);
WM_SANDBOX_ITEM_USE(eIT_ChangeFriendship, Befriend);

}  // namespace wm::sandbox
