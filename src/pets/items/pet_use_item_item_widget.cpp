/*
 * Turns taps and holds on an item into one use request with a count. Pressing only sets a flag;
 * Run, called each frame, does the counting and previews each step through the window. Release
 * checks the count with CanUse, sends it for the window's pet and resets the hold, and a tap takes
 * the same path with a count of 1. The timer, step and count belong together and are reset by
 * ResetPress, where a timer of 0 means that no hold is being timed.
 */
#include "pets/items/pet_use_item_item_widget.h"

#include <algorithm>
#include <cmath>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/use/item_use_mgr.h"
#include "items/widgets/item_widget.h"
#include "pets/items/item_pressers.h"
#include "pets/items/pet_use_item_ui.h"
#include "pets/rules/pet_owner.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

// A timer closer to zero than this counts as not started.
constexpr double kNoTime = 1e-6;

std::uint32_t Held(const ItemConfig& item) {
    return ItemMgr::Instance().GetItemNumber(item.ID);
}

}  // namespace

PetUseItemItemWidget::PetUseItemItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    itemWidget = MakeRef<ItemWidget>(BindNode("ItemWidget"));
    resultPreviewLabel = Bind<Label>("ResultPreview/Lebel");
    plusButton = BindNode("PlusButton");
    UIView::OnClick("PlusButton", [this] { OnPlusButtonClicked(); });
    itemWidget->onClick.Add(this, [this](const Ref<ItemConfig>&) { OnClick(); });
    itemWidget->onPress.Add(this, [this](const Ref<ItemConfig>&) { OnPress(); });
    itemWidget->onRelease.Add(this, [this](const Ref<ItemConfig>&) { OnRelease(); });
    // A hold gives no click after it, so that letting go uses the count alone.
    Bind<Button>("ItemWidget")->onLongPress.Add(this, [] {});
    // Only these two kinds can be counted up by holding. Run finds no presser for the others, so
    // they are used one at a time by tapping.
    presserDict.Set(PetUseItemTypes::Exp, MakeRef<ExpItemPresser>());
    presserDict.Set(PetUseItemTypes::Friendship, MakeRef<FriendshipItemPresser>());
}

void PetUseItemItemWidget::Refresh(const Ref<ItemConfig>& item, PetUseItemTypes kind) {
    itemConfig = item;
    petUseItemType = kind;
    itemWidget->Refresh(item);
    plusButton->SetActive(false);
    resultPreviewLabel->SetText(item->Name);
    parentGO->SetName(std::to_string(item->ID));
    SetVisible(true);
}

void PetUseItemItemWidget::ShowLeft(std::uint32_t count) {
    // The count is unsigned, so the subtraction is done in a signed 64-bit type: 3 held less 5
    // gives -2 and does not wrap round.
    itemWidget->SetNumber(std::int64_t{Held(*itemConfig)} - count);
}

void PetUseItemItemWidget::OnPress() {
    isPress = true;
}

void PetUseItemItemWidget::OnClick() {
    // Replaces whatever a hold has counted, so a tap asks for exactly one.
    currentAddValue = 1;
    OnRelease();
}

void PetUseItemItemWidget::OnRelease() {
    isPress = false;
    // A release before the first counted step ends here, and no request is sent.
    if (currentAddValue == 0 || !itemConfig) {
        ResetPress(0);
        return;
    }
    // A refusal forgets the count as well, so that the next hold starts from nothing.
    if (!CanUse()) {
        ResetPress(0);
        return;
    }
    const PetUseItemUI& window = PetUseItemUI::Instance();
    // Without a position there is no target to send, and the count is still forgotten below.
    if (const Ref<PetContainerPos> position = window.GetPetContainerPos()) {
        ItemMgr::Instance().UseItem(itemConfig->ID, currentAddValue,
                                    static_cast<std::uint32_t>(position->ePCT), position->index, 0);
    }
    ResetPress(0);
}

bool PetUseItemItemWidget::CanUse() const {
    const Ref<MSG::MsgPetInfo>& pet = PetUseItemUI::Instance().GetPetInfo();
    // Experience items are tested here against the level cap alone, while the other kinds are put
    // to the item's own rules through ItemUseMgr.
    if (petUseItemType != PetUseItemTypes::Exp) {
        ItemUseMgr::Instance().SetItem(itemConfig);
        if (!ItemUseMgr::Instance().IsCanUsePetItem(itemConfig, pet)) {
            return false;
        }
    } else {
        const std::optional<std::uint32_t> levelCap = PetOwner::PetLevelCap();
        // If the pet or the cap is unknown, the level is not tested.
        if (pet && levelCap && pet->level >= *levelCap) {
            HintsUI::Instance().ShowByMsgId("PetLogicTool_4");
            return false;
        }
    }
    // The stock is compared again at release, because Run compared it at an earlier frame and a
    // tap has not been compared at all.
    if (Held(*itemConfig) < currentAddValue) {
        HintsUI::Instance().ShowByMsgId("PetLogicTool_5");
        return false;
    }
    return true;
}

void PetUseItemItemWidget::ResetPress(std::optional<double> time) {
    pressTimer = time.value_or(Time::RealtimeSinceStartup());
    pressStep = 0;
    currentAddValue = 0;
}

void PetUseItemItemWidget::Run() {
    // The lock stops only the counting. Letting go during it still uses what was counted so far.
    if (!isPress || bIsLock || !itemConfig) {
        return;
    }
    const Ref<IBasePresser> presser = presserDict.Get(petUseItemType);
    const Ref<MSG::MsgPetInfo>& pet = PetUseItemUI::Instance().GetPetInfo();
    if (!presser || !presser->CheckBase(pet)) {
        return;
    }
    // The first eligible frame of a hold only starts the clock, so the first interval is measured
    // from here and not from zero.
    if (std::abs(pressTimer) < kNoTime) {
        ResetPress();
        return;
    }
    // The waits are 1.2, 0.5, 0.3, 0.2 and 0.1 seconds, so a steady hold takes its steps at about
    // 1.2, 1.7, 2.0, 2.2 and 2.3 seconds, and then every 0.1.
    const float interval = kAddInterval[static_cast<std::size_t>(pressStep)];
    if (Time::RealtimeSinceStartup() - pressTimer <= interval) {
        return;
    }
    // Moves on by the interval and not to the current time, so that a late frame does not delay
    // the steps after it.
    pressTimer += interval;
    // Stays on the last index, which keeps the shortest wait and the array access in range.
    pressStep = std::min(pressStep + 1, static_cast<int>(kAddInterval.size()) - 1);
    // Tests the next unit before it is counted: with 3 held and 3 counted, 3 < 4 ends the
    // counting.
    if (Held(*itemConfig) < currentAddValue + 1) {
        HintsUI::Instance().ShowString(itemConfig->Name + MsgCfgTool::GetMessage("PetLogicTool_5"));
        Lock();
        return;
    }
    // A refusal here sets no lock. The timer has already moved on, so the presser is asked again
    // after the next interval.
    if (!presser->CanPressNext(itemConfig, currentAddValue, pet)) {
        return;
    }
    // Shown with the old count first, so the presser's copy of the pet reaches the window even
    // when the final check stops the count.
    Preview(presser);
    if (presser->CheckFinal()) {
        ++currentAddValue;
        // Repeated because the count has just gone up, and the number left is worked out from it.
        Preview(presser);
    } else {
        Lock();
    }
}

void PetUseItemItemWidget::Preview(const Ref<IBasePresser>& presser) const {
    PetUseItemUI::Instance().OnUseItem(itemConfig, currentAddValue, presser->GetClonePetInfo());
}

void PetUseItemItemWidget::Lock() {
    bIsLock = true;
    // Tied to the cell, which the window destroys when it closes.
    unlockTask = CoDelegator::DelaySecondsAction(kLockSeconds, {this, [this] { bIsLock = false; }});
}

}  // namespace wm
