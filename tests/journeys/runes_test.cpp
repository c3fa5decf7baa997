#include "engine/gui/controls/scroll_view.h"
#include "pets/pet_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "runes/rune_local_save.h"
#include "runes/rune_mgr.h"
#include "runes/windows/rune_convert_ui.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// A new role's bag: two Fang runes, of three and two stars, come first among the Fang runes.
constexpr std::uint32_t kThreeStarFang = 1;
constexpr std::uint32_t kFang = 2;
// The bag index of the one Vigor rune, a rare one.
constexpr std::uint32_t kVigor = 3;

Ref<MSG::MsgPetInfo> FirstPet() {
    return PetMgr::Instance().GetTeamPetInfo(1);
}

Ref<MSG::MsgRuneDataInfo> WornRune(std::uint32_t slot) {
    for (const Ref<MSG::MsgRuneDataInfo>& rune : FirstPet()->runeData) {
        if (rune->pos == slot) {
            return rune;
        }
    }
    return nullptr;
}

/// Whether the list's view shows the whole of its cell once the list has stopped moving.
bool ShowsWhole(const ScrollView& view, const Node& cell) {
    const std::optional<Rect> bounds = WidgetBounds(cell, *view.GetNode());
    const Rect shown = view.GetPanel()->LocalRect();
    return bounds && shown.Contains(bounds->min) && shown.Contains(bounds->max);
}

std::uint32_t Attack() {
    return PetMath::GetAttrValue(ePetValueType::ePVT_Attack, FirstPet());
}

TEST_F(Journey, Runes) {
    // From the rune types, or the list already shown.
    const auto ShowFangRunes = [this] {
        if (!IsShown("PetContainer/RuneContainer/RuneContainer/RuneContainer/ScrollView")) {
            Tap("Table/RuneWidget2/RuneButton");
        }
        WaitFor("RuneContainer/RuneContainer/ScrollView/Grid/100001/RuneButton");
    };
    EnterWorld();
    Gm("openfunc 5");
    Gm("openfunc 6");
    Gm("addcurrency 1 50000");
    Gm("addrune 2 3 2 2");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/TabContainer/TabButton6");
    Tap("PetNewUI/TabContainer/TabButton6");
    WaitFor("RuneContainer/BagContainer/ScrollView/Table/RuneWidget2/RuneButton");
    EXPECT_TRUE(IsShown("Table/RuneWidget2/RuneButton/NewSprite"));
    Shot("runes_tab");

    // Two Fang runes from the bag make a set, and the new marks go as they are read.
    const std::string firstId = RuneMgr::Instance().GetRuneByIndex(kThreeStarFang)->runeId;
    const std::uint32_t bareAttack = Attack();
    Tap("Table/RuneWidget2/RuneButton");
    WaitFor("RuneContainer/RuneContainer/ScrollView/Grid/100001/RuneButton");
    const auto list = Get<ScrollView>("RuneContainer/RuneContainer/ScrollView");
    WaitUntil("the list at rest", [&] { return !list->IsMoving(); });
    EXPECT_TRUE(ShowsWhole(*list, *Find("ScrollView/Grid/100001/RuneButton")));
    Shot("runes_fang_list");
    Tap("ScrollView/Grid/100001/RuneButton");
    WaitFor("BagRuneHandleContainer/EquipButton");
    EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune(firstId));
    Shot("runes_bag_rune");
    Tap("BagRuneHandleContainer/EquipButton");
    Settle();
    ASSERT_TRUE(WornRune(1));
    EXPECT_EQ(WornRune(1)->runeId, firstId);
    EXPECT_GT(Attack(), bareAttack);
    ShowFangRunes();
    Tap("ScrollView/Grid/100001/RuneButton");
    WaitFor("BagRuneHandleContainer/EquipButton");
    Tap("BagRuneHandleContainer/EquipButton");
    Settle();
    ASSERT_TRUE(WornRune(3));
    WaitForText("Fang set +8%");
    Shot("runes_set");

    // The second comes off again, and the first is locked.
    Tap("EquipContainer/RuneButton3");
    WaitFor("EquipRuneHandleContainer/UnEquipButton");
    Tap("EquipRuneHandleContainer/UnEquipButton");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    Settle();
    EXPECT_FALSE(WornRune(3));
    EXPECT_EQ(RuneMgr::Instance().GetRuneTypeNumber(eRuneTypeDef::eRDT_Attack), 2U);
    Tap("EquipContainer/RuneButton1");
    WaitFor("EquipRuneHandleContainer/LockButton");
    Tap("EquipRuneHandleContainer/LockButton");
    Settle();
    EXPECT_TRUE(WornRune(1)->isLock);
    // Open again if the pet's sync has closed it, the panel shows the lock.
    if (!IsShown("EquipRuneHandleContainer/LockButton")) {
        Tap("EquipContainer/RuneButton1");
    }
    WaitFor("EquipRuneHandleContainer/LockButton/NewSprite");
    Shot("runes_locked");

    // Powered up once, and then ten times with a star shard, up to the three-star cap.
    Tap("EquipRuneHandleContainer/ReinforceButton");
    WaitFor("RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton");
    Shot("runes_power_up");
    Tap("RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton");
    WaitForText("The rune grew stronger!");
    WaitFor("RuneReinforceUI/RContainer/ButtonContainer/TenReinforceButton");
    EXPECT_EQ(WornRune(1)->lv, 1U);
    Tap("MaterialContainer/RightContainer/AddOddsContainer/AddButton");
    WaitFor("AddOddsItemContainer/RwdItemWidget1");
    Tap("AddOddsItemContainer/RwdItemWidget1");
    WaitForText("+10%");
    Shot("runes_odds");
    Tap("RuneReinforceUI/RContainer/ButtonContainer/TenReinforceButton");
    Settle();
    EXPECT_EQ(Server().Wire().Last<MSG::MsgRunePowerUpTenReq>(MSG_RUNE_POWERUP_TEN_REQ)->updateOddsItem,
              kRuneStarPieceId);
    WaitFor("RuneReinforceUI/RContainer/ButtonContainer/TenReinforceButton");
    EXPECT_GT(WornRune(1)->lv, 1U);
    Shot("runes_powered_up");
    Tap("RuneReinforceUI/BgContainer/CloseButton");
    WaitUntilGone("RuneReinforceUI");

    // The two Fang runes left in the bag turned to dust.
    ShowFangRunes();
    Tap("ScrollView/Grid/100001/RuneButton");
    WaitFor("BagRuneHandleContainer/SaleButton");
    Tap("BagRuneHandleContainer/SaleButton");
    WaitFor("RuneConvertUI/ConvertButton");
    for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
        if (entry->runeData->runeType == kFang) {
            Tap(Format("RuneScrollView/Grid/{0}",
                       RuneConvertGridItem::SortKey(*entry->runeData, eRuneConvertSortType::eRCST_Rarity)));
        }
    }
    EXPECT_EQ(RuneConvertUI::Instance().GetPickedIndexes().Count(), 2);
    Shot("runes_to_dust");
    Tap("RuneConvertUI/ConvertButton");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitFor("RewardUI/BlurButton");
    EXPECT_EQ(RuneMgr::Instance().GetRuneTypeNumber(eRuneTypeDef::eRDT_Attack), 0U);
    Shot("runes_dust");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Tap("RuneConvertUI/BgContainer/CloseButton");
    WaitUntilGone("RuneConvertUI");

    // A Vigor rune exchanged for a finer one.
    if (IsShown("PetContainer/RuneContainer/RuneContainer/CloseButton")) {
        Tap("PetContainer/RuneContainer/RuneContainer/CloseButton");
    }
    Tap("Table/RuneWidget1/RuneButton");
    WaitFor("ScrollView/Grid/100001/RuneButton");
    Tap("ScrollView/Grid/100001/RuneButton");
    WaitFor("BagRuneHandleContainer/ConverButton");
    Tap("BagRuneHandleContainer/ConverButton");
    WaitFor("RuneConvertNewUI/ConvertButton");
    Shot("runes_exchange");
    Tap("RuneConvertNewUI/ConvertButton");
    WaitUntilGone("RuneConvertNewUI");
    Settle();
    EXPECT_EQ(RuneMgr::Instance().GetRuneByIndex(kVigor)->originRarity, 3U);
}

}  // namespace
}  // namespace wm
