/*
 * Checks the draw manager's tables without a window or server. Prizes built in memory are sorted
 * into preview tabs by rarity, and machine types are mapped to rows of the category table.
 */
#include <cmath>
#include "pets/acquisition/lottery/lottery_egg_category_config.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"

#include "protocol/activity/activity.pb.h"
#include "support/game/tables.h"

namespace wm {
namespace {

Ref<MSG::MsgActivityRewardItem> Prize(float rarity, std::uint32_t group = 0) {
    auto prize = MakeRef<MSG::MsgActivityRewardItem>();
    prize->atyRwdType = group;
    prize->condition1 = rarity;
    return prize;
}

TEST(EggMachinePreview, APrizeGoesToTheTabOfItsWholeRarityAndEmptyTabsAreLeftOut) {
    test::LoadSampleTables({"Message"});
    // Of the eight prizes three remain: 5 in one tab, 2.5 and 2 in the other, with the higher
    // rarity first. Rarities 0, 5.5, 6 and NaN fall outside the tabs, and the 4 is left out
    // because its group is 1.
    const RewardPreviewTabs tabs = LotteryEggMgr::MakePreviewTabs(
        eActivityType::eATYT_TMLotteryEgg, {Prize(5), Prize(2.5F), Prize(2), Prize(0), Prize(5.5F), Prize(6),
                                            Prize(std::nanf("")), Prize(4, 1)});
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs[0]->tabName, "Secret");
    EXPECT_EQ(tabs[0]->rewardItems.Count(), 1) << "5.5 is past the five";
    EXPECT_EQ(tabs[1]->tabName, "Rare");
    EXPECT_EQ(tabs[1]->rewardItems.Count(), 2) << "2.5 counts as 2";
    EXPECT_EQ(tabs[1]->titleName, "Skill eggs");
    EXPECT_TRUE(LotteryEggMgr::MakePreviewTabs(eActivityType::eATYT_PetLotteryEgg, {}).empty());
}

TEST(EggMachinePreview, OnlyTheWindowsMachinesHaveACategoryRow) {
    test::LoadSampleTables({"LotteryEggCategory"});
    // An id of 0 stands for no row: the perfect eggs have no category of their own.
    EXPECT_EQ(LotteryEggMgr::GetCategoryRowId(eActivityType::eATYT_PerfectLotteryEgg), 0);
    const Ref<LotteryEggCategoryConfig> rune = LotteryEggCategoryConfigMgr::Instance().GetConfig(
        LotteryEggMgr::GetCategoryRowId(eActivityType::eATYT_RuneLotteryEgg));
    ASSERT_TRUE(rune);
    EXPECT_EQ(rune->LotteryEggType, 33U);
    EXPECT_EQ(rune->CategoryWeight.Count(), LotteryEggMgr::kRarities);
}

}  // namespace
}  // namespace wm
