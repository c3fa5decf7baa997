/*
 * Drives the offer to resume a fled wild battle, and the window for luring a pet, through the real
 * UI. The first test flees and accepts the offer by taps, while the second delivers the offer as a
 * server message and calls the disconnect handler itself. Both read the outcome from FieldPetMgr,
 * which holds the pending offer. The last test fills the lure window and checks the request that
 * reaches the server's wire.
 */
#include "config/item_config.h"
#include "login/login_mgr.h"
#include "protocol/pets/perfect_catch.pb.h"
#include "protocol/world/field_pet.pb.h"
#include "support/game/journey.h"
#include "support/game/wire.h"
#include "world/field/field_pets/field_pet_mgr.h"
#include "world/field/perfect_catch/perfect_catch_pet_ui.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kHoney = 170301;
constexpr std::uint32_t kGlimmerFlute = 170311;
constexpr std::uint32_t kVigourFlute = 170313;

bool IsFighting() {
    return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight);
}

TEST_F(Journey, FieldPet) {
    EnterWorld();
    Gm("fight 1 3");
    WaitUntil("the fight", [] { return IsFighting(); });
    WaitForText("Flee");
    TapText("Flee");
    WaitForText("The wild Lv.3 Mossmuff is still nearby. Go on with the fight?");
    Shot("prompt");
    // Has to be checked before OK is tapped, since accepting uses the offer up, as the check after
    // the second fight shows.
    EXPECT_TRUE(FieldPetMgr::Instance().GetFieldPetInfo());
    TapText("OK");
    WaitUntil("the fight again", [] { return IsFighting(); });
    EXPECT_FALSE(FieldPetMgr::Instance().GetFieldPetInfo());
    Shot("fight_again");
}

// Only the player's answer or the server's withdrawal ends an offer; a lost connection does not.
TEST_F(Journey, FieldPet_AnOfferOutlivesTheConnection) {
    EnterWorld();
    MSG::MsgFieldPetInfoSync offer;
    offer.petCfgId = 1;
    offer.petLv = 3;
    test::Deliver(MSG_FIELDPET_INFO_SYNC, offer);
    Settle();
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(FieldPetMgr::Instance().GetFieldPetInfo());
    // The level stays at 3, so the withdrawal rests on the species alone.
    offer.petCfgId = 0;
    test::Deliver(MSG_FIELDPET_INFO_SYNC, offer);
    Settle();
    EXPECT_FALSE(FieldPetMgr::Instance().GetFieldPetInfo()) << "a species of 0 withdraws it";
}

// The opening clears every slot; an item given with the opening must survive it.
TEST_F(Journey, FieldPet_LureInThePerfectCatchWindow) {
    EnterWorld();
    PerfectCatchPetUI& window = PerfectCatchPetUI::Instance();
    window.ShowByItemConfig(ItemConfigMgr::Instance().GetConfig(kHoney));
    WaitFor("PerfectCatchPetUI/CatchButton");
    // Nothing has been tapped yet, so the honey can only have come from the opening call.
    EXPECT_EQ(window.GetHoneySlot()->GetItemConfigId(), kHoney);
    EXPECT_FALSE(window.GetFluteSlot(3)->IsRedDotShown()) << "no flute in the bag fits it";
    EXPECT_TRUE(window.GetFluteSlot(2)->IsExpectantItem(ItemConfigMgr::Instance().GetConfig(kVigourFlute)));
    EXPECT_FALSE(window.GetFluteSlot(3)->IsExpectantItem(ItemConfigMgr::Instance().GetConfig(kVigourFlute)));
    Shot("honey");

    Tap("PerfectCatchPetUI/SGAddButton");
    WaitFor("ItemSelectFrameUI");
    // Cells are named by rank and id.
    Tap("ItemSelectFrameUI/160170311");
    Tap("ItemSelectFrameUI/SelectButton");
    WaitUntilGone("ItemSelectFrameUI");
    Tap("PerfectCatchPetUI/AddButton1");
    WaitFor("ItemSelectFrameUI");
    // The name is rank 170 followed by id 170313, so it must change along with kVigourFlute or the
    // item's rank.
    Tap("ItemSelectFrameUI/170170313");
    Tap("ItemSelectFrameUI/SelectButton");
    WaitUntilGone("ItemSelectFrameUI");
    Shot("lures");

    Tap("PerfectCatchPetUI/CatchButton");
    Settle();
    const auto sent =
        Server().Wire().Last<MSG::MsgPerfectCatchPetUseItemReq>(MSG_PERFECTCATCHPET_USEITEM_REQ);
    // Stops the test when no request was sent, before the lines below dereference it.
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->honeyItemId, kHoney);
    // The list is compared in order: the flute picked through SGAddButton comes first, then the
    // one from AddButton1.
    EXPECT_EQ(sent->fluteItemIdList, (List<std::uint32_t>{kGlimmerFlute, kVigourFlute}));
}

}  // namespace
}  // namespace wm
