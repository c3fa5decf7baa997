/*
 * Wraps a reward icon and writes held against needed over it. ShowItem stores both the item and
 * the needed number, so that an item sync can draw the same request again with a fresh count.
 */
#include "items/rewards/sources/gain_apporch_reward_item_widget.h"

#include "core/edition.h"
#include "engine/base/format.h"
#include "items/item_mgr.h"
#include "items/rewards/sources/gain_approach_ui.h"

namespace wm {

GainApporchRewardItemWidget::GainApporchRewardItemWidget(Handle<Node> node)
    : UIView(node), icon(node), addSprite(BindNode("AddSprite")), maskSprite(BindNode("MaskSprite")) {
    icon.SetBtnClick([this] {
        // The add sprite doubles as the click condition, so ShowItem decides both what is seen and
        // whether a click opens the sources.
        if (addSprite->ActiveSelf()) {
            GainApproachUI::Instance().Show(itemId);
        }
    });
}

void GainApporchRewardItemWidget::ShowItem(std::uint32_t item, std::uint32_t needed) {
    itemId = item;
    needNumber = needed;
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(item);
    icon.ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item, 1));
    // This follows ShowRewardItem so that the text replaces whatever number the reward itself
    // draws. Holding 3 of 5 reads "3/5" and turns the mask on.
    icon.SetNumberString(Format("{0}/{1}", held, needed));
    addSprite->SetActive(held < needed && !Edition::IsVest());
    maskSprite->SetActive(held < needed);
}

void GainApporchRewardItemWidget::Clear() {
    icon.Clear();
    addSprite->SetActive(false);
    maskSprite->SetActive(false);
}

void GainApporchRewardItemWidget::RegisterAutoRefresh() {
    ItemMgr::Instance().OnItemSyncAction.Add(this, &GainApporchRewardItemWidget::refresh);
}

void GainApporchRewardItemWidget::UnregisterAutoRefresh() {
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

void GainApporchRewardItemWidget::refresh() {
    if (itemId != 0) {
        ShowItem(itemId, needNumber);
    } else {
        Clear();
    }
}

}  // namespace wm
