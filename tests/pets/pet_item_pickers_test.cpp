/*
 * Walks through the window that picks a team pet and the one that picks a skill, as using or
 * holding an item opens them. A tap in the pet window only marks; OK hands the slot to whoever
 * asked, which for a skill item opens the skill window, where a tap on a fitting skill finishes
 * the use. The windows are single instances, so a chosen slot can outlast one opening, and one
 * test relies on that.
 */
#include <vector>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "items/sample_items.h"
#include "items/use/item_carry_mgr.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/pet_item_use_ui.h"
#include "pets/items/skill_item_use_ui.h"
#include "pets/pet_tool.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kMintDrop = 100600;
constexpr std::uint32_t kPrismDust = 100215;
constexpr std::uint32_t kLuckyBell = 300003;

/// A team of a Cindlamb with a tired skill and a full one, a shiny Pebbit, and an egg between them.
class PetItemPickerGallery : public test::SandboxWindowTest {
protected:
    PetItemPickerGallery() {
        MSG::MsgPlayerChangeLvSync level;
        level.toLv = 10;
        Receive(MSG_PLAYER_CHANGE_LV_SYNC, level);
        const auto cindlamb = MakeTeamPet(1, 1, 12);
        // Only the first skill is drained; the second keeps its full points and serves as the one
        // that must be refused.
        cindlamb->skillInfo.front()->curentPP = 3;
        const auto egg = MakeTeamPet(2, 16, 1);
        // The egg holds slot 2, so widget numbers and slots stay equal only if the window leaves a
        // gap instead of moving Pebbit up.
        egg->isEgg = true;
        const auto pebbit = MakeTeamPet(3, 13, 20);
        pebbit->isShiny = true;
        pebbit->hp = 0;
        ReceiveTeam({cindlamb, egg, pebbit});
        test::SyncItems({{kMintDrop, 3}, {kPrismDust, 1}, {kLuckyBell, 1}});
    }
};

TEST_F(PetItemPickerGallery, ASkillItemAsksForAPetAndThenASkillThatTheItemFits) {
    ItemUseMgr::Instance().UseItem(kMintDrop);
    Settle();
    ASSERT_TRUE(PetItemUseUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("PetWidget1"));
    EXPECT_FALSE(IsShown("PetWidget2")) << "an egg";
    EXPECT_TRUE(IsShown("PetWidget3"));
    // Only the current health is compared, because the maximum after the slash depends on the
    // pet's stats.
    EXPECT_EQ(TextOf("PetWidget3/HpProgressBar/HpLabel").substr(0, 2), "0/") << "a fainted pet";
    EXPECT_EQ(TextOf("PetWidget3/StatusSprite/StatusLabel"), MsgCfgTool::GetMessage("PetFaint"));
    EXPECT_FALSE(IsShown("PetWidget1/StatusSprite")) << "a healthy pet shows no status";

    Tap("PetWidget1");
    Settle();
    EXPECT_TRUE(PetItemUseUI::Instance().IsVisible()) << "a tap only marks the pet";
    EXPECT_TRUE(IsShown("PetWidget1/SelectedSprite"));
    ShotAtEveryShape("pet_item_use");
    Tap("PetItemUseUI/OKButton");
    Settle();
    EXPECT_FALSE(PetItemUseUI::Instance().IsVisible());
    ASSERT_TRUE(SkillItemUseUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("SkillWidget2"));
    EXPECT_EQ(TextOf("SkillWidget1/PPTitleLabel/PPNumberLabel").substr(0, 2), "3/");
    ShotAtEveryShape("skill_item_use");

    Tap("SkillWidget2");
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows("has all its power points")); }, 3));
    EXPECT_TRUE(SkillItemUseUI::Instance().IsVisible()) << "a full skill cannot be chosen";
    // No OK follows here: choosing a skill that fits closes the window and sends the use at once.
    Tap("SkillWidget1");
    Settle();
    EXPECT_FALSE(SkillItemUseUI::Instance().IsVisible());
    EXPECT_FALSE(ItemUseMgr::Instance().GetItemCfg()) << "the use has gone out";
}

TEST_F(PetItemPickerGallery, ACardNamesATeamPetAsEveryWindowDoesWithItsDegree) {
    const auto pet = MakeTeamPet(1, 1, 12);
    pet->degree = 3;
    ReceiveTeam({pet});
    PetItemUseUI::Instance().Show(false, [](std::uint32_t) {});
    Settle();
    // Guards the check below: if both names were equal, it would pass even with the degree left
    // out.
    ASSERT_NE(PetTool::GetPetName(pet), PetTool::GetPetName(pet, false)) << "the degree shows in the name";
    EXPECT_EQ(Find("PetWidget1/TitleLabel")->Get<Label>()->Text(), PetTool::GetPetName(pet));
}

TEST_F(PetItemPickerGallery, ThePetItemsEffectDecidesWhoCanBeChosenButHoldingSuitsAnyone) {
    ItemUseMgr::Instance().UseItem(kPrismDust);
    Settle();
    Tap("PetWidget3");
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows("This pet sparkles already.")); }, 3));
    EXPECT_FALSE(IsShown("PetWidget3/SelectedSprite")) << "a refused pet is not marked";
    EXPECT_TRUE(PetItemUseUI::Instance().IsVisible());
    Tap("PetItemUseUI/BgContainer/CloseButton");
    Settle();

    ItemCarryMgr::Instance().CarryItem(kLuckyBell);
    Settle();
    // The tap on widget 3 comes first so that marking widget 1 has to take the mark away from it.
    Tap("PetWidget3");
    Tap("PetWidget1");
    Settle();
    EXPECT_FALSE(IsShown("PetWidget3/SelectedSprite")) << "one pet is marked at a time";
    EXPECT_TRUE(IsShown("PetWidget1/SelectedSprite"));
    Tap("PetItemUseUI/OKButton");
    Settle();
    EXPECT_FALSE(PetItemUseUI::Instance().IsVisible());
}

TEST_F(PetItemPickerGallery, OKWithoutATapTakesThePetChosenInAnEarlierOpeningAndClosingCallsNothing) {
    std::vector<std::uint32_t> picked;
    const auto pick = [&picked](std::uint32_t slot) { picked.push_back(slot); };
    PetItemUseUI::Instance().Show(true, pick);
    Settle();
    // Needs a window that remembers no pet yet; with nothing chosen, OK calls nothing.
    Tap("PetItemUseUI/OKButton");
    Settle();
    EXPECT_TRUE(picked.empty()) << "no pet was ever chosen";

    PetItemUseUI::Instance().Show(true, pick);
    Settle();
    // This tap is remembered although the window is closed without OK; it is the 3 that OK hands
    // over in the next opening, where no widget is marked.
    Tap("PetWidget3");
    Tap("PetItemUseUI/BgContainer/CloseButton");
    Settle();
    EXPECT_TRUE(picked.empty()) << "closed without OK";

    PetItemUseUI::Instance().Show(true, pick);
    Settle();
    EXPECT_FALSE(IsShown("PetWidget3/SelectedSprite")) << "an opening clears the marks";
    Tap("PetItemUseUI/OKButton");
    Settle();
    EXPECT_EQ(picked, std::vector<std::uint32_t>{3});
}

TEST_F(PetItemPickerGallery, OKHandsOverTheSlotBeforeClosingSoAPickerAskedForAgainClosesToo) {
    std::vector<std::uint32_t> picked;
    // The callback runs inside the OK press and shows the same window again. The close that
    // follows shuts this new opening as well, so the inner callback is not called and picked keeps
    // only the 1.
    PetItemUseUI::Instance().Show(true, [&picked](std::uint32_t slot) {
        picked.push_back(slot);
        PetItemUseUI::Instance().Show(true, [&picked](std::uint32_t again) { picked.push_back(again); });
    });
    Settle();
    Tap("PetWidget1");
    Tap("PetItemUseUI/OKButton");
    Settle();
    EXPECT_EQ(picked, std::vector<std::uint32_t>{1});
    EXPECT_FALSE(PetItemUseUI::Instance().IsVisible());
}

}  // namespace
}  // namespace wm
