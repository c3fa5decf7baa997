/*
 * Previews what a growing number of items would do to a pet and says when its limit is reached.
 * CheckBase must come first for experience and level items, because it fetches the level cap that
 * the later steps use. CanPressNext then builds the preview on a copy, and CheckFinal judges that
 * copy.
 */
#include "pets/items/item_pressers.h"

#include <algorithm>

#include "config/item_config.h"
#include "core/edition.h"
#include "engine/base/checked.h"
#include "pets/rules/pet_owner.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/reflection.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

bool ExpItemPresser::CheckBase(const Ref<MSG::MsgPetInfo>& pet) {
    if (Edition::IsVest()) {
        return false;
    }
    // Kept for CanPressNext and CheckFinal; an empty cap refuses the pet here and fails CheckFinal
    // as well.
    levelCap = PetOwner::PetLevelCap();
    return pet && levelCap && pet->level < *levelCap;
}

bool ExpItemPresser::CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                                  const Ref<MSG::MsgPetInfo>& pet) {
    const std::uint32_t each = Truncate<std::uint32_t>(item->Param1);
    // A fresh copy of the pet as it is now for every step, since cells serve other pets and pages too.
    clonePetInfo = DeepCopy(pet);
    if (item->ItemType == eItemType::eIT_Exp) {
        // The count is the total so far, not the increase since the last step: 3 items of 100 each
        // add 300 to the fresh copy.
        clonePetInfo =
            PetMath::AddExp(clonePetInfo, Truncate(static_cast<float>(count) * static_cast<float>(each)));
        return true;
    }
    if (item->ItemType == eItemType::eIT_AddPetLv && levelCap) {
        // Stops at the cap: level 48 with 5 items of one level each and a cap of 50 previews 50,
        // not 53.
        clonePetInfo->level = std::min(pet->level + count * each, *levelCap);
        return true;
    }
    return false;
}

bool ExpItemPresser::CheckFinal() {
    // Reaching the cap already ends the counting, with the hint; the preview stays available.
    if (clonePetInfo && levelCap && clonePetInfo->level < *levelCap) {
        return true;
    }
    HintsUI::Instance().ShowByMsgId("ExpItemPresser_0");
    return false;
}

bool FriendshipItemPresser::CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                                         const Ref<MSG::MsgPetInfo>& pet) {
    if (item->ItemType != eItemType::eIT_ChangeFriendship) {
        return false;
    }
    clonePetInfo = DeepCopy(pet);
    // Widened to 64 bits so that the product cannot wrap, and capped before it is narrowed again:
    // 250 plus 3 items of 10 makes 280 and is stored as 255.
    const std::uint64_t raised =
        std::uint64_t{pet->friendShip} + std::uint64_t{count} * Truncate<std::uint32_t>(item->Param1);
    clonePetInfo->friendShip = static_cast<std::uint32_t>(std::min<std::uint64_t>(raised, kMaxFriendship));
    return true;
}

bool FriendshipItemPresser::CheckFinal() {
    if (clonePetInfo && clonePetInfo->friendShip < kMaxFriendship) {
        return true;
    }
    HintsUI::Instance().ShowByMsgId("FriendshipItemPresser_0");
    return false;
}

}  // namespace wm
