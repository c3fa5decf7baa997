/*
 * Checks how a player's first pet picks one entry from a list of three, for the extra item and the
 * extra pet of a config row. The first test loads the two column types through a small table of
 * its own, and the second goes through the level rewards that use the item column.
 */
#include "activities/events/partner/tolvek_config.h"
#include "activities/welfare/level_reward_config.h"
#include "config/config_base.h"
#include "support/game/tables.h"

namespace wm {
namespace {

// Hands itself to both column types as the row to read from, so they can be tested without a full
// config.
struct ExtraRow : ConfigBase {
    void LoadByLine() override {
        item.Load(*this);
        pet.Load(*this);
    }

    TolvekItemConfig item;
    TolvekPetConfig pet;
};

class ExtraRows : public Singleton<ExtraRows>, public ConfigTable<std::uint32_t, ExtraRow> {};

TEST(Tolvek, TheFirstPetPicksTheExtraItemAndPet) {
    test::FillTable<ExtraRows>("ID|TolvekItem|TolvekPet",
                               {"1|100100,1;100101,2;100103,3|13;16;19", "2|100100,1|0;16;19", "3||"});
    const auto& rows = ExtraRows::Instance();
    // Pet 4 picks the second entry, "100101,2", which is item 100101 twice; pet 7 picks the third.
    const Ref<RewardItem> second = rows.GetConfig(1)->item.GetRewardItem(4);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, 100101U);
    EXPECT_EQ(second->number, 2U);
    EXPECT_EQ(rows.GetConfig(1)->pet.GetRewardItem(7)->id, 19U);
    // One pair is no choice, a leading 0 is no pet, and a first pet that is no starter picks nothing.
    EXPECT_FALSE(rows.GetConfig(2)->item.GetRewardItem(1));
    EXPECT_FALSE(rows.GetConfig(2)->pet.GetRewardItem(4));
    EXPECT_FALSE(rows.GetConfig(1)->item.GetRewardItem(2));
    EXPECT_FALSE(rows.GetConfig(3)->pet.GetRewardItem(1));
}

TEST(Tolvek, ALevelRewardGivesThePartnerItemAfterItsOwnRewards) {
    test::FillTable<LevelRewardConfigMgr>("Id|Level|ItemId|ItemNumber|TolvekItem",
                                          {"1|5|100000|5|100100,1;100101,2;100103,3", "2|10|100000|5|"});
    const RewardList rewards = LevelRewardConfigMgr::Instance().GetConfig(1)->GetRewardItemList(4);
    // The row's own item comes first and the partner's second. Row 2 leaves the column empty, so
    // its own item is all it gives.
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[1]->id, 100101U);
    EXPECT_EQ(LevelRewardConfigMgr::Instance().GetConfig(2)->GetRewardItemList(4).Count(), 1);
}

}  // namespace
}  // namespace wm
