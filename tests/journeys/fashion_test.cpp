#include "protocol/world/stylish.pb.h"
#include "sandbox/server/wire_log.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_store_ui.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "social/fashion/stylish_wear_ui.h"
#include "support/game/journey.h"
#include "world/model/stylish_type.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kStrawHatOffer = 3;
constexpr std::uint32_t kStrawHat = 10203;
constexpr const char* kOffers = "StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/";
constexpr const char* kOwned = "StylishWearUI/StylishContainer/StylishItemScrollView/Grid/";

TEST_F(Journey, Fashion) {
    EnterWorld();
    Gm("openfunc 15");
    Gm("addcurrency 1 5000");
    // The store has no way in on the HUD of this edition.
    StylishStoreUI::Instance().SetVisible(true);
    WaitFor("StylishStoreUI");
    Settle();
    Shot("fashion_store");

    // Trying on changes the model only; the purchase waits for the server's word.
    Tap(std::string(kOffers) + std::to_string(9'000'000 + kStrawHatOffer));
    Settle();
    Shot("fashion_try_on");
    EXPECT_EQ(StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat), 0U);
    Tap("StylishStoreUI/BuyButton");
    WaitUntil("the hat bought", [] { return StylishBagMgr::Instance().IsHave(kStrawHat); });
    WaitFor("BuyItemSuccessUI");
    Shot("fashion_bought_card");
    Tap("BuyItemSuccessUI/BlurButton");
    WaitUntilGone("BuyItemSuccessUI");
    Settle();
    EXPECT_TRUE(
        IsShown(std::string(kOffers) + std::to_string(9'000'000 + kStrawHatOffer) + "/HadBuyContainer"));
    Shot("fashion_bought");
    Tap("StylishStoreUI/BackContainer/BackButton");
    WaitUntilGone("StylishStoreUI");

    // The wardrobe has no way in on the HUD of this edition.
    StylishWearUI::Instance().SetVisible(true);
    WaitFor("StylishWearUI");
    Tap("StylishWearUI/StylishContainer/StylishTypeScrollView/Grid/1HatWidget");
    Settle();
    const std::string hatCell = std::string(kOwned) + std::to_string(9'000'000 + kStrawHat);
    Tap(hatCell);
    Tap("StylishWearUI/WearButton");
    WaitUntil("the hat worn",
              [] { return StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) == 3; });
    Settle();
    EXPECT_TRUE(IsShown(hatCell + "/WearSprite"));
    Shot("fashion_worn");

    // The take-off comes back as a sync alone, and the mark still follows it.
    Tap("StylishWearUI/TakeoffHatButton");
    WaitUntil("the hat off",
              [] { return StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) == 0; });
    Settle();
    EXPECT_FALSE(IsShown(hatCell + "/WearSprite"));
    Shot("fashion_hat_off");
}

}  // namespace
}  // namespace wm
