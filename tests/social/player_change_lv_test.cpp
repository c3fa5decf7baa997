/*
 * Checks the level-up window against the level sync that feeds it. The window is initialised
 * first, so that the sync fills its rows, and is shown afterwards; the tests then read the labels
 * by path. A second test flies reward toasts over the open window and compares rectangles on three
 * screen shapes, and the gallery test takes its pictures.
 */
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "pets/tables/character_config.h"
#include "protocol/system/player.pb.h"
#include "social/player/player_change_lv_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr char kWindow[] = "PlayerChangeLvUI";

class LevelUp : public test::WindowTest {
protected:
    // Preloaded in the game, so that it hears every level change.
    LevelUp() { PlayerChangeLvUI::Instance().Init(); }

    // Power always goes from 40 to 60, so its gain reads "+20" in every test. Fatigue defaults to
    // 0 on both sides, for tests that don't look at it.
    void Change(std::uint32_t from, std::uint32_t to, std::uint32_t fromFatigue = 0,
                std::uint32_t toFatigue = 0) {
        MSG::MsgPlayerChangeLvSync change;
        change.fromLv = from;
        change.toLv = to;
        change.fromPower = 40;
        change.toPower = 60;
        change.fromFatigue = fromFatigue;
        change.toFatigue = toFatigue;
        Receive(MSG_PLAYER_CHANGE_LV_SYNC, change);
        Settle();
    }

    std::string Row(std::string_view row, std::string_view part) const {
        return TextOf(Format("{0}/{1}/{2}", kWindow, row, part));
    }
};

using LevelUpGallery = LevelUp;

TEST_F(LevelUp, GainsAreSignedAndALevelBeyondTheTableShowsNothing) {
    // Fatigue falls from 80 to 30, so the signed difference is -50.
    Change(9, 10, 80, 30);
    Show<PlayerChangeLvUI>();
    EXPECT_EQ(Row("ChangeLv", "ToLabel"), "10");
    EXPECT_EQ(Row("CurrentPower", "AddValLabel"), "+20");
    EXPECT_EQ(Row("CurrentFatigue", "AddValLabel"), "-50");
    const auto& levels = CharacterConfigMgr::Instance();
    EXPECT_EQ(Row("MaxFatigue", "ToLabel"), std::to_string(levels.GetConfig(10)->MaxFatigue));

    // One-sided fatigue fields: a new value of 0 is a loss, not a wrapped-around gain.
    Change(10, 11, 20, 0);
    // The fields are unsigned: 0 - 20 taken in 32 bits would be 4294967276, so the difference has
    // to be signed.
    EXPECT_EQ(Row("CurrentFatigue", "AddValLabel"), "-20");

    // The table has no row for level 100000, so the sync is dropped and the label keeps the 11 of
    // the change before.
    Change(11, 100000);
    EXPECT_EQ(Row("ChangeLv", "ToLabel"), "11");
}

List<Handle<Label>> ShownToastLabels() {
    return RewardFlyUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false).FindAll(
        [](const Handle<Label>& label) { return label->GetNode()->Name() == "ItemNameLabel"; });
}

// The quest whose pay brings the level also flies its rewards as toasts, which must not hide the new level.
TEST_F(LevelUp, TheRewardToastsOfEveryRowLeaveTheWindowClear) {
    using enum eRewardItemType;
    Change(9, 10);
    Show<PlayerChangeLvUI>();
    const RewardList rewards{
        MakeRef<RewardItem>(eRTT_Exp, 0, 250),     MakeRef<RewardItem>(eRTT_Gold, 0, 500),
        MakeRef<RewardItem>(eRTT_Diamond, 0, 50),  MakeRef<RewardItem>(eRTT_Power, 0, 20),
        MakeRef<RewardItem>(eRTT_Item, 100000, 3), MakeRef<RewardItem>(eRTT_Gold, 0, 100)};
    // The window stays open through all three shapes, and the same six rewards are flown again on
    // each.
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        RunFor(3);
        RewardFlyUI::Instance().ShowRewardItemList(rewards, true);
        int mostShown = 0;
        // In flight and at rest, until the last of the six rows has been reached.
        for (int step = 0; step < 10; ++step) {
            // Ten steps of a quarter second sample 2.5 seconds of the flight, so an overlap that
            // lasts only part of the way can be caught too.
            RunFor(0.25F);
            const List<Handle<Label>> toasts = ShownToastLabels();
            mostShown = std::max(mostShown, toasts.Count());
            for (const Handle<Label>& toast : toasts) {
                // The plate behind the text is the label's sibling and is what would cover the
                // window, so its rectangle is compared instead of the label's.
                const Rect plate = toast->GetNode()->Parent()->Find("BgSprite")->Get<Widget>()->WorldRect();
                for (const char* part : {"BgContainer/BgSprite", "BgContainer/TitleSprite"}) {
                    EXPECT_FALSE(Overlap(plate, Get<Widget>(Format("{0}/{1}", kWindow, part))->WorldRect()))
                        << toast->Text() << " over " << part << " at " << shape.name;
                }
            }
        }
        // Without toasts the loop above would compare nothing and pass. At least five at one
        // moment shows that the lower rows were really tried.
        EXPECT_GE(mostShown, 5) << shape.name;
    }
}

TEST_F(LevelUpGallery, Window) {
    Change(9, 10);
    Show<PlayerChangeLvUI>();
    ShotAtEveryShape("level_up");
}

}  // namespace
}  // namespace wm
