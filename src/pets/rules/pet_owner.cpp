/*
 * Answers the pet rules by asking the player, currency, item and function managers afresh on each
 * call. No answer is kept here, so one holds only until the player's state changes. The cost
 * checks read two parallel lists, item ids and amounts, joined by index.
 */
#include "pets/rules/pet_owner.h"

#include "config/item_config.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "pets/tables/character_config.h"
#include "quests/functions/function_token_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {

std::optional<std::uint32_t> PetOwner::PetLevelCap() {
    const int level = PlayerMgr::Instance().GetLevel();
    // Below level 1 the table is not asked. A level without a row gives no cap either, so callers
    // must handle the empty result.
    const Ref<CharacterConfig> row = level >= 1 ? CharacterConfigMgr::Instance().GetConfig(level) : nullptr;
    return row ? std::optional(row->SpriteMaxLv) : std::nullopt;
}

bool PetOwner::HasGold(std::uint32_t amount) {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) >= amount;
}

bool PetOwner::HasItem(std::uint32_t itemId) {
    return ItemMgr::Instance().IsContain(itemId);
}

bool PetOwner::HasExpItem() {
    return ItemMgr::Instance().IsContainItemType(eItemType::eIT_Exp);
}

bool PetOwner::HasCost(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers, int index) {
    // Both lists are checked before either is read: ids {5, 6} with numbers {2} can pay index 0 at
    // best and refuse index 1.
    if (!itemIds.HasIndex(index) || !numbers.HasIndex(index)) {
        Log::Error("A cost list of the pet tables has no entry {0}", index);
        return false;
    }
    // Item id 0 means no cost, whatever number stands beside it.
    return itemIds[index] == 0 || ItemMgr::Instance().GetItemNumber(itemIds[index]) >= numbers[index];
}

bool PetOwner::HasAllCosts(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers) {
    // The id list sets the length: an empty one gives true, and surplus numbers are ignored.
    for (int index = 0; index < itemIds.Count(); ++index) {
        if (!HasCost(itemIds, numbers, index)) {
            return false;
        }
    }
    return true;
}

bool PetOwner::IsReinforceOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetReinforce);
}

bool PetOwner::IsEvolutionOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetEvolution);
}

bool PetOwner::IsIntimacyOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Intimacy);
}

bool PetOwner::IsTrainOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Train);
}

}  // namespace wm
