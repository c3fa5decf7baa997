/*
 * Loads the rows of the two reward tables and builds from them what the event's other code looks
 * up: tasks and offers grouped by day and chest with the highest price in points. OnLoaded runs
 * over the finished table, so the lookups depend on it having run. The groups hold references to
 * the table's own rows.
 */
#include "activities/events/open_serv/open_serv_config.h"

#include "pets/rules/pet_number_tool.h"

namespace wm {
namespace {

using enum eOpenServAtyType;

// The pet-number kinds follow the pet-number types in order, from the level on.
constexpr int kFirstPetNumberKind = static_cast<int>(eOSAT_PetLv) - 1;

}  // namespace

WM_CONFIG_TABLE(OpenServAtyRewardConfigMgr);
WM_CONFIG_TABLE(OpenServPointRewardConfigMgr);

void OpenServAtyRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Day, AtyType, Param1, Param2, GetPoint);
    WM_READ_LANG_COLUMNS(Desc);
    WM_READ_COLUMNS(TabCategory);
    rwdCfgMgr.Load(*this);
}

RewardList OpenServAtyRewardConfig::GetRewardItemList() const {
    RewardList rewards = rwdCfgMgr.GetRewardItemList();
    // A row with GetPoint 0 gets no points entry; one with 10 ends its list with an entry of id 0
    // and count 10.
    if (GetPoint != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_SevenDayActivityPoint, 0, GetPoint));
    }
    return rewards;
}

bool OpenServAtyRewardConfig::IsPetNumberType() const {
    return AtyType >= eOSAT_PetLv && AtyType <= eOSAT_PetTrain;
}

// Valid only when IsPetNumberType holds. eOSAT_PetLv, 60, less 59 gives kind 1, and
// eOSAT_PetTrain, 63, gives kind 4.
ePetNumberType OpenServAtyRewardConfig::GetPetNumberType() const {
    return static_cast<ePetNumberType>(static_cast<int>(AtyType) - kFirstPetNumberKind);
}

bool OpenServAtyRewardConfig::IsShop() const {
    return AtyType == eOSAT_BuyItemByDiamond || AtyType == eOSAT_BuyItemByRMB;
}

OpenServAtyRewardList OpenServAtyRewardConfigMgr::GetListByDayIndex(std::uint32_t day) const {
    const OpenServAtyRewardList* rows = dayRewardDict.Find(day);
    return rows ? *rows : OpenServAtyRewardList();
}

OrderedMap<std::uint32_t, OpenServAtyRewardList> OpenServAtyRewardConfigMgr::GetDictByDayIndex(
    std::uint32_t day) const {
    OrderedMap<std::uint32_t, OpenServAtyRewardList> categories;
    for (const Ref<OpenServAtyRewardConfig>& row : GetListByDayIndex(day)) {
        // The first row of a category creates its list, so no category is empty: rows of 11, 12
        // and 11 give two lists, the first with two rows.
        categories[row->TabCategory].push_back(row);
    }
    return categories;
}

void OpenServAtyRewardConfigMgr::OnLoaded() {
    // Without the clear, a second load would list each row twice.
    dayRewardDict.clear();
    for (const auto& [id, row] : config) {
        dayRewardDict[row->Day].push_back(row);
    }
}

void OpenServPointRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NeedPoint);
    rwdCfgMgr.Load(*this);
}

void OpenServPointRewardConfigMgr::OnLoaded() {
    maxRewardConfig = nullptr;
    for (const auto& [id, row] : config) {
        // The strict comparison keeps the earlier row on a tie. An empty table leaves the result
        // null.
        if (!maxRewardConfig || row->NeedPoint > maxRewardConfig->NeedPoint) {
            maxRewardConfig = row;
        }
    }
}

}  // namespace wm
