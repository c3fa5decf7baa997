/*
 * Checks the hatchery from its rules up to its windows. The pairing rule and the sort names are
 * tested as plain functions on records built here. The other tests send server messages to the
 * client and read the result from the hatch manager, the team, the talk menu or the queue of
 * hatching shows. Time passes for eggs only through events raised by hand, and two tests call the
 * login manager's disconnect handler to see which state outlives it.
 */
#include "engine/platform/mouse.h"
#include "login/login_mgr.h"
#include "pets/acquisition/hatch_egg_pass_ui.h"
#include "pets/acquisition/hatch_select_pet_lists.h"
#include "pets/acquisition/pet_egg_hatch_show.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "pets/acquisition/pet_hatch_tool.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "world/npc/service/npc_hatch_talk_ui.h"

namespace wm {
namespace {

using enum ePetHatchError;

constexpr std::uint32_t kMale = 1;
constexpr std::uint32_t kFemale = 2;
constexpr std::uint32_t kNoSex = 3;

// Only species and sex are set, which is all the pairing cases vary; the callers add an egg flag
// or an ability where they need one.
Ref<MSG::MsgPetInfo> Pet(std::uint32_t species, std::uint32_t sex) {
    auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petCfgId = species;
    pet->sex = sex;
    return pet;
}

TEST(PairingRule, GroupsComeBeforeSexesAndOneMorvexBreedsWithAnyone) {
    using enum ePetEggGroupType;
    test::LoadSampleTables({"pet"});
    // 1 and 5 share the meadow group; 2 and 8 are Morvex, 4 undiscovered, 7 only grass.
    const std::pair<int, List<ePetEggGroupType>> groups[] = {
        {1, {ePEGT_Field}}, {2, {ePEGT_Mimic}}, {4, {ePEGT_Undiscovered}}, {5, {ePEGT_Field, ePEGT_Grass}},
        {7, {ePEGT_Grass}}, {8, {ePEGT_Mimic}}};
    // Overwrites the groups in the loaded rows, so the cases below rest on the groups listed here
    // and not on the sample table.
    for (const auto& [species, eggGroups] : groups) {
        PetConfigMgr::Instance().GetConfig(species)->EggGroup = eggGroups;
    }
    // The cases fix the order of the checks. Species 1 and 7, both male, fail on group and on sex,
    // and the group is what is reported. Species 2 and 7 share neither a group nor differ in sex,
    // yet a single Morvex makes them a pair. An undiscovered partner still rules that out, and so
    // does a second Morvex. Two pets without a sex count as the same sex.
    const struct {
        Ref<MSG::MsgPetInfo> pet;
        Ref<MSG::MsgPetInfo> opposite;
        ePetHatchError expected;
    } cases[] = {
        {Pet(1, kMale), Pet(5, kFemale), ePHTE_None},
        {Pet(1, kMale), Pet(5, kMale), ePHTE_SexSame},
        {Pet(1, kNoSex), Pet(5, kNoSex), ePHTE_SexSame},
        {Pet(1, kMale), Pet(7, kFemale), ePHTE_EggGroupNoSame},
        {Pet(1, kMale), Pet(7, kMale), ePHTE_EggGroupNoSame},
        {Pet(2, kMale), Pet(7, kMale), ePHTE_None},
        {Pet(2, kMale), Pet(4, kFemale), ePHTE_UnDiscoveredEggGroup},
        {Pet(2, kMale), Pet(8, kFemale), ePHTE_TwoMorvex},
        {Pet(1, kMale), Pet(99, kFemale), ePHTE_UnKnownError},
        {Pet(1, kMale), nullptr, ePHTE_UnKnownError},
    };
    for (const auto& [pet, opposite, expected] : cases) {
        EXPECT_EQ(PetHatchTool::GetPetHatchError(pet, opposite), expected)
            << pet->petCfgId << " with " << (opposite ? opposite->petCfgId : 0);
    }
}

TEST(ParentSortNames, AreOfOneWidthSoThatTextOrderIsTheKeysOrder) {
    const auto name = [](std::uint32_t level, std::uint32_t star, eHatchSelectPetSortType sort) {
        MSG::MsgPetInfo pet;
        pet.level = level;
        pet.star = star;
        return HatchSelectPetComputerGridItem::SortName(pet, sort);
    };
    using enum eHatchSelectPetSortType;
    EXPECT_LT(name(100, 5, eHSPST_Level), name(99, 5, eHSPST_Level)) << "higher levels first";
    // With the star sort the stars outrank the level: level 10 with six stars comes before level
    // 90 with two.
    EXPECT_LT(name(10, 6, eHSPST_Star), name(90, 2, eHSPST_Star)) << "more stars first";
    EXPECT_LT(name(50, 10, eHSPST_Star), name(50, 9, eHSPST_Star));
    EXPECT_EQ(name(50, 40, eHSPST_Star), name(50, 10, eHSPST_Star)) << "stars beyond ten do not wrap";
    for (const std::string& each :
         {name(1, 0, eHSPST_Level), name(100, 10, eHSPST_Star), name(7, 3, eHSPST_None)}) {
        // Text is compared character by character, so names of different lengths would set digits
        // of different weight against each other. The sort without a key keeps the width too.
        EXPECT_EQ(each.size(), 10U) << each;
    }
    // Level 1 without stars is the last of the real pets in this order, so a filler that sorts
    // after it sorts after the others as well.
    EXPECT_LT(name(1, 0, eHSPST_Level), std::string(HatchSelectPetComputerGridItem::kEmptyName))
        << "fillers last";
}

/// The hatchery's state against messages the test sends, with the sample tables.
class Hatchery : public test::WindowTest {
protected:
    // Sends the pets as the whole team, in the order given. It also writes an object id into the
    // records passed in: with two pets the places are 1 and 2 and the ids 101 and 102. An egg that
    // TeamEgg is to find has to come first.
    void SyncTeam(const List<Ref<MSG::MsgPetInfo>>& pets) {
        MSG::MsgTeamPetSync sync;
        for (const Ref<MSG::MsgPetInfo>& pet : pets) {
            const auto entry = MakeRef<MSG::MsgTeamPetInfo>();
            // The count is read before the entry is added, so places begin at 1.
            entry->posIndex = sync.teamPetInfos.Count() + 1;
            entry->petInfo = pet;
            pet->petObjId = 100 + entry->posIndex;
            sync.teamPetInfos.push_back(entry);
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, sync);
    }

    static Ref<MSG::MsgPetInfo> Egg() {
        auto egg = Pet(1, kMale);
        egg->isEgg = true;
        return egg;
    }

    /// The team's record, as the client keeps it.
    static Ref<MSG::MsgPetInfo> TeamEgg() { return PetMgr::Instance().GetTeamAllPetInfo().Get(1); }

    static Ref<MSG::MsgPetInfo> WithAbility(std::uint32_t ability) {
        auto pet = Pet(1, kMale);
        pet->abilityType = ability;
        return pet;
    }

    // Raises the second event directly, so three seconds of hatching need no waiting and no
    // frames.
    static void Tick(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            PetHatchMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
        }
    }

    PetHatchMgr& hatchery = PetHatchMgr::Instance();
};

TEST_F(Hatchery, EggsOfTheTeamCountSecondsTwiceAsFastBesideAFlameBody) {
    const struct {
        std::uint32_t ability;
        std::uint32_t afterThreeSeconds;
    } cases[] = {{1, 3}, {86, 6}, {156, 6}};
    for (const auto& [ability, expected] : cases) {
        // Each case sends a new egg, so its count starts afresh: three ticks give 3 beside ability
        // 1, and 3 * 2 = 6 beside 86 or 156.
        SyncTeam({Egg(), WithAbility(ability)});
        Tick(3);
        EXPECT_EQ(TeamEgg()->hatchPetEggSeconds, expected) << ability;
    }
    PetHatchMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Minute);
    // The new team replaces the old one, egg included, and ticking a team that has no egg must do
    // nothing to it.
    SyncTeam({WithAbility(86)});
    Tick(3);
    EXPECT_FALSE(
        PetMgr::Instance().GetTeamAllPetInfo().Values().Any([](const auto& pet) { return pet->isEgg; }));
}

TEST_F(Hatchery, ParentsAreReplacedWholeAndADisconnectForgetsOnlyThem) {
    MSG::MsgHatchPetInfoRes both;
    both.hatchPet1 = Pet(1, kMale);
    both.hatchPet2 = Pet(4, kFemale);
    Receive(MSG_HATCHPET_INFO_RES, both);
    EXPECT_EQ(hatchery.GetHatchPetCnt(), 2U);
    // Only the second parent is filled in. The missing first one clears the parent held before, so
    // the count drops from 2 to 1 and the message is not merged into the old state.
    MSG::MsgHatchPetInfoRes second;
    second.hatchPet2 = Pet(4, kFemale);
    Receive(MSG_HATCHPET_INFO_RES, second);
    EXPECT_EQ(hatchery.GetHatchPetCnt(), 1U);
    EXPECT_FALSE(hatchery.GetHatchPetInfo1());

    MSG::MsgHatchPetHatchEggInfoRes egg;
    egg.isHaveEgg = true;
    Receive(MSG_HATCHPET_HATCHEGG_INFO_RES, egg);
    // The halved time comes from the team, the egg flag from the message before it. Neither
    // belongs to the parents, which is why both are still there after the disconnect.
    SyncTeam({Egg(), WithAbility(86)});
    EXPECT_TRUE(hatchery.IsHaveHatchEgg());
    EXPECT_TRUE(hatchery.IsHatchHalfTime());

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(hatchery.GetHatchPetCnt(), 0U);
    EXPECT_TRUE(hatchery.IsHaveHatchEgg()) << "the last egg report still stands";
    EXPECT_TRUE(hatchery.IsHatchHalfTime());
}

TEST_F(Hatchery, TheMenuStacksCancelThenTakeBackThenGive) {
    const struct {
        int parents;
        List<const char*> shown;
    } cases[] = {{0, {"CancelButton", "GiveButton"}},
                 {1, {"CancelButton", "GetButton", "GiveButton"}},
                 {2, {"CancelButton", "GetButton"}}};
    for (const auto& [parents, shown] : cases) {
        MSG::MsgHatchPetInfoRes info;
        // A null record stands for an empty place, so the message carries none, one or two
        // parents.
        info.hatchPet1 = parents > 0 ? Pet(1, kMale) : nullptr;
        info.hatchPet2 = parents > 1 ? Pet(4, kFemale) : nullptr;
        Receive(MSG_HATCHPET_INFO_RES, info);
        Show<NpcHatchTalkUI>();
        const Handle<Node> buttons = NpcHatchTalkUI::Instance().GetSceneNode()->Find("ButtonContainer");
        // Counting the active children catches a button that should be hidden; the loop below
        // checks only the expected ones by name.
        int active = 0;
        for (const Handle<Node>& button : buttons->Children()) {
            active += button->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(active, shown.Count()) << parents;
        for (int i = 0; i < shown.Count(); ++i) {
            const Handle<Node> button = buttons->Find(shown[i]);
            EXPECT_TRUE(button->ActiveSelf()) << shown[i];
            // The height follows from the place among the shown buttons, so hidden ones leave no
            // gap: GiveButton is two steps from the first button with one parent, but one step
            // with none.
            EXPECT_FLOAT_EQ(
                button->LocalPosition().y,
                NpcHatchTalkUI::kFirstButtonY + NpcHatchTalkUI::kButtonStep * static_cast<float>(i));
        }
        // The window is closed and settled before the next round, so that it opens anew with the
        // next number of parents.
        NpcHatchTalkUI::Instance().SetVisible(false);
        Settle();
    }
}

TEST_F(Hatchery, AHatchingThatCannotBeShownIsDroppedAndTheNextPlaysWhateverWaitsBehind) {
    constexpr std::uint32_t kWaiting = 25;
    PetEggHatchShowModule shows;
    shows.Init();
    // The bound is inclusive: 26 hatchings arrive, the first of the unknown species 999 and the
    // other 25 of species 4.
    for (std::uint32_t i = 0; i <= kWaiting; ++i) {
        MSG::MsgPetEggHatchSync sync;
        sync.petInfo = Pet(i == 0 ? 999U : 4U, kMale);
        Receive(MSG_PET_EGG_HATCH_SYNC, sync);
    }
    EXPECT_EQ(shows.WaitingCount(), kWaiting + 1) << "every hatching waits, however many";
    // One call both drops the hatching that cannot be shown and starts the next. The count falls
    // by one only, 26 to 25, so the one that plays is still counted among the waiting.
    EXPECT_TRUE(shows.CheckHandle());
    EXPECT_TRUE(shows.IsHandling());
    EXPECT_EQ(shows.WaitingCount(), kWaiting) << "the unknown species is gone, the Brookle plays";

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(shows.WaitingCount(), kWaiting) << "a disconnect keeps the queue";
    EXPECT_TRUE(shows.IsHandling());

    // A held right button passes the show as a touch does.
    EXPECT_TRUE(HatchEggPassUI::Instance().IsVisible());
    // The button stays held while the window settles, so that the show sees it down. It is let go
    // afterwards because the mouse state is global and would outlast this check.
    Mouse::SetHeld(Mouse::Button::Right, true);
    Settle();
    Mouse::SetHeld(Mouse::Button::Right, false);
    EXPECT_FALSE(HatchEggPassUI::Instance().IsVisible());

    shows.Release();
    // Still 25, so neither passing the show nor the release has taken an entry out.
    EXPECT_EQ(shows.WaitingCount(), kWaiting) << "nor does a release empty it";
}

}  // namespace
}  // namespace wm
