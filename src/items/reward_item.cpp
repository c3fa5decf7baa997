/*
 * Builds reward lists from paired ids and counts, and answers two questions about a single reward:
 * whether it is worth showing and how high its quality is. Both answers switch on rwdType, which
 * decides how id and number are to be read. The quality comes from the item, pet or bike table,
 * from a constant, or from the AmountKind table for plain amounts.
 */
#include "items/reward_item.h"

#include "config/item_config.h"
#include "engine/base/log.h"
#include "items/rewards/amount_kind.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kPlainRank = 1;
constexpr std::uint32_t kUsualRank = 2;
constexpr std::uint32_t kGiftBagRank = 4;

template <class Table>
std::uint32_t RankIn(std::uint32_t id) {
    // An id without a row gets rank 2, so a missing table entry still yields a quality.
    const auto row = Table::Instance().GetConfig(id);
    return row ? static_cast<std::uint32_t>(row->Rank) : kUsualRank;
}

std::uint32_t PetItemRank(std::uint32_t id) {
    const Ref<PetItemConfig> petItem = PetItemConfigMgr::Instance().GetConfig(id);
    if (!petItem) {
        return kUsualRank;
    }
    // An egg counts as rank 1 without a look at its pet; for the rest, PetId leads to the pet
    // table, with 2 again if no row is found.
    return petItem->IsEgg ? kPlainRank : RankIn<PetConfigMgr>(petItem->PetId);
}

}  // namespace

using enum eRewardItemType;

RewardList RewardItem::CreateItemRewardList(const List<std::uint32_t>& itemIds,
                                            const List<std::uint32_t>& numbers) {
    // Only logged: the loop below still pairs what it can, so three ids with two counts give two
    // rewards at most. Surplus counts go unreported.
    if (numbers.Count() < itemIds.Count()) {
        Log::Error("A reward lists {0} items but only {1} counts", itemIds.Count(), numbers.Count());
    }
    RewardList rewards;
    for (int place = 0; itemIds.HasIndex(place) && numbers.HasIndex(place); ++place) {
        // A skipped pair leaves no gap, so places in the result need not match the input: ids 5,
        // 0, 7 with counts 1, 1, 3 give two rewards, and item 7 moves from place 2 to place 1.
        if (itemIds[place] != 0 && numbers[place] != 0) {
            rewards.push_back(MakeRef<RewardItem>(eRTT_Item, itemIds[place], numbers[place]));
        }
    }
    return rewards;
}

RewardList RewardItem::CreateItemRewardList(const List<int>& itemIds, const List<int>& numbers) {
    using Unsigned = List<std::uint32_t>;
    return CreateItemRewardList(Unsigned(itemIds.begin(), itemIds.end()),
                                Unsigned(numbers.begin(), numbers.end()));
}

RewardList RewardItem::PairItemRewards(const List<std::uint32_t>& itemIds,
                                       const List<std::uint32_t>& numbers) {
    RewardList rewards;
    for (int place = 0; itemIds.HasIndex(place) && numbers.HasIndex(place); ++place) {
        // Nothing is dropped, so a place in the result is the same place in both inputs.
        rewards.push_back(MakeRef<RewardItem>(eRTT_Item, itemIds[place], numbers[place]));
    }
    return rewards;
}

bool RewardItem::IsValid() const {
    switch (rwdType) {
        case eRTT_Unknown:
            return false;
        case eRTT_Gold:
        case eRTT_Diamond:
        case eRTT_Exp:
        case eRTT_Power:
        case eRTT_WarTokenExp:
            return id == 0 && number != 0;
        case eRTT_Item:
            return id != 0 && number != 0;
        case eRTT_Egg:
        case eRTT_Pet:
        case eRTT_PetItem:
        case eRTT_Bike:
        case eRTT_GiftBag:
            // The count is not looked at for these kinds: an id is enough, even with a number of
            // 0.
            return id != 0;
        case eRTT_PetExp:
            return number != 0;
        default:
            // Kinds not listed, such as runes and most points, pass whatever their numbers are.
            return true;
    }
}

std::uint32_t RewardItem::GetRank() const {
    switch (rwdType) {
        case eRTT_Item:
            return RankIn<ItemConfigMgr>(id);
        case eRTT_Pet:
            return RankIn<PetConfigMgr>(id);
        case eRTT_PetItem:
            return PetItemRank(id);
        case eRTT_Bike:
            return RankIn<BikeConfigMgr>(id);
        case eRTT_GiftBag:
            return kGiftBagRank;
        case eRTT_Rune:
        case eRTT_RuneId:
            return kUsualRank;
        default:
            // Kinds with a row give its rank, such as 4 for diamonds; eggs and unknown kinds have
            // none and get 1.
            const AmountKind* amount = AmountKind::Of(rwdType);
            return amount ? amount->rank : kPlainRank;
    }
}

}  // namespace wm
