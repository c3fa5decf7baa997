/*
 * Plays the tower fight window against the sandbox server: choosing a team, starting a fight or an
 * auto fight, and moving on to other layers. The fixture enters the world, adds pets and then
 * delivers a tower sync that fixes how far the player has come. Tests open a layer, tap nodes by
 * their path and read back labels, the window's team or the requests in the server's wire log. The
 * team lives on in the window between openings, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include "engine/gui/controls/scroll_view.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/fight/rune_tower_fight_ui.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::uint32_t kPebbit = 13;
// Long enough for a floating hint to go.
constexpr float kHintSeconds = 4;
// Taps and checks find nodes by path, so these strings must match the window's node names. The
// open and the locked auto fight buttons are separate nodes.
constexpr char kFight[] = "RuneTowerFightUI/RightContainer/FightButton";
constexpr char kAutoFight[] = "RuneTowerFightUI/RightContainer/AutoFightButton";
constexpr char kLockedAutoFight[] = "RuneTowerFightUI/RightContainer/LockAutoFightButton";

/// A role with seven pets and the Vigor tower's first two layers cleared.
class RuneTowerFightGallery : public test::SandboxWindowTest {
protected:
    RuneTowerFightGallery() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, Format("addpet {0} 8 7", kPebbit));
        });
        // Delivered after entering the world, so that it sets the final state. One auto fight is
        // used up, which the window shows as "4/5". With two layers cleared, 101 and 102 are done,
        // 103 is next and 104 lies beyond it.
        MSG::MsgRuneTowerBaseInfoSync sync;
        sync.todayAutoFightCnt = 1;
        sync.towerTypeInfo.push_back(MakeRef<MSG::MsgRuneTowerTypeInfo>());
        sync.towerTypeInfo.back()->towerType = 1;
        sync.towerTypeInfo.back()->maxLayer = 2;
        Receive(MSG_RUNETOWER_BASEINFO_SYNC, sync);
    }

    // The layer id carries the tower and the layer: 103 is layer 3 of tower 1. The flag asks for
    // the layer's raised-odds keepers.
    void Open(std::uint32_t towerId, bool isItemUpOdds = false) {
        const auto layer = MakeRef<MSG::MsgRuneTowerLayerInfo>();
        layer->towerId = towerId;
        layer->isItemUpOdds = isItemUpOdds;
        RuneTowerFightUI::Instance().Show(layer);
        Settle();
    }

    static List<Pet> AllPets() { return PetMgr::Instance().GetAllPetInfo(true); }

    void TapPet(const Pet& pet) {
        // The cells are named after the pet's object id, so a pet is found wherever the list has
        // placed it.
        Tap(Format("WrapContent/ID_{0}", pet->petObjId));
        Settle();
    }

    // Counts the whole log since the server started, so a second look in the same test includes
    // earlier requests.
    int Sent(MsgTypes type) { return server.Wire().Count(type); }
};

TEST_F(RuneTowerFightGallery, ATeamOfSixInTheOrderChosenKeptForTheNextLayer) {
    Open(101);
    const List<Pet> pets = AllPets();
    ASSERT_GE(pets.Count(), 7);
    // With nobody chosen, the button only raises a hint, and the window stays open for the taps
    // that follow.
    Tap(kFight);
    EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(Shows("Choose at least one pet")); }, 1));
    for (int place = 0; place < 7; ++place) {
        TapPet(pets[place]);
    }
    RuneTowerFightUI& window = RuneTowerFightUI::Instance();
    ASSERT_EQ(window.GetPetAllContainerPos().Count(), RuneTowerFightUI::kMaxTeam) << "a seventh does nothing";
    EXPECT_EQ(window.GetPetAllContainerPos().front().second, pets[0]->petObjId);
    // The first pet leaves and the others move up, so the second one chosen leads a team of five.
    TapPet(pets[0]);
    EXPECT_EQ(window.GetPetAllContainerPos().front().second, pets[1]->petObjId) << "a chosen one taps out";
    EXPECT_EQ(TextOf("RuneTowerFightUI/RightContainer/AutoFightContainer/CountLabel"), "4/5");
    EXPECT_TRUE(IsShown(kAutoFight)) << "the layer is cleared";
    // Waits until the hint from the empty team has gone, as it would otherwise be in the pictures.
    RunFor(kHintSeconds);
    ShotAtEveryShape("rune_tower_fight");

    // The auto fight names the team in the order chosen.
    Tap(kAutoFight);
    // The request is read on the server's side, so the server has to settle along with the window.
    Settle(server);
    const auto request = server.Wire().Last<MSG::MsgRuneTowerAutoFightReq>(MSG_RUNTOWER_AUTOFIGHT_REQ);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->petPosInfo.Count(), 5);
    // The request names places, not pets. The container and position are looked up again to learn
    // which pet stands there.
    EXPECT_EQ(PetMgr::Instance()
                  .GetPetPosInfo({static_cast<ePetContainerType>(request->petPosInfo[0]->container),
                                  request->petPosInfo[0]->posIndex})
                  ->petObjId,
              pets[1]->petObjId);

    Tap("RuneTowerFightUI/BgContainer/CloseButton");
    Settle();
    Open(103, true);
    EXPECT_EQ(RuneTowerFightUI::Instance().GetPetAllContainerPos().Count(), 5)
        << "the team waits for the next layer";
    EXPECT_TRUE(IsShown(kLockedAutoFight)) << "the next layer is not cleared";
    EXPECT_FALSE(IsShown(kAutoFight));
}

TEST_F(RuneTowerFightGallery, KeepersFillTheirPlacesAndAnEmptyOneFollows) {
    Open(103, true);
    EXPECT_EQ(TextOf("RuneTowerFightUI/RightContainer/LayerLabel"), "Layer 3");
    EXPECT_TRUE(IsShown("RightContainer/RuntTowerFightRightSpecficLayerContainer"));
    EXPECT_TRUE(IsShown("NpcScrollView/Grid/10000001/InfoContainer"));
    // Empty places have cell names of their own range, apart from the keeper's cell 10000001.
    EXPECT_TRUE(IsShown("NpcScrollView/Grid/11000000/EmptyContainer")) << "one keeper, three empty places";
    ShotAtEveryShape("rune_tower_fight_raised_odds");
}

TEST_F(RuneTowerFightGallery, ThePetListGlidesBackToItsStartForEachLayer) {
    Open(101);
    const Handle<Node> list = Find("RuneTowerFightUI/LeftContainer/PetScrollView");
    const Vec3 start = list->LocalPosition();
    // The list is moved away by 150 first; without that, its return would have nothing to show.
    list->Get<ScrollView>()->MoveRelative(Vec2(0, 150));
    Tap("RuneTowerFightUI/BgContainer/CloseButton");
    Settle();

    const auto layer = MakeRef<MSG::MsgRuneTowerLayerInfo>();
    layer->towerId = 102;
    // Show is called directly, because Open also waits for the window to settle and the glide
    // would be over before the first check.
    RuneTowerFightUI::Instance().Show(layer);
    EXPECT_NE(list->LocalPosition(), start) << "it glides, it does not jump";
    Settle();
    EXPECT_EQ(list->LocalPosition(), start);
}

TEST_F(RuneTowerFightGallery, ALayerBeyondTheNextOneDoesNotFight) {
    Open(101);
    // A pet is chosen on an open layer and stays in the team. Without it the empty-team hint would
    // stop the button, and the missing request would prove nothing about layer 104.
    TapPet(AllPets().front());
    Open(104);
    Tap(kFight);
    Settle(server);
    EXPECT_EQ(Sent(MSG_RUNTOWER_FIGHT_REQ), 0);
    Open(103, true);
    // The same team on the next layer sends exactly one request and closes the window, so it was
    // the layer that held it back before.
    Tap(kFight);
    Settle(server);
    EXPECT_EQ(Sent(MSG_RUNTOWER_FIGHT_REQ), 1);
    EXPECT_FALSE(RuneTowerFightUI::Instance().IsVisible());
}

}  // namespace
}  // namespace wm
