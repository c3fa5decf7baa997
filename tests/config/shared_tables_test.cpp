/*
 * Checks the lookups that the rest of the game makes in its shared tables: message texts,
 * constants, forbidden words, rewards and item sources. Each test fills the table's single
 * instance with a few rows, asks through the tool on top of it, and then looks for the errors that
 * the lookup should have logged. Most of the cases are about what comes back when a key, a column
 * or a part of a cell is missing or malformed.
 */
#include <gmock/gmock.h>

#include "config/const_value_config.h"
#include "config/forbidden_text_config.h"
#include "config/item_config.h"
#include "config/language_mgr.h"
#include "config/message_config.h"
#include "config/msg_cfg_tool.h"
#include "config/reward_config_mgr.h"
#include "engine/gui/localiser.h"
#include "items/reward_item.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::ExpectError;
using test::FillTable;

TEST(MsgCfgTool, ARefusalWithoutItsOwnTextShowsItsKey) {
    FillTable<MessageConfigMgr>("Id|Message", {"ChatUI_Error3|Too fast."});
    EXPECT_EQ(MsgCfgTool::GetErrorText("ChatUI_Error", 3), "Too fast.");
    // 2147483648 is one more than the largest int, so a code passed on as signed would show up in
    // the key as a negative number.
    EXPECT_EQ(MsgCfgTool::GetErrorText("ChatUI_Error", 2147483648U), "ChatUI_Error2147483648");
    EXPECT_EQ(ExpectError("ChatUI_Error2147483648"), 1);
}

TEST(MsgCfgTool, AMissingKeyShowsItself) {
    FillTable<MessageConfigMgr>("Id|Message",
                                {"Got|{0} x{1:D2}", "ChineseNumber_7|Seven", "RuneTypeName5|Swift"});
    EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Got", "Berry", 3), "Berry x03");
    EXPECT_EQ(MsgCfgTool::GetRuneTypeName(5), "Swift");
    // A number without a text falls back in two ways: 0 gives nothing and 1000 gives its digits,
    // so the three join to "" + "Seven" + "1000".
    EXPECT_EQ(MsgCfgTool::GetChineseNumber(0) + MsgCfgTool::GetChineseNumber(7) +
                  MsgCfgTool::GetChineseNumber(1000),
              "Seven1000");
    EXPECT_EQ(MsgCfgTool::GetMessage("Quiet"), "Quiet");
    // The missing key comes back unformatted: its own {0} is not replaced by the 1.
    EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Loud{0}", 1), "Loud{0}");
    EXPECT_EQ(ExpectError("no config key Loud"), 1);

    PreMessageConfigMgr::Instance().Load(test::TableOf("Id|Message", {"Size|{0} MB"}));
    EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("Size", 4), "4 MB");
    EXPECT_EQ(PreMsgCfgTool::GetMessage("Retry", "TRY"), "TRY");
    EXPECT_EQ(PreMsgCfgTool::GetMessage("Retry"), "Retry");
    // Both lookups of the key are logged, the one that had a fallback text as well.
    EXPECT_EQ(ExpectError("premessage no config key Retry"), 2);
}

TEST(MessageConfigMgr, LayoutTextsFollowTheTablesAsTheyArrive) {
    // Both texts are made from bare keys before the tables are filled; the lookup happens at each
    // Get. That is why `title` changes once the main table arrives, while `early`, absent from it,
    // still comes from the first one.
    const LocalText title = LocalText::FromKey("Title");
    const LocalText early = LocalText::FromKey("Early");
    PreMessageConfigMgr::Instance().Load(test::TableOf("Id|Message", {"Title|before", "Early|only here"}));
    EXPECT_EQ(title.Get(), "before");
    FillTable<MessageConfigMgr>("Id|Message", {"Title|after"});
    EXPECT_EQ(title.Get(), "after");
    EXPECT_EQ(early.Get(), "only here");
}

TEST(ConstValueTool, AValueOfAnotherFormIsZero) {
    FillTable<ConstValueConfigMgr>("ID|Value", {"Negative|-3", "Quarter|0.25", "Empty|"});
    EXPECT_EQ(ConstValueTool::GetIntValue("Negative"), -3);
    EXPECT_EQ(ConstValueTool::GetFloatValue("Quarter"), 0.25F);
    // The unsigned reader gives 0 for a sign, a fraction, an empty cell and a missing name alike,
    // but just the missing name is expected in the log.
    for (const char* name : {"Negative", "Quarter", "Empty", "Missing"}) {
        EXPECT_EQ(ConstValueTool::GetUInValue(name), 0U) << name;
    }
    EXPECT_EQ(ExpectError("no config key Missing"), 1);
}

TEST(ForbiddenTextTool, SeesThroughSpacing) {
    FillTable<ForbiddenTextConfigMgr>("ID|Note", {"bad|"});
    // The first three hide the word behind spaces, a wide space or an ampersand. The last three do
    // not contain it at all: the underscore, the backslash and the emoji are refused for
    // themselves.
    for (const char* text : {"xbadx", "b a\u3000d", "b&ad", "a_b", "a\\b", "smile \U0001F600"}) {
        EXPECT_TRUE(ForbiddenTextTool::IsContainsForbiddenText(text, false)) << text;
    }
    // The match minds case, so "Bad" passes. A line break passes here and is refused below, where
    // the flag is true.
    for (const char* text : {"Bad", "two\nlines", "寵物", ""}) {
        EXPECT_FALSE(ForbiddenTextTool::IsContainsForbiddenText(text, false)) << text;
    }
    EXPECT_TRUE(ForbiddenTextTool::IsContainsForbiddenText("two\nlines", true));
}

// An empty word is in every text; a word without the language's column is in none.
TEST(ForbiddenTextTool, AnEmptyEntryRefusesEverythingAndAMissingTranslationNothing) {
    // A key is never empty, but a translation can be.
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
    FillTable<ForbiddenTextConfigMgr>("ID|ID_EN|Note", {"bad|bad|", "empty||an empty entry"});
    EXPECT_TRUE(ForbiddenTextTool::IsContainsForbiddenText("Good", false));

    FillTable<ForbiddenTextConfigMgr>("ID|Note", {"bad|", "empty|an empty entry"});
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
    EXPECT_FALSE(ForbiddenTextTool::IsContainsForbiddenText("xbadx", false));
}

// The prefix picks the columns: a reward reads those that begin with "Vip", so one row can carry
// other columns beside them.
struct PrizeRow : ConfigBase {
    void LoadByLine() override { reward.Load(*this, "Vip"); }

    RewardConfigMgr reward;
};

TEST(RewardConfigMgr, ListsWhatTheRowGives) {
    ConfigTable<int, PrizeRow> table;
    table.Fill(test::TableOf("ID|VipPetId=0|VipRuneId=0|VipGetGold=0|VipItemId|VipItemNumber|VipRandomItemId|"
                             "VipRandomItemNumber|GetExp=9",
                             {"1|25|7|500|1001;1002;1003|5;1|2001|2", "2||||0;1001|4;4"}),
               "Prize");
    const auto describe = [&](int key) {
        std::string text;
        for (const Ref<RewardItem>& item : table.GetConfig(key)->reward.GetRewardItemList()) {
            text += Format("{0}:{1}x{2} ", static_cast<int>(item->rwdType), item->id, item->number);
        }
        return text;
    };
    // Each entry reads type:id x number. Item 1003 has no third number to go with it and is
    // dropped, and GetExp lacks the prefix, so its 9 does not appear.
    EXPECT_EQ(describe(1), "1:0x500 200:1001x5 200:1002x1 200:2001x2 401:7x0 500:25x1 ");
    // The item list opens with id 0, which ends it: 1001 is not listed either, though it has the
    // number 4.
    EXPECT_EQ(describe(2), "");
}

TEST(ItemConfig, PairsItsSources) {
    test::AllowErrors("there is no such column");
    FillTable<ItemConfigMgr>(
        "ID|Name|ItemType|IsCarry|MainAccess|SubAccess",
        {"500000|Sunberry|eit_pethoney|2|2;6;7|101,102;7", "600000|Pebble|1500|0|0|5,6"});
    const auto berry = ItemConfigMgr::Instance().GetConfig(500000);
    EXPECT_TRUE(berry->IsBerry() && berry->IsCarry);
    EXPECT_EQ(berry->ItemType, eItemType::eIT_PetHoney);
    using enum eAccessType;
    // Three main sources meet two groups of sub-sources, "101,102" and "7". The groups are spread
    // into single pairs, and the source left without a group adds none.
    EXPECT_THAT(berry->GetAccessApproach().Items(),
                testing::ElementsAre(std::pair(eAT_StoreMUI, 101), std::pair(eAT_StoreMUI, 102),
                                     std::pair(eAT_NPCFight, 7)));
    // A main source of 0 means no source, whatever SubAccess holds.
    EXPECT_TRUE(ItemConfigMgr::Instance().GetConfig(600000)->GetAccessApproach().empty());

    EXPECT_EQ(ItemConfigMgr::GetItemName(42), "42");
    EXPECT_EQ(ExpectError("ItemConfig no config key 42"), 1);
    // Reading stops at the first part that is not a number, so the 3 after it is lost too.
    EXPECT_EQ(SubAccessItem("1,x,3").SubAccess, List<int>{1});
    EXPECT_EQ(ExpectError("_data is 1,x,3"), 1);
}

}  // namespace
}  // namespace wm
