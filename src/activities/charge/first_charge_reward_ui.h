#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class RewardItemWidget;
class Sprite;

/// The four first-charge sets, by the "Tab" of their rows.
enum class eFirstChargeRewardUIType : int {
    eFCRUIT_First,
    eFCRUIT_Second,
    eFCRUIT_Third,
    eFCRUIT_Four,
    eFCRUIT_Cnt
};

class FirstChargeRewardTab : public UIView {
public:
    FirstChargeRewardTab(Handle<Node> node, eFirstChargeRewardUIType type,
                         Action<eFirstChargeRewardUIType> onClick);

    /// The other tabs' icons are greyed.
    void ShowSelected(bool selected);

    const eFirstChargeRewardUIType type;
    Handle<Sprite> iconSprite;
};

/// The tabs of the sets not yet taken, stacked without gaps.
class FirstChargeRewardTabContainer : public UIView {
public:
    FirstChargeRewardTabContainer(Handle<Node> node, Action<eFirstChargeRewardUIType> onTabChange);

    void SwitchTab(eFirstChargeRewardUIType type);

private:
    List<Ref<FirstChargeRewardTab>> tabs;
    eFirstChargeRewardUIType rwdUIType = eFirstChargeRewardUIType::eFCRUIT_First;
    Action<eFirstChargeRewardUIType> onTabChange;
};

/// The rewards of one set, and the way to the charge window.
class FirstChargeRewardWidget : public UIView {
public:
    FirstChargeRewardWidget(Handle<Node> node, eFirstChargeRewardUIType type, Action<> onGet);

    void SetVisible(bool visible);

    const eFirstChargeRewardUIType type;

private:
    List<Ref<RewardItemWidget>> icons;
};

/// What a first charge brings; the server grants each set once its total is paid.
class FirstChargeRewardUI : public TBaseUI<FirstChargeRewardUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void showDefaultTab();
    void OnTabChange(eFirstChargeRewardUIType type);
    void OnChargeInfoAction();
    void OnGet();

    Ref<FirstChargeRewardTabContainer> tabContainer;
    List<Ref<FirstChargeRewardWidget>> pages;
};

}  // namespace wm
