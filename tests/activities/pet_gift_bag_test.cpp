/*
 * Opens the pet gift bag window with end times counted from the server clock, settles it, then
 * reads its nodes and texts. Time is run on to see the window close by itself, and the gallery
 * test shares the same opening to take pictures.
 */
#include "activities/gift/pet_gift_bag_config.h"
#include "activities/gift/pet_gift_bag_ui.h"
#include "net/server_time_mgr.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kBrookle = 7;
constexpr std::uint32_t kDay = 86400;

using PetGiftBag = test::WindowTest;
using PetGiftBagGallery = test::WindowTest;

std::uint32_t Now() {
    return ServerTimeMgr::Instance().GetServerTimestamp();
}

TEST_F(PetGiftBag, EveryItemShowsAndOneWithoutACountCountsOne) {
    PetGiftBagUI& window = PetGiftBagUI::Instance();
    window.ShowUI(kBrookle, Now() + 2 * kDay + 3600);
    Settle();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(Shows("Everything a young Brookle needs"));
    EXPECT_EQ(Find("RwdItemContainer/ScrollView/Grid")
                  ->Children()
                  .FindAll([](const Handle<Node>& cell) { return cell->ActiveSelf(); })
                  .Count(),
              4);
    EXPECT_EQ(PetExclusiveItemConfigMgr::Instance().GetConfigByPetId(kBrookle)->ItemNumber.Count(), 3);
    EXPECT_TRUE(Shows("01:00:00")) << "whole days are not shown";
    EXPECT_FALSE(Shows("2d"));
}

TEST_F(PetGiftBag, NoBagOpensNothingAndAnEndedOfferClosesAtTheNextSecond) {
    PetGiftBagUI& window = PetGiftBagUI::Instance();
    window.ShowUI(99, Now() + kDay);
    Settle();
    EXPECT_FALSE(window.IsVisible());

    // The end is already reached here, yet the window opens. The 1.5 seconds below carry it over
    // the next second's tick, which closes it.
    window.ShowUI(kBrookle, Now());
    Settle();
    EXPECT_TRUE(window.IsVisible());
    RunFor(1.5F);
    EXPECT_FALSE(window.IsVisible());
    // An end of 100 seen at 160 gives 0, where an unsigned 100 - 160 would wrap to a huge number.
    EXPECT_EQ(PetGiftBagUI::SecondsLeft(100, 160), 0U);
}

TEST_F(PetGiftBagGallery, Window) {
    PetGiftBagUI::Instance().ShowUI(kBrookle, Now() + 2 * kDay + 3600);
    Settle();
    ShotAtEveryShape("pet_gift_bag");
}

}  // namespace
}  // namespace wm
