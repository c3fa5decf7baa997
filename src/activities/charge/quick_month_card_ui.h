#pragma once

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// The shortcuts of the HUD's month-card panel.
enum class eQuickMonthBtnType : int {
    eQMBT_MonthCard,
    eQMBT_GoodMonthCard,
    eQMBT_ForeverCard,
    eQMBT_Fund,
    eQMBT_TongXingZheng,
};

/// One shortcut, marked while its product is not owned.
class QuickBtnInfo : public UIView {
public:
    QuickBtnInfo(Handle<Node> node, eQuickMonthBtnType type);

    /// Binds the press to `onBtnClickedAction`, which the panel sets first.
    void Init();
    void SetRedPoint(bool shown);

    const eQuickMonthBtnType eQMBT;
    Action<eQuickMonthBtnType> onBtnClickedAction;

private:
    Handle<Button> button;
    Handle<Node> redSprite;
    Handle<Node> noSprite;
};

/// The HUD's shortcuts to the cards and the growth fund that the player does not own yet.
class QuickMonthCardUI : public TBaseUI<QuickMonthCardUI> {
public:
    /// Part of the HUD from level 15.
    void ShowUI(bool visible);
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void RefreshCards();
    void RefreshFund();
    void OnClickButton(eQuickMonthBtnType type);

    OrderedMap<eQuickMonthBtnType, Ref<QuickBtnInfo>> buttons;
};

}  // namespace wm
