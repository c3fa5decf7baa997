/*
 * Buys a hat, wears it and checks that it reaches the world model. Each step rests on the one
 * before: the hat must be in the bag before the wardrobe can list it, and worn there before the
 * model can show it. Waits on the managers' state, next to those on windows, tell when a purchase
 * or a change of outfit has really gone through.
 */
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_config_tool.h"
#include "social/fashion/stylish_store_ui.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "support/game/journey.h"
#include "world/model/actor_avatar.h"
#include "world/model/stylish_type.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

// One hat goes by three ids: the offer in the store, the item in the bag and the wardrobe, and the
// part that the worn outfit and the model report. Offer and part are both 3 here but are not
// interchangeable.
constexpr std::uint32_t kStrawHatOffer = 3;
constexpr std::uint32_t kStrawHat = 10203;
constexpr std::uint32_t kStrawHatPart = 3;
constexpr const char* kOffers = "StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/";
constexpr const char* kOwned = "StylishWearUI/StylishContainer/StylishItemScrollView/Grid/";

// A grid names its cells 9,000,000 plus the id: offer 3 is 9000003, and item 10203 is 9010203.
std::string CellOf(const char* grid, std::uint32_t id) {
    return std::string(grid) + std::to_string(9'000'000 + id);
}

// Gives 0 while there is no player object, so it can be polled at any time; 0 never equals the
// hat's part.
std::uint32_t WorldModelHat() {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    return player ? player->GetActorAvatar()->GetAvatarInfo()->hat : 0;
}

TEST_F(Journey, Wardrobe) {
    EnterWorld();
    Gm("openfunc 15");
    // The money must be there before the store's buy button is tapped.
    Gm("addcurrency 1 5000");
    Settle();
    // What the role was created in is its own: the store marks it owned instead of selling it again.
    const std::uint32_t body = StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Body);
    // The wear manager gives a part, while the bag is asked by item id; the config found by role
    // type, slot and part links the two. The ASSERT below guards the use of its ID.
    const Ref<StylishConfig> jacket = StylishConfigTool::GetStylishCfgByTypeAndParam(
        PlayerMgr::Instance().GetRoleType(), eStylishType::eST_Body, body);
    ASSERT_TRUE(jacket);
    EXPECT_TRUE(StylishBagMgr::Instance().IsHave(jacket->ID));

    // The store has no way in on the HUD of this edition.
    StylishStoreUI::Instance().SetVisible(true);
    WaitFor("StylishStoreUI");
    // The tap selects the offer that the buy button then acts on.
    Tap(CellOf(kOffers, kStrawHatOffer));
    Tap("StylishStoreUI/BuyButton");
    WaitUntil("the hat bought", [] { return StylishBagMgr::Instance().IsHave(kStrawHat); });
    WaitFor("BuyItemSuccessUI");
    Tap("BuyItemSuccessUI/BlurButton");
    WaitUntilGone("BuyItemSuccessUI");
    Tap("StylishStoreUI/BackContainer/BackButton");
    WaitUntilGone("StylishStoreUI");

    // The HUD's outfit button goes through the script library to the wardrobe.
    WaitFor("BottomPanel/Container/StylishButton");
    Tap("BottomPanel/Container/StylishButton");
    WaitFor("StylishWearUI");
    Tap("StylishWearUI/StylishContainer/StylishTypeScrollView/Grid/1HatWidget");
    Settle();
    // This grid is keyed by the item's id, where the store's was keyed by the offer's.
    Tap(CellOf(kOwned, kStrawHat));
    Tap("StylishWearUI/WearButton");
    WaitUntil("the hat worn", [] {
        return StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) == kStrawHatPart;
    });
    Settle();
    Shot("wardrobe_worn");
    Tap("StylishWearUI/BackContainer/BackButton");
    WaitUntilGone("StylishWearUI");

    // The world model and the trainer card wear it too.
    WaitUntil("the world model dressed", [] { return WorldModelHat() == kStrawHatPart; });
    Settle();
    Shot("wardrobe_world");
    WaitFor("PlayerHeadUI/HeadButton");
    Tap("PlayerHeadUI/HeadButton");
    WaitFor("PlayerInfoUI");
    Settle();
    Shot("wardrobe_card");
}

}  // namespace
}  // namespace wm
