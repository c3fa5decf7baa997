/*
 * Plays through the bag and its neighbours: using, selling, converting and merging items, reward
 * toasts and tips, a bought bike, and rewards to choose from. Actions go through the windows, and
 * the results are read from labels, from the managers and, for the chosen reward, from the request
 * on the wire. The first journey is one chain in which each stack and balance is the outcome of
 * the steps before it. The bike journey runs in two passes, the second with the saved role.
 */
#include "engine/anim/animator.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/trade/buy_bike_ui.h"
#include "protocol/activity/choose_reward.pb.h"
#include "support/game/journey.h"
#include "world/bikes/bike_mgr.h"
#include "world/movement/actor_view.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

std::uint32_t Held(std::uint32_t itemId) {
    return ItemMgr::Instance().GetItemNumber(itemId);
}

TEST_F(Journey, Bag) {
    EnterWorld();
    // Known balances make the later sums exact: the 5000 set here must read 5020 once the sale is
    // done.
    Gm("setcurrency 1 5000");
    Gm("setcurrency 2 0");
    WaitFor("MainIconUI/BagButton");
    // Settling after each tap lets the next path be looked up without a separate wait for its
    // window.
    const auto tap = [this](const char* path) {
        Tap(path);
        Settle();
    };
    // Checks the reward by its shown name, then closes the window with a tap at a fixed point of
    // the screen. It returns after the window has gone, so the next tap does not land on it.
    const auto dismissReward = [&](const char* name) {
        WaitFor("RewardUI");
        EXPECT_TRUE(Shows(name));
        RunFor(1);
        Shot(Format("bag_reward_{0}", name));
        TapAt({0, -450});
        WaitUntilGone("RewardUI");
        Settle();
    };
    tap("MainIconUI/BagButton");

    // A cell is named by its rank and its item. The wishing chest, the rarest, is selected already.
    tap("BagUI/ItemInfoContainer/UseButton");
    // In 170100201 the rank is 170 and the item is 100201, the Plum Star.
    tap("SelectMutilItemsUI/170100201/RwdItemWidget");
    tap("SelectMutilItemsUI/ConfirmButton");
    dismissReward("Plum Star");
    EXPECT_EQ(TextOf("BagUI/170100201/NumberLabel"), "2");

    tap("BagUI/TabButton2");
    tap("BagUI/190100350");
    tap("BagUI/ItemInfoContainer/SaleButton");
    tap("ItemSaleUI/AddOneButton");
    tap("ItemSaleUI/BuyButton");
    WaitForText("Sold!");
    EXPECT_EQ(TextOf("BagUI/190100350/NumberLabel"), "4");
    EXPECT_TRUE(Shows("5020"));

    tap("BagUI/170100320");
    tap("BagUI/ConvertButton");
    TapText("Diamonds");
    tap("ItemConvertUI/MaxButton");
    tap("ItemConvertUI/ConverButton");
    WaitUntilGone("ItemConvertUI");
    // The maximum was chosen, so the whole stack is converted and none of item 100320 may be left.
    EXPECT_EQ(Held(100320), 0U);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 40U);

    tap("BagUI/TabButton5");
    tap("BagUI/ItemInfoContainer/UseButton");
    tap("ItemPiecesMergeUI/SynthesisButton");
    dismissReward("Glimmel");
    EXPECT_EQ(TextOf("ItemPiecesMergeUI/CurrentNumber"), "4");

    // Four common fragments become two Glimmel Wisps, and with the 4 left over from the merge that
    // makes the 6 expected below.
    Gm("additem 600000 4");
    tap("ItemPiecesMergeUI/CommonButton");
    tap("FragmentSwitchUI/MaxButton");
    tap("FragmentSwitchUI/ConverButton");
    WaitForText("You received Glimmel Wisp * 2.");
    EXPECT_EQ(Held(600001), 6U);
    tap("FragmentSwitchUI/CloseButton");
    tap("ItemPiecesMergeUI/CloseButton");
    EXPECT_TRUE(Shows("3820"));
    tap("BagUI/BackButton");
    WaitFor("MainIconUI/BagButton");
}

TEST_F(Journey, Bag_RewardsExplainThemselves) {
    EnterWorld();
    WaitFor("MainIconUI/BagButton");
    // The role may hold stars already, so the reward is measured as a difference of 3.
    const std::uint32_t stars = Held(100201);
    Gm("reward 100201 3 2");
    WaitForText("Plum Star * 3");
    Shot("bag_reward_flies");
    WaitUntil("the toast to fade", [&] { return !Shows("Plum Star * 3"); });
    EXPECT_EQ(Held(100201), stars + 3);

    Tap("MainIconUI/BagButton");
    Settle();
    Tap("BagUI/170100201");
    Tap("BagUI/ItemInfoContainer/ObtainmentButton");
    WaitFor("GainApproachUI");
    // The point is kept so that the finger is lifted where it went down. The tip is expected to
    // last as long as the touch.
    const Vec2 icon = TouchPoint("GainApproachUI/TopContainer/RwdItemWidget");
    TouchDown(icon);
    WaitFor("ItemPressUI");
    Shot("bag_tip");
    TouchUp(icon);
    WaitUntilGone("ItemPressUI");

    TapText("Merging");
    WaitFor("ItemPiecesMergeUI");
    WaitUntilGone("GainApproachUI");
}

TEST_F(Journey, Bag_ABoughtBikeIsShownAndRidden) {
    EnterWorld();
    BuyBikeUI::Instance().SetVisible(true);
    WaitFor("BuyBikeUI");
    TapText("Forager");
    Tap("BuyBikeUI/BuyButton");
    WaitFor("MessageBoxUI");
    Tap("MessageBoxUI/YesButton");
    WaitFor("BuyItemSuccessUI");
    Tap("BuyItemSuccessUI/BikeContainer/WearButton");
    Settle();
    // No command sets the diamonds in this journey, so 200 is what the role's own balance leaves
    // after the price. A change to either moves this number.
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 200U);
    EXPECT_EQ(BikeMgr::Instance().GetCurRideBikeId(), 2U);
}

TEST_F(Journey, Bag_ABikeRiddenAtTheEndIsRiddenAfterARestart) {
    constexpr std::uint32_t kFirstBike = 1;
    // True in the second pass, which the rerun at the end starts. The early return keeps that pass
    // from riding the bike itself and from starting another rerun.
    if (RestoreSavedRole()) {
        EnterWorld();
        // The player object can appear later than the world's windows, and the lines below
        // dereference it.
        WaitUntil("the rider", [] { return PlayerMgr::Instance().GetPlayerObject() != nullptr; });
        Settle();
        EXPECT_EQ(BikeMgr::Instance().GetCurRideBikeId(), kFirstBike);
        const Ref<ActorView> view = PlayerMgr::Instance().GetPlayerObject()->GetActorView();
        EXPECT_EQ(view->GetRideCfgId(), kFirstBike);
        ASSERT_TRUE(view->GetAnimator());
        EXPECT_TRUE(view->GetAnimator()->GetBool("IsBike"));
        return;
    }
    EnterWorld();
    BikeMgr::Instance().RideBike(kFirstBike);
    Settle();
    ASSERT_EQ(BikeMgr::Instance().GetCurRideBikeId(), kFirstBike);
    const test::Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
}

TEST_F(Journey, Bag_LikeOffersShareACellThatSendsTheLaterSlot) {
    EnterWorld();
    const std::uint32_t seeds = Held(100000);
    // Three seeds, then ten seeds twice: all are offers of one item, which the last one fills.
    Gm("choosereward 5 1 1");
    WaitFor("ChooseRewardUI");
    int cells = 0;
    // Inactive children stay in the grid, so the active ones are counted instead of taking the
    // number of children.
    for (const Handle<Node>& cell : Find("ChooseRewardUI/RwdScrollView/Grid")->Children()) {
        cells += cell->ActiveSelf() ? 1 : 0;
    }
    ASSERT_EQ(cells, 1);
    Tap("ChooseRewardUI/SelectButton");
    Settle();
    // Offers are counted from 0: three seeds are at 0, ten at 1 and ten at 2. The shared cell
    // sends 2, which pays ten seeds.
    EXPECT_EQ(Server().Wire().Last<MSG::MsgChooseRewardGetRwdReq>(MSG_CHOOSE_REWARD_GETRWD_REQ)->index, 2U);
    EXPECT_EQ(Held(100000), seeds + 10);
}

}  // namespace
}  // namespace wm
