#pragma once

#include "items/rewards/reward_cells.h"
#include "items/rewards/windows/reward_page.h"
#include "items/rewards/windows/reward_popup.h"

namespace MSG {
struct MsgChooseRewardInfoSync;
}  // namespace MSG

namespace wm {

/// One offer, with the mark of the selection.
class ChooseRewardUIItemWidget : public RewardUIItemWidget {
public:
    void Refresh(const Ref<RewardItem>& offer, const Action<ChooseRewardUIItemWidget&>& onClick);
    void SetSelect(bool selected) { BindNode("SelectSprite")->SetActive(selected); }
    /// The offer itself, even one that its icon could not draw.
    Ref<RewardItem> GetRewardItem() const { return offer; }

private:
    Ref<RewardItem> offer;
};

/// Opens the window whenever the server offers a choice.
class ChooseRewardEventHandler : public Tracked {
public:
    void Init();
    void Release();

private:
    void OnChooseRewardResAction(Ref<MSG::MsgChooseRewardInfoSync> sync);
};

/// Lets the player pick one of several offers. Closing it picks none.
class ChooseRewardUI : public RewardPopup<ChooseRewardUI> {
public:
    void Init() override;
    void Release() override;

    void ShowRewardUI(const MSG::MsgChooseRewardInfoSync& sync, bool immediatelyOpen,
                      Action<> onFinished = nullptr);

protected:
    void OnInitUICtrl() override;

private:
    void showItemContainer(const RewardList& offers);
    void Select(ChooseRewardUIItemWidget& cell);
    void Confirm();

    Ref<RewardPage<ChooseRewardUIItemWidget>> itemPage;
    Handle<ChooseRewardUIItemWidget> selected;
    ChooseRewardEventHandler eventHandler;
};

}  // namespace wm
