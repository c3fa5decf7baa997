/*
 * Drives the clothes shop and the wardrobe with taps and pushed server messages, then checks the
 * hints, the worn marks and the requests that reach the wire. The fixture enters the world and
 * gives the sandbox session and the client the same clothes, so both sides agree before a test
 * opens a window. A refusal made by the client shows as a request count of zero.
 */
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/features/wardrobe.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "social/fashion/stylish_store_ui.h"
#include "social/fashion/stylish_wear_ui.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"

namespace wm {
namespace {

// One hat goes by three numbers: the shop's cell uses the offer, the wardrobe's cell and the owned
// list use the clothes id, and the worn outfit uses the part.
constexpr std::uint32_t kBeretOffer = 2;
constexpr std::uint32_t kBeret = 10202;
constexpr std::uint32_t kStrawHat = 10203;
constexpr std::uint32_t kBeretPart = 2;
constexpr std::uint32_t kStrawHatPart = 3;

// Both windows name their cells this way: the offer 2 gives 9000002, the clothes id 10202 gives
// 9010202.
std::string CellOf(std::uint32_t id) {
    return "StylishItemScrollView/Grid/" + std::to_string(9'000'000 + id);
}

/// The clothes windows against the sandbox; the role owns the beret and the straw hat and wears the beret.
class FashionWindows : public test::SandboxWindowTest {
protected:
    FashionWindows() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::OwnedClothes(session) = {kBeret, kStrawHat};
            sandbox::RunGmCommand(session, "addcurrency 1 5000");
        });
        MSG::MsgBagStylishItemSync owned;
        owned.stylishStoreId = {kBeret, kStrawHat};
        Receive(MSG_BAGSTYLISH_ITEM_SYNC, owned);
        Wear(kBeretPart);
    }

    void Wear(std::uint32_t hat) {
        MSG::MsgWearStylishInfoSync worn;
        // The sync carries a whole outfit, so the starter one is filled in and just its hat
        // replaced; 0 stands for no hat.
        worn.avatarInfo =
            MakeRef<MSG::MsgPlayerAvatarInfo>(sandbox::StarterOutfit(ePlayerRoleType::ePST_RoleMale));
        worn.avatarInfo->hat = hat;
        Receive(MSG_WEARSTYLISH_INFO_SYNC, worn);
        Settle();
    }

    // The server is settled first, so that a request just sent is counted too.
    int Sent(MsgTypes type) {
        test::Settle(server);
        return server.Wire().Count(type);
    }
};

using FashionGallery = FashionWindows;

TEST_F(FashionWindows, AnOwnedPieceIsNotSoldAgain) {
    Show<StylishStoreUI>();
    Tap(CellOf(kBeretOffer));
    Tap("StylishStoreUI/BuyButton");
    Settle();
    EXPECT_TRUE(Shows("You already own Painter's Beret."));
    EXPECT_EQ(Sent(MSG_BAGSTYLISH_BUY_REQ), 0);
}

TEST_F(FashionWindows, ARefusedPurchaseShowsTheStoresErrorHint) {
    Show<StylishStoreUI>();
    MSG::MsgBagStylishBuyRes refused;
    refused.errorCode = 3;
    refused.stylishStoreId = kBeretOffer;
    Receive(MSG_BAGSTYLISH_BUY_RES, refused);
    RunFor(0.5F);
    EXPECT_TRUE(Shows("The shop has dealt with your order."));
}

TEST_F(FashionWindows, WearingWhatIsWornOrNoHatSendsNothing) {
    Show<StylishWearUI>();
    Tap("Grid/1HatWidget");
    Tap(CellOf(kBeret));
    Tap("StylishWearUI/WearButton");
    // The bare head must come before the take-off tap, which would otherwise have a beret to
    // remove.
    Wear(0);
    Tap("StylishWearUI/TakeoffHatButton");
    EXPECT_EQ(Sent(MSG_WEARSTYLISH_CHANGE_REQ), 0);
    EXPECT_EQ(Sent(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ), 0);
}

// A sync alone, as after a take-off, moves the marks.
TEST_F(FashionWindows, TheWornMarksFollowEverySync) {
    Show<StylishWearUI>();
    Tap("Grid/1HatWidget");
    Settle();
    EXPECT_TRUE(IsShown(CellOf(kBeret) + "/WearSprite"));
    Wear(kStrawHatPart);
    EXPECT_FALSE(IsShown(CellOf(kBeret) + "/WearSprite"));
    EXPECT_TRUE(IsShown(CellOf(kStrawHat) + "/WearSprite"));
}

TEST_F(FashionGallery, Windows) {
    Show<StylishStoreUI>();
    Tap(CellOf(3));
    Settle();
    ShotAtEveryShape("fashion_store");
    // The shop is closed first to keep it out of the wardrobe's pictures.
    StylishStoreUI::Instance().SetVisible(false);
    Settle();
    Show<StylishWearUI>();
    Tap("Grid/1HatWidget");
    Settle();
    ShotAtEveryShape("fashion_wardrobe");
}

}  // namespace
}  // namespace wm
