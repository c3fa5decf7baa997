#include "activities/daily/daily_config.h"
#include "activities/daily/daily_info_goto_tool.h"
#include "engine/gui/label.h"
#include "items/currency/buy_gold_ui.h"
#include "pvp/arena/arena_new_ui.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/window_test.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum DailyTaskType;

/// Where a go button leads, over the sample game and without a script library.
class DailyGoto : public test::WindowTest {
protected:
    /// The hint that the kind's go shows, or "" when it shows none.
    std::string HintOf(DailyTaskType type) {
        DailyInfoGotoTool::Jump(type);
        RunFor(0.5F);
        if (!HintsUI::Instance().IsVisible()) {
            return {};
        }
        const auto labels = HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false);
        return labels.empty() ? std::string() : labels.back()->Text();
    }
};

TEST_F(DailyGoto, LockedFunctionsRemindAndOpenNothing) {
    EXPECT_EQ(HintOf(eDTT_Arena), "Opens at level 16: Arena.");
    EXPECT_FALSE(ArenaNewUI::Instance().IsVisible());
}

TEST_F(DailyGoto, KindsWithoutATargetDoNothing) {
    for (const int kind : {1, 12, 0, 32, 99}) {
        EXPECT_EQ(HintOf(static_cast<DailyTaskType>(kind)), "") << kind;
    }
}

TEST_F(DailyGoto, BuiltWindowsOpenAndTheLibrarysAreSilentWithoutIt) {
    DailyInfoGotoTool::Jump(eDTT_BuyGold);
    Settle();
    EXPECT_TRUE(BuyGoldUI::Instance().IsVisible());
    BuyGoldUI::Instance().SetVisible(false);
    Settle();
    test::OpenFunctions({eFunctionTokenType::eFTT_Forest, eFunctionTokenType::eFTT_HonorPvp});
    EXPECT_EQ(HintOf(eDTT_Forest), "");
    EXPECT_EQ(HintOf(eDTT_HonorPvp), "");
    // Without a guild there is nothing to donate to, and no library window is asked for.
    EXPECT_EQ(HintOf(eDTT_ConsortiaDonation), "Join a guild first to donate.");
}

}  // namespace
}  // namespace wm
