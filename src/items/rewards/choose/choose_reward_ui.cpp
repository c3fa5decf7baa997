/*
 * Shows the offers of a choose-reward sync in a popup and sends the picked one's index to
 * ChooseRewardMgr. The event handler listens from Init to Release, and a sync it receives goes
 * straight to ShowRewardUI. That turns the sync into rewards, fills the cells with the first offer
 * already selected, and then opens the window. Clicks on cells move the selection, which Confirm
 * reads.
 */
#include "items/rewards/choose/choose_reward_ui.h"

#include "items/rewards/choose/choose_reward_config.h"
#include "items/rewards/choose/choose_reward_mgr.h"
#include "protocol/activity/choose_reward.pb.h"

namespace wm {
namespace {

constexpr RewardRowSprings kOfferRowSprings{.y = -30, .x = {250, 140, 35, 0}};

RewardList OffersOf(const MSG::MsgChooseRewardInfoSync& sync) {
    RewardList offers;
    for (const Ref<MSG::MsgChooseRewardItemInfo>& slot : sync.itemInfos) {
        // A slot whose id has no config row is dropped, so the list can be shorter than the sync.
        // The slot's own index goes along because Confirm answers with an index, not with a place
        // in this list.
        if (const Ref<ChooseRewardConfig> row =
                ChooseRewardConfigMgr::Instance().GetConfig(slot->chooseRwdId)) {
            offers.push_back(row->ToReward(slot->index));
        }
    }
    return offers;
}

}  // namespace

void ChooseRewardUIItemWidget::Refresh(const Ref<RewardItem>& offer,
                                       const Action<ChooseRewardUIItemWidget&>& onClick) {
    this->offer = offer;
    RewardUIItemWidget::Refresh(offer);
    rwdItemWidget->SetBtnClick({this, [this, onClick] { onClick(*this); }});
    SetSelect(false);
}

void ChooseRewardEventHandler::Init() {
    ChooseRewardMgr::Instance().OnChooseRewardResAction.Add(
        this, &ChooseRewardEventHandler::OnChooseRewardResAction);
}

void ChooseRewardEventHandler::Release() {
    ChooseRewardMgr::Instance().OnChooseRewardResAction.RemoveAll(this);
}

void ChooseRewardEventHandler::OnChooseRewardResAction(Ref<MSG::MsgChooseRewardInfoSync> sync) {
    ChooseRewardUI::Instance().ShowRewardUI(*sync, true);
}

WM_WINDOW(ChooseRewardUI);

void ChooseRewardUI::Init() {
    BaseUI::Init();
    eventHandler.Init();
}

void ChooseRewardUI::Release() {
    BaseUI::Release();
    eventHandler.Release();
}

void ChooseRewardUI::OnInitUICtrl() {
    itemPage = MakeRef<RewardPage<ChooseRewardUIItemWidget>>(BindNode("RwdItemContainer"), kOfferRowSprings);
    OnClick("SelectButton", [this] { Confirm(); });
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
}

void ChooseRewardUI::ShowRewardUI(const MSG::MsgChooseRewardInfoSync& sync, bool immediatelyOpen,
                                  Action<> onFinished) {
    const RewardList offers = OffersOf(sync);
    // Both early returns leave the window as it was and do not call onFinished.
    if (offers.empty() || !CheckLoadResource()) {
        return;
    }
    showItemContainer(offers);
    onHandleOpen(immediatelyOpen, std::move(onFinished));
}

void ChooseRewardUI::showItemContainer(const RewardList& offers) {
    UIGridTemplate<int, ChooseRewardUIItemWidget>& cells = itemPage->Reset();
    for (int place = 0; place < offers.Count(); ++place) {
        // Offers of one reward share its cell, which shows the later.
        const Ref<ChooseRewardUIItemWidget> cell = cells.GetOrAdd(static_cast<int>(offers[place]->id));
        cell->Refresh(offers[place], Action<ChooseRewardUIItemWidget&>(this, &ChooseRewardUI::Select));
        if (place == 0) {
            // Starting with a selection lets the button send an answer even if no cell was
            // clicked.
            Select(*cell);
        }
    }
    itemPage->SpringRow(offers.Count());
}

void ChooseRewardUI::Select(ChooseRewardUIItemWidget& cell) {
    if (selected) {
        // The old mark goes before the new one is set, so a click on the selected cell leaves it
        // marked.
        selected->SetSelect(false);
    }
    selected = &cell;
    cell.SetSelect(true);
}

void ChooseRewardUI::Confirm() {
    if (selected && selected->GetRewardItem()) {
        ChooseRewardMgr::Instance().GetRewardReq(selected->GetRewardItem()->index);
    }
    // The window closes without waiting for a reply, and also when there was nothing to send.
    SetVisible(false);
}

}  // namespace wm
