/*
 * Holds the widgets of a merge's material places. Each place has a pet widget and an item widget
 * over the same spot, and its owner turns on the one it needs. The pet widget keeps the chosen pet
 * with its storage position, and a tap hands it back to the storage panel. The item widget
 * compares the held count with the needed one and leads to the item's sources when it falls short.
 */
#include "pets/growth/star/reinforce_widgets.h"

#include <array>

#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "pets/info/pet_new_ui.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/widgets/pet_icon_widget.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kPicturedStars = 29;
// The first five pictures are drawn at their own sizes; later ones keep the layout's.
constexpr std::array<Vec2, 5> kStarPictureSizes = {{{49, 48}, {111, 48}, {111, 98}, {111, 103}, {127, 123}}};

}  // namespace

ReinforcePetWidget::ReinforcePetWidget(Handle<Node> node) : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    bgStarSprite = Bind<Sprite>("BgStarSprite");
    lockSprite = BindNode("LockSprite");
    UILogicToolMgr::Instance().SetButtonEvent(parentGO->Get<Button>(), {this, &ReinforcePetWidget::OnClick});
}

// Clear comes first, as it would wipe the position and pet set below. It also disables the button,
// so a filled place has to enable it again.
void ReinforcePetWidget::Refresh(std::uint32_t storagePosition, const Ref<MSG::MsgPetInfo>& pet) {
    Clear();
    petBagPos = storagePosition;
    petInfo = pet;
    petIconWidget->Refresh(pet);
    parentGO->Get<Button>()->SetInteractable(true);
}

// Leaves star as it is, so OnClick can show the wanted star again after emptying the place.
// Visibility is not touched either.
void ReinforcePetWidget::Clear() {
    petIconWidget->Clear();
    petBagPos = 0;
    petInfo = nullptr;
    bgStarSprite->GetNode()->SetActive(false);
    lockSprite->SetActive(false);
    parentGO->Get<Button>()->SetInteractable(false);
}

void ReinforcePetWidget::SetNeedStar(std::uint32_t needStar) {
    Clear();
    star = needStar;
    setBgStarSprite(needStar);
}

void ReinforcePetWidget::SetLock(bool locked) {
    Clear();
    lockSprite->SetActive(locked);
}

void ReinforcePetWidget::setBgStarSprite(std::uint32_t shownStar) {
    const bool isPictured = shownStar >= 1 && shownStar <= kPicturedStars;
    bgStarSprite->GetNode()->SetActive(isPictured);
    if (!isPictured) {
        return;
    }
    bgStarSprite->SetSpriteName(Format("VKJM_Icon_star{0}", shownStar));
    // Star numbers start at 1 and the array at 0: star 3 takes index 2, which is 111 by 98.
    if (shownStar <= kStarPictureSizes.size()) {
        bgStarSprite->SetSize(kStarPictureSizes[shownStar - 1]);
    }
}

void ReinforcePetWidget::OnClick() {
    if (petBagPos == 0) {
        return;
    }
    // The storage panel is told first, because Clear sets petBagPos to 0.
    if (const Ref<PetComputerContainer> storage = PetNewUI::Instance().GetComputerContainer()) {
        storage->UnCheck(petBagPos);
    }
    Clear();
    setBgStarSprite(star);
}

ReinforceItemWidget::ReinforceItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    rewardItemWidget = MakeRef<RewardItemWidget>(parentGO);
    rewardItemWidget->SetBtnClick({this, &ReinforceItemWidget::OnClick});
}

void ReinforceItemWidget::Refresh(std::uint32_t id, std::uint32_t needed) {
    itemId = id;
    needNumber = needed;
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(id);
    rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, id, needed));
    // Holding 2 of 5 shows 2/5 with the 2 in red; holding 5 or more shows no colour.
    rewardItemWidget->SetNumberString(held < needed ? Format("[ff0000]{0}[-]/{1}", held, needed)
                                                    : Format("{0}/{1}", held, needed));
}

// The count is read again at the tap, so items gained since the last Refresh are taken into
// account.
void ReinforceItemWidget::OnClick() {
    if (ItemMgr::Instance().GetItemNumber(itemId) >= needNumber) {
        return;
    }
    if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId, false)) {
        GainApproachUI::Instance().Show(item);
    }
}

PetReinforceMaterialWidget::PetReinforceMaterialWidget(Handle<Node> node) : UIView(std::move(node)) {
    petWidget = MakeRef<ReinforcePetWidget>(BindNode("PetButton"));
    itemWidget = MakeRef<ReinforceItemWidget>(BindNode("RwdItemWidget"));
}

// Hides both widgets but empties only the pet one; the item widget keeps its old id and count
// until its next Refresh.
void PetReinforceMaterialWidget::Clear() {
    petWidget->Clear();
    petWidget->SetVisible(false);
    itemWidget->SetVisible(false);
}

}  // namespace wm
