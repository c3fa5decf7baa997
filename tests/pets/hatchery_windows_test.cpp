/*
 * Drives the hatchery's windows in a client joined to a sandbox server and checks what they show,
 * choose and send. The fixture fills team and storage by commands run on the server, while the two
 * breeding parents come as a reply handed straight to the client. A test then shows a window, taps
 * nodes by path and reads labels, sprites or the server's wire. Windows are reached through
 * Instance(), so one that is hidden and shown again is the same object and may keep state.
 */
#include "engine/base/format.h"
#include "pets/acquisition/hatch_egg_pass_ui.h"
#include "pets/acquisition/hatch_pet_ui.h"
#include "pets/acquisition/hatch_select_pet_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"
#include "support/list_rest.h"
#include "support/log_check.h"
#include "world/npc/service/npc_egg_talk_ui.h"
#include "world/npc/service/npc_fossile_talk_ui.h"
#include "world/npc/service/npc_hatch_talk_ui.h"

namespace wm {
namespace {

// Genderless is a value of its own, 3; a parent that is not there at all is a null reference
// instead.
constexpr std::uint32_t kMale = 1;
constexpr std::uint32_t kFemale = 2;
constexpr std::uint32_t kNoSex = 3;

/// The hatchery's windows against the sandbox. The team is the first Cindlamb, a Brookle that is still an
/// egg, a Mossmuff and three Pebbits; the storage holds three more Pebbits, three Glimmels and three
/// Pipwhirls.
class HatcheryWindows : public test::SandboxWindowTest {
protected:
    HatcheryWindows() {
        EnterWorld([](sandbox::Session& session) {
            // Pets fill the team first and then the storage, so the order of the commands decides
            // who is where. Beside the Cindlamb, the first three add 1 + 1 + 3 pets and make a
            // team of six; the last three put 3 + 3 + 3 in the storage.
            sandbox::RunGmCommand(session, "addpet 7 14");
            sandbox::RunGmCommand(session, "addpet 1 9");
            sandbox::RunGmCommand(session, "addpet 13 1 3");
            sandbox::RunGmCommand(session, "addpet 13 30 3");
            sandbox::RunGmCommand(session, "addpet 16 20 3");
            sandbox::RunGmCommand(session, "addpet 10 5 3");
            // Index 1 is the team's second pet. The flag is set directly on the server's pet, so
            // the sync after it is what carries the change to the client.
            sandbox::TeamOf(session)[1]->isEgg = true;
            sandbox::SendAllPets(session);
        });
    }

    // Fills the two boxes of the parents' window, the first pet left and the second right; null
    // leaves a box empty. The sandbox's own state is not touched.
    void PlaceParents(Ref<MSG::MsgPetInfo> first, Ref<MSG::MsgPetInfo> second) {
        MSG::MsgHatchPetInfoRes info;
        info.hatchPet1 = std::move(first);
        info.hatchPet2 = std::move(second);
        Receive(MSG_HATCHPET_INFO_RES, info);
    }

    Ref<MSG::MsgPetInfo> Parent(std::uint32_t species, std::uint32_t sex) {
        const Ref<MSG::MsgPetInfo> pet = sandbox::MakePet(server, species, 12);
        // Written over whatever sex MakePet gave, so a case rests on the sex it names.
        pet->sex = sex;
        return pet;
    }
};

using HatcheryWindowsGallery = HatcheryWindows;

TEST_F(HatcheryWindows, AGenderlessParentShowsAsTheOppositeOfItsPartner) {
    // A row holds a parent's sex, its partner's and the sex to show. Genderless beside a female
    // (3, 2) gives male (1); two genderless pets stay 3, and a pet with a sex keeps it.
    const struct {
        std::uint32_t sex;
        std::uint32_t other;
        std::uint32_t shown;
    } cases[] = {{kNoSex, kFemale, kMale},
                 {kNoSex, kMale, kFemale},
                 {kNoSex, kNoSex, kNoSex},
                 {kFemale, kMale, kFemale}};
    for (const auto& [sex, other, shown] : cases) {
        // A failure prints both sexes run together: 32 is a genderless pet with a female partner.
        EXPECT_EQ(HatchPetPetContainer::GetShownSex(*Parent(4, sex), Parent(4, other)), shown)
            << sex << other;
    }
    EXPECT_EQ(HatchPetPetContainer::GetShownSex(*Parent(4, kNoSex), nullptr), kNoSex);
}

TEST_F(HatcheryWindows, TheTitleSaysWhetherTheParentsCanBreedAndWhyNot) {
    PlaceParents(Parent(4, kMale), Parent(4, kMale));
    Show<HatchPetUI>();
    EXPECT_EQ(TextOf("TopTitleContainer/ContentLabel"),
              "Cindlamb and Cindlamb do not seem interested in each other.");
    EXPECT_EQ(TextOf("HatchPetUI/WarningLabel"), "They are of the same sex.");
    // The window is closed before the second pair arrives, so the title is checked on a fresh
    // opening.
    HatchPetUI::Instance().SetVisible(false);
    Settle();

    PlaceParents(nullptr, Parent(7, kFemale));
    Show<HatchPetUI>();
    EXPECT_EQ(TextOf("TopTitleContainer/ContentLabel"), "Brookle waits for a partner.");
    EXPECT_EQ(TextOf("HatchPetUI/WarningLabel"), "");
    Tap("LeftPetContainer/PetButton");
    EXPECT_EQ(HatchPetUI::Instance().GetHatchPetPos(), HatchPetUI::kNoPos) << "an empty box is no choice";
}

TEST_F(HatcheryWindows, TakingBackCostsExactlyTheFee) {
    // Only the client is told of these parents, so the sandbox refuses to give one back.
    test::AllowErrors("There is no parent");
    PlaceParents(Parent(4, kMale), Parent(4, kFemale));
    const std::uint32_t fee = HatchPetUI::GetPetCostGold();
    // The amounts must rise, because the wire's count adds up over both passes. One gold short
    // sends nothing (count 0) and leaves the window open; the exact fee sends one request (count
    // 1) and closes it. In the other order the count would already be 1 at the smaller amount. The
    // subtraction is unsigned, so the fee must be at least one.
    for (const std::uint64_t gold : {fee - 1, fee}) {
        server.WithSession([&](sandbox::Session& session) {
            sandbox::RunGmCommand(session, Format("setcurrency 1 {0}", gold));
        });
        // Lets the new amount reach the client before the window is shown and the button tapped.
        test::Settle(server);
        Show<HatchPetUI>();
        Tap("RightPetContainer/PetButton");
        Tap("HatchPetUI/GetPetButton");
        Settle();
        // The request, if any, must have reached the sandbox before its wire is read.
        test::Settle(server);
        const bool sent = server.Wire().Count(MSG_HATCHPET_GETPET_REQ) == 1;
        EXPECT_EQ(sent, gold == fee) << gold;
        EXPECT_EQ(HatchPetUI::Instance().IsVisible(), !sent);
        RunFor(10);
    }
}

TEST_F(HatcheryWindows, TheChoiceLeavesEggsOutAndFillsTheStorageToTwentyCells) {
    Show<HatchSelectPetUI>();
    EXPECT_EQ(HatchSelectPetUI::Instance().GetSelectedPet()->petCfgId, 4U) << "the first team pet";
    EXPECT_TRUE(IsShown("PetTeamContainer/ScrollView/Grid/PetButton5/PetSprite")) << "no gap for the egg";
    EXPECT_FALSE(IsShown("PetTeamContainer/ScrollView/Grid/PetButton6/PetSprite"));
    // With the egg skipped, the second button holds the team's third pet, of species 1. Choosing
    // it must also take the mark from the first.
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    EXPECT_EQ(HatchSelectPetUI::Instance().GetSelectedPet()->petCfgId, 1U);
    EXPECT_TRUE(IsShown("PetTeamContainer/ScrollView/Grid/PetButton2/SelectedSprite"));
    EXPECT_FALSE(IsShown("PetTeamContainer/ScrollView/Grid/PetButton1/SelectedSprite"));
    const Handle<Node> grid = Find("PetComputerContainer/PetScrollView/Grid");
    EXPECT_EQ(grid->Children().FindAll([](const Handle<Node>& cell) { return cell->ActiveSelf(); }).Count(),
              20);
    // Fillers are told from pets by their name. Compared as text, ten nines come after any other
    // name of ten digits.
    EXPECT_EQ(grid->Children()
                  .FindAll([](const Handle<Node>& cell) { return cell->Name() == "9999999999"; })
                  .Count(),
              11)
        << "nine pets and eleven fillers";
}

// The drop-down is closed by its own buttons only, and the sort type outlives the window.
TEST_F(HatcheryWindows, TheSortDropDownStaysOpenOverAClose) {
    constexpr const char* kDropDown = "PetComputerContainer/SortTitleLabel/Container";
    Show<HatchSelectPetUI>();
    Tap("PetComputerContainer/SortTitleLabel/SortButton");
    EXPECT_TRUE(IsShown(kDropDown));
    HatchSelectPetUI::Instance().SetVisible(false);
    Settle();
    Show<HatchSelectPetUI>();
    EXPECT_TRUE(IsShown(kDropDown));
    Tap(Format("{0}/SortButton3", kDropDown));
    EXPECT_FALSE(IsShown(kDropDown));
}

TEST_F(HatcheryWindows, TheStorageComesToRestWithItsTopRowAtTheTop) {
    Show<HatchSelectPetUI>();
    RunFor(1);
    const Handle<Node> view = Find("PetComputerContainer/PetScrollView");
    EXPECT_TRUE(test::ListBeginsAtItsStart(*view->Get<ScrollView>(), *view->Find("Grid")));
}

// The alias gives the screenshots a suite name of their own over the same fixture, so they can be
// run or left out by a filter. Each window is hidden before the next is shown, which keeps it out
// of the later pictures.
TEST_F(HatcheryWindowsGallery, Windows) {
    PlaceParents(Parent(4, kMale), Parent(7, kNoSex));
    Show<HatchPetUI>();
    Tap("LeftPetContainer/PetButton");
    ShotAtEveryShape("hatch_parents");
    HatchPetUI::Instance().SetVisible(false);
    Show<HatchSelectPetUI>();
    ShotAtEveryShape("hatch_choose_parent");
    Tap("PetMainInfoContainer/PetDetailButton");
    Settle();
    ShotAtEveryShape("hatch_choose_parent_details");
    HatchSelectPetUI::Instance().SetVisible(false);
    Show<NpcHatchTalkUI>();
    ShotAtEveryShape("hatch_menu");
    NpcHatchTalkUI::Instance().SetVisible(false);
    Show<NpcEggTalkUI>();
    ShotAtEveryShape("egg_menu");
    NpcEggTalkUI::Instance().SetVisible(false);
    Show<NpcFossileTalkUI>();
    ShotAtEveryShape("fossil_menu");
    NpcFossileTalkUI::Instance().SetVisible(false);
    Show<HatchEggPassUI>();
    ShotAtEveryShape("hatch_show_pass");
}

}  // namespace
}  // namespace wm
