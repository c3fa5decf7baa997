#include "pets/rules/pet_owner.h"

#include "config/item_config.h"
#include "engine/base/pending.h"
#include "pets/tables/character_config.h"

namespace wm {

namespace {

std::uint32_t PlayerLevel() {
    Pending("PlayerMgr.GetLevel");
    return 0;
}

std::uint64_t Gold() {
    Pending("CurrencyMgr.GetCurrencyNumber");
    return 0;
}

std::uint32_t ItemNumber(std::uint32_t /*itemId*/) {
    Pending("ItemMgr.GetItemNumber");
    return 0;
}

List<std::uint32_t> ItemIdsInBag() {
    Pending("ItemMgr.GetAllItemInfo");
    return {};
}

}  // namespace

std::optional<std::uint32_t> PetOwner::PetLevelCap() {
    const std::uint32_t level = PlayerLevel();
    const Ref<CharacterConfig> row = level >= 1 ? CharacterConfigMgr::Instance().GetConfig(level) : nullptr;
    return row ? std::optional(row->SpriteMaxLv) : std::nullopt;
}

bool PetOwner::HasGold(std::uint32_t amount) {
    return Gold() >= amount;
}

bool PetOwner::HasItem(std::uint32_t itemId) {
    return ItemNumber(itemId) > 0;
}

bool PetOwner::HasExpItem() {
    return ItemIdsInBag().Any([](std::uint32_t itemId) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        return item && item->ItemType == eItemType::eIT_Exp;
    });
}

bool PetOwner::HasCost(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers, int index) {
    if (!itemIds.HasIndex(index) || !numbers.HasIndex(index)) {
        Log::Error("A cost list of the pet tables has no entry {0}", index);
        return false;
    }
    return itemIds[index] == 0 || ItemNumber(itemIds[index]) >= numbers[index];
}

bool PetOwner::HasAllCosts(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers) {
    for (int index = 0; index < itemIds.Count(); ++index) {
        if (!HasCost(itemIds, numbers, index)) {
            return false;
        }
    }
    return true;
}

bool PetOwner::IsReinforceOpen() {
    // `eFTT_PetReinforce`
    Pending("FunctionTokenMgr.IsOpenSysFunc");
    return false;
}

bool PetOwner::IsEvolutionOpen() {
    // `eFTT_PetEvolution`
    Pending("FunctionTokenMgr.IsOpenSysFunc");
    return false;
}

bool PetOwner::IsIntimacyOpen() {
    // `eFTT_Intimacy`
    Pending("FunctionTokenMgr.IsOpenSysFunc");
    return false;
}

bool PetOwner::IsTrainOpen() {
    // `eFTT_Train`
    Pending("FunctionTokenMgr.IsOpenSysFunc");
    return false;
}

}  // namespace wm
