/*
 * Shows the item window for one pet and checks its item cells, the preview during a long press,
 * the paging and the one-key button. The fixture sets the player's level, the team and the bag by
 * messages, and keeps the pet so that tests can alter it and hand the same object to the window.
 * Extra items go into the global item table, and the destructor takes them out again.
 */
#include "config/item_config.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/sample_items.h"
#include "pets/items/pet_use_item_ui.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kOatStar = 100200;
constexpr std::uint32_t kHoneyStar = 100202;
constexpr std::uint32_t kFirstTestItem = 990101;
// Player level 1 lets pets reach level 20.
constexpr std::uint32_t kLevelCap = 20;

/// A Cindlamb of level 12 in the team, and a few treats in the bag.
class PetUseItemGallery : public test::SandboxWindowTest {
protected:
    PetUseItemGallery() {
        // The player's level decides how far a pet may grow, so it is set before the pet and the
        // window come into play.
        MSG::MsgPlayerChangeLvSync level;
        level.toLv = 1;
        Receive(MSG_PLAYER_CHANGE_LV_SYNC, level);
        pet = sandbox::MakePet(server, 4, 12);
        pet->petObjId = 1;
        MSG::MsgTeamPetSync team;
        team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
        team.teamPetInfos.back()->posIndex = 1;
        team.teamPetInfos.back()->petInfo = pet;
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        test::SyncItems({{kOatStar, 3}, {kHoneyStar, 2}});
    }

    ~PetUseItemGallery() override {
        // The item table is a singleton that outlives the test, so leftovers would lengthen the
        // lists in later ones. The range ends before nextItemId, and is empty when AddTreats was
        // never called.
        for (std::uint32_t id = kFirstTestItem; id < nextItemId; ++id) {
            ItemConfigMgr::Instance().config.Remove(id);
        }
    }

    // The treats are only defined and never put in the bag. That is enough for the window, which
    // lists experience items that are not held with a count of x0.
    void AddTreats(int count) {
        for (int made = 0; made < count; ++made) {
            const auto item = MakeRef<ItemConfig>();
            item->ID = nextItemId++;
            item->Name = "Test Treat";
            item->ItemType = eItemType::eIT_Exp;
            item->UseType = eItemUseType::eIUST_ForPet;
            item->Rank = eItemRank::eIR_Green;
            item->Param1 = 10;
            item->AtlasId = static_cast<int>(kOatStar);
            ItemConfigMgr::Instance().config.Set(item->ID, item);
        }
    }

    void Open() {
        PetUseItemUI::Instance().Show(pet, PetUseItemTypes::Exp);
        Settle();
    }

    [[nodiscard]] bool ShowsSoon(std::string_view text) {
        // RunUntil keeps the game running for up to three seconds, because a hint may come some
        // frames after the input that causes it.
        return RunUntil([&] { return static_cast<bool>(Shows(text)); }, 3);
    }

    Ref<MSG::MsgPetInfo> pet;
    std::uint32_t nextItemId = kFirstTestItem;
};

TEST_F(PetUseItemGallery, ExperienceItemsWithTheirCountsAndThePet) {
    Open();
    EXPECT_EQ(TextOf("PetUseItemUI/BgContainer/TitleLabel"), "Experience");
    EXPECT_EQ(TextOf("PetUseItemUI/100200/ItemWidget/NumberLabel"), "x3");
    EXPECT_EQ(TextOf("PetUseItemUI/100201/ItemWidget/NumberLabel"), "x0") << "listed though not held";
    EXPECT_EQ(TextOf("PetBasePropertiesContainer/LevelWidget/NumberLabel"), "Lv.12");
    // The pet itself: its model with star, rank, name, level and fight power.
    EXPECT_TRUE(IsShown("PetUseItemUI/PetContainer/PetBaseInfoContainer"));
    EXPECT_TRUE(Get<TextureWidget>("PetBaseInfoContainer/PetTexture")->GetTexture()) << "the model";
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/NameLabel"), "Cindlamb");
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/LvLabel/NumberLabel"), "12");
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/FightLabel/Num"),
              std::to_string(PetMath::GetPetFightPower(pet)));
    EXPECT_FALSE(
        Get<Sprite>("PetBaseInfoContainer/TopContainer/StarContainer/RankSprite")->SpriteName().empty());
    ShotAtEveryShape("pet_use_item");
}

TEST_F(PetUseItemGallery, HoldingALevelItemPreviewsUpToTheCapAndThenLocks) {
    // At 19 the pet is one level short of the cap, so a long hold has to stop the preview at 20
    // however much experience it adds up.
    pet->level = kLevelCap - 1;
    Open();
    LongPress("PetUseItemUI/100202/ItemWidget", 1.8F);
    EXPECT_EQ(TextOf("PetBasePropertiesContainer/LevelWidget/NumberLabel"), "Lv.20");
    EXPECT_TRUE(ShowsSoon("That is as far as it can grow for now."));

    // The level is raised directly on the shared pet object, with no message. The next tap sees a
    // pet at the cap and is answered with the hint about the player's level instead.
    pet->level = kLevelCap;
    Tap("PetUseItemUI/100200/ItemWidget");
    EXPECT_TRUE(ShowsSoon("Raise your own level to let this pet grow further."));
}

TEST_F(PetUseItemGallery, EachHoldPreviewsThePetOnShowAndNotOneFromAnEarlierHold) {
    Open();
    LongPress("PetUseItemUI/100202/ItemWidget", 1.3F);
    // The second pet differs in species and level, so stats kept from the first hold would show up
    // as another number.
    const auto brookle = sandbox::MakePet(server, 7, 5);
    brookle->petObjId = 2;
    PetUseItemUI::Instance().Refresh(brookle, PetUseItemTypes::Exp);
    // This is read after the switch but before the second hold, which makes it the new pet's own
    // value to compare with.
    const std::string ownHp = TextOf("PetBasePropertiesContainer/AttrContainer/AttrTitleLabel1/NumberLabel");
    LongPress("PetUseItemUI/100202/ItemWidget", 1.3F);
    EXPECT_EQ(TextOf("PetBasePropertiesContainer/AttrContainer/AttrTitleLabel1/NumberLabel"), ownHp);
}

TEST_F(PetUseItemGallery, AHoldThatRunsOutLocksTheCellAndItsUnlockOutlivesNoClosedWindow) {
    Open();
    LongPress("PetUseItemUI/100200/ItemWidget", 2.6F);
    EXPECT_TRUE(ShowsSoon("Oat Star"));
    Tap("PetUseItemUI/BgContainer/CloseButton");
    Settle();
    // The wait gives a delayed unlock time to fall due while the window is closed, when the cell
    // it was meant for may be gone.
    RunFor(6);
    Open();
    EXPECT_EQ(TextOf("PetUseItemUI/100200/ItemWidget/NumberLabel"), "x3") << "made again, unlocked";
}

TEST_F(PetUseItemGallery, PagesHoldSixAndStayInRange) {
    AddTreats(10);
    Open();
    // With six to a page, three pages mean 13 to 18 items: the ten treats plus the experience
    // items that the configuration already has.
    EXPECT_EQ(TextOf("PetUseItemUI/PageBody/PageLabel"), "1/3");
    Tap("PetUseItemUI/PageBody/NextButton");
    Tap("PetUseItemUI/PageBody/NextButton");
    EXPECT_EQ(TextOf("PetUseItemUI/PageBody/PageLabel"), "3/3");
    // One tap more than there are pages must leave the label at 3/3, neither running past the end
    // nor wrapping to the first page.
    Tap("PetUseItemUI/PageBody/NextButton");
    EXPECT_EQ(TextOf("PetUseItemUI/PageBody/PageLabel"), "3/3");
    ShotAtEveryShape("pet_use_item_last_page");
}

// The one-key level-up spends experience items, so it shows on their page alone, as the page controls do.
TEST_F(PetUseItemGallery, TheOneKeyLevelUpShowsOnlyWithTheExperienceItems) {
    Open();
    EXPECT_TRUE(IsShown("PetUseItemUI/ItemContainer/OneKeyLvUpButton"));
    for (const PetUseItemTypes kind : {PetUseItemTypes::Characterstic, PetUseItemTypes::Hp}) {
        PetUseItemUI::Instance().Refresh(pet, kind);
        Settle();
        EXPECT_FALSE(IsShown("PetUseItemUI/ItemContainer/OneKeyLvUpButton")) << static_cast<int>(kind);
    }
    ShotAtEveryShape("pet_use_item_hp");
    // Going back to the first kind shows that the button is switched on again, and not merely
    // hidden for good after the first change.
    PetUseItemUI::Instance().Refresh(pet, PetUseItemTypes::Exp);
    Settle();
    EXPECT_TRUE(IsShown("PetUseItemUI/ItemContainer/OneKeyLvUpButton"));
}

}  // namespace
}  // namespace wm
