/*
 * Checks the incubator centre and its egg chooser, along with the helpers that write a remaining
 * time and name an egg's cell. There is no sandbox here: a test that needs eggs hands the client a
 * team sync and keeps the pets it put in. Those pets then lead to their cells, because a cell's
 * node bears the name that SortName makes from the egg. The two plain tests at the top call the
 * helpers without a window.
 */
#include "engine/base/format.h"
#include "pets/acquisition/incubator/incubator_center_ui.h"
#include "pets/acquisition/incubator/select_incubator_egg_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/window_test.h"
#include "support/list_rest.h"
#include "support/log_check.h"

namespace wm {
namespace {

class Incubators : public test::WindowTest {
protected:
    /// Eggs of these species in the team, at the levels of their species numbers, in the order given.
    List<Ref<MSG::MsgPetInfo>> TeamEggs(std::initializer_list<std::uint32_t> species) {
        // Species 1, 4 and 7 become places 1 to 3 with ids 501, 504 and 507 and levels 1, 4 and 7.
        // The species must differ, or two eggs would share an id and a level, and with it a cell
        // name.
        MSG::MsgTeamPetSync team;
        List<Ref<MSG::MsgPetInfo>> eggs;
        for (const std::uint32_t kind : species) {
            const auto entry = MakeRef<MSG::MsgTeamPetInfo>();
            // The count is read before the entry is added, so places start at 1.
            entry->posIndex = team.teamPetInfos.Count() + 1;
            entry->petInfo = MakeRef<MSG::MsgPetInfo>();
            entry->petInfo->petCfgId = kind;
            entry->petInfo->petObjId = 500 + kind;
            entry->petInfo->level = kind;
            entry->petInfo->isEgg = true;
            team.teamPetInfos.push_back(entry);
            eggs.push_back(entry->petInfo);
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        return eggs;
    }
};

using IncubatorsGallery = Incubators;

TEST(IncubatorTime, IsWrittenAsTheTimeOfDayThatManySecondsAfterMidnight) {
    // 3725 is 1 x 3600 + 2 x 60 + 5. Past a day the clock starts over: 90000 - 86400 leaves 3600,
    // one hour.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {5, "00:00:05"}, {3725, "01:02:05"}, {0, "00:00:00"}, {90000, "01:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(IncubatorTime::Text(seconds), text) << seconds;
    }
}

TEST(IncubatorEggNames, AreOfOneWidthWithLevelsAndStarsClamped) {
    MSG::MsgPetInfo egg;
    egg.level = 1;
    egg.star = 0;
    EXPECT_EQ(IncubatorEggGridItem::SortName(egg, eSelectIncubatorEggSortType::eSIEST_Level), "0991000099");
    // A star count out of range still gives ten characters, with neither a minus sign nor an extra
    // digit, so names can be compared as text. The level stays 1 from the check before.
    egg.star = 40;
    EXPECT_EQ(IncubatorEggGridItem::SortName(egg, eSelectIncubatorEggSortType::eSIEST_Star), "0000000099");
}

TEST_F(Incubators, TheShorterBoostShowsFirstThenTheLongerThenNone) {
    Show<PetIncubatorCenterUI>();
    for (int slot = 1; slot <= IncubatorCenterContainer::kSlots; ++slot) {
        EXPECT_TRUE(IsShown(Format("SlotContainer/Slot{0}/AddButton", slot))) << slot;
    }
    EXPECT_EQ(TextOf("IntelligenceBanner/TimeLabel"), "00:00:05");
    EXPECT_FALSE(IsShown("TemperateBanner"));
    // Six seconds outlast the five on the label and bring on the second banner. Fifteen more make
    // 21 since the opening, by when the longer boost has run out too.
    RunFor(6);
    EXPECT_FALSE(IsShown("IntelligenceBanner"));
    EXPECT_TRUE(IsShown("TemperateBanner"));
    RunFor(15);
    EXPECT_FALSE(IsShown("TemperateBanner"));
    EXPECT_FALSE(IsShown("IntelligenceBanner"));
}

TEST_F(Incubators, ChosenEggsAreLoggedInTheOrderOfChoosingAndForgottenOnClose) {
    const List<Ref<MSG::MsgPetInfo>> eggs = TeamEggs({1, 4, 7});
    SelectIncubatorEggUI& window = Show<SelectIncubatorEggUI>();
    EXPECT_EQ(window.GetCellCount(), SelectIncubatorEggUI::kLeastCells) << "three eggs and seventeen fillers";
    const auto cellOf = [](const Ref<MSG::MsgPetInfo>& egg) {
        return Format("EggScrollView/Grid/{0}",
                      IncubatorEggGridItem::SortName(*egg, eSelectIncubatorEggSortType::eSIEST_Level));
    };
    // The taps choose species 7, 1 and 4. The two further taps on the first egg unmark it and mark
    // it again, which moves it to the end: 7, 4, 1.
    for (const int chosen : {2, 0, 1}) {
        Tap(cellOf(eggs[chosen]));
    }
    Tap(cellOf(eggs[0]));
    Tap(cellOf(eggs[0]));
    EXPECT_TRUE(IsShown(cellOf(eggs[0]) + "/MarkSprite"));
    Tap("SelectIncubatorEggUI/ConfirmButton");
    Settle();
    EXPECT_FALSE(window.IsVisible());
    const std::string log = test::LoggedText();
    // A plain text search: "species #1" would also match a species 10 or 13, so the eggs of this
    // test need numbers that do not begin alike.
    const std::size_t mossmuff = log.find("species #7");
    const std::size_t brookle = log.find("species #4");
    const std::size_t cindlamb = log.find("species #1");
    ASSERT_NE(mossmuff, std::string::npos);
    EXPECT_LT(mossmuff, brookle) << "in the order of choosing, the unmarked and marked again last";
    EXPECT_LT(brookle, cindlamb);

    // The eggs are still in the team, so the same cell is found again, now without its mark.
    Show<SelectIncubatorEggUI>();
    EXPECT_TRUE(window.GetChoice().empty());
    EXPECT_FALSE(IsShown(cellOf(eggs[0]) + "/MarkSprite"));
}

TEST_F(Incubators, TheEggListComesToRestWithItsTopRowAtTheTop) {
    Show<SelectIncubatorEggUI>();
    RunFor(1);
    const Handle<Node> view = Find("SelectIncubatorEggUI/EggScrollView");
    EXPECT_TRUE(test::ListBeginsAtItsStart(*view->Get<ScrollView>(), *view->Find("Grid")));
}

TEST_F(IncubatorsGallery, Windows) {
    Show<PetIncubatorCenterUI>();
    ShotAtEveryShape("incubator_centre");
    Tap("IncubatorCenterContainer/SpeedButton");
    Settle();
    ShotAtEveryShape("incubator_boosts");
    PetIncubatorCenterUI::Instance().SetVisible(false);
    const List<Ref<MSG::MsgPetInfo>> eggs = TeamEggs({1, 4, 7, 10, 13});
    Show<SelectIncubatorEggUI>();
    // Marks the egg of species 4, so the picture shows a chosen cell among unchosen ones.
    Tap(Format("EggScrollView/Grid/{0}",
               IncubatorEggGridItem::SortName(*eggs[1], eSelectIncubatorEggSortType::eSIEST_Level)));
    ShotAtEveryShape("incubator_eggs");
}

}  // namespace
}  // namespace wm
