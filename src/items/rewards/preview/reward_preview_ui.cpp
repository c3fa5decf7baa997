/*
 * Shows reward tabs in a window made of three parts: tab buttons, reward icons and a title bar.
 * Show stores the type and the tabs, refreshes the parts with the first tab and then makes the
 * window visible. A tab button calls back into SelectTab, which passes the chosen tab to each
 * part. The type has to be stored before the refresh, because the body part reads it back from the
 * window.
 */
#include "items/rewards/preview/reward_preview_ui.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/rewards/preview/reward_ratio_ui.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "ui/widgets/common_button_widget.h"

namespace wm {
namespace {

using Tab = Ref<RewardPreviewUIData>;

// The row of tab buttons. The pool of buttons only grows: after five tabs, a preview of three
// hides the last two buttons and keeps them for later.
class RewardPreviewTabContainer : public UIView, public IRewardPreviewContainer {
public:
    using UIView::UIView;

    void Refresh(eActivityType type, const RewardPreviewTabs& tabs, int selected) override {
        shown = tabs;
        const Handle<Grid> grid = Bind<Grid>("ScrollView/Grid");
        while (buttons.Count() < tabs.Count()) {
            const Action<int> select = [](int index) { RewardPreviewUI::Instance().SelectTab(index); };
            const Handle<Node> node = BindNode("ScrollView/TabWidget")->Clone(grid->GetNode());
            // The count is read before the push, so a button's argument equals its place in the
            // list. It stays right because buttons are not removed or reordered.
            buttons.push_back(MakeRef<CommonButtonWidget<int>>(node, "", select, buttons.Count(), false));
        }
        for (int place = 0; place < buttons.Count(); ++place) {
            buttons[place]->SetVisable(tabs.HasIndex(place));
        }
        for (int place = 0; place < tabs.Count(); ++place) {
            if (type == eActivityType::eATT_None) {
                buttons[place]->SetName(tabs[place]->tabName);
            } else {
                buttons[place]->SetSpriteName(tabs[place]->tabName);
            }
        }
        // This needs the new tabs in shown and a button for each of them, so it comes after both
        // steps.
        OnSelectTab(tabs[selected]);
        grid->Reposition();
    }

    void OnSelectTab(const Tab& tab) override {
        for (int place = 0; place < shown.Count(); ++place) {
            const bool selected = shown[place] == tab;
            // The selected tab's button is disabled until another tab is chosen.
            buttons[place]->SetEnabled(!selected);
            buttons[place]->GetSceneNode()->Find("SelectSprite")->SetActive(selected);
        }
    }

private:
    RewardPreviewTabs shown;
    List<Ref<CommonButtonWidget<int>>> buttons;
};

class RewardPreviewBodyContainer : public UIView, public IRewardPreviewContainer {
public:
    using UIView::UIView;

    void Refresh(eActivityType, const RewardPreviewTabs& tabs, int selected) override {
        OnSelectTab(tabs[selected]);
    }

    void OnSelectTab(const Tab& tab) override {
        const Handle<Table> table = Bind<Table>("ScrollView/Table");
        while (icons.Count() < tab->rewardItems.Count()) {
            icons.push_back(
                MakeRef<RewardItemWidget>(BindNode("ScrollView/RwdItemWidget")->Clone(table->GetNode())));
        }
        // The icon's show methods return early on an entry they cannot resolve. Hiding all icons
        // first keeps such an icon from showing the previous tab's reward.
        for (const Ref<RewardItemWidget>& icon : icons) {
            icon->SetVisible(false);
        }
        // OnSelectTab receives just the tab, so the type is taken from the window. Rune machines
        // need ShowRuneItem, which reads the entry as a rune capsule.
        const bool runes =
            RewardPreviewUI::Instance().GetActivityType() == eActivityType::eATYT_RuneLotteryEgg;
        for (int place = 0; place < tab->rewardItems.Count(); ++place) {
            if (runes) {
                icons[place]->ShowRuneItem(tab->rewardItems[place]);
            } else {
                icons[place]->ShowRewardItem(tab->rewardItems[place]);
            }
        }
        table->Reposition();
    }

private:
    List<Ref<RewardItemWidget>> icons;
};

class RewardPreviewTopContainer : public UIView, public IRewardPreviewContainer {
public:
    using UIView::UIView;

    void Refresh(eActivityType type, const RewardPreviewTabs& tabs, int selected) override {
        OnSelectTab(tabs[selected]);
        // A plain listener: the odds open without the select sound.
        Bind<Button>("TitleBar/RatioCheck")->SetOnClick({this, [tabs, type] {
                                                             // The list is captured by copy, since the parameter
                                                             // refers to the caller's list and the click comes
                                                             // later. Each refresh sets the listener again, so
                                                             // the odds match the tabs on show.
                                                             RewardRatioUI::Instance().ShowUI(tabs, type);
                                                         }});
        // The odds are looked up by activity type, so a preview of no activity hides their button.
        BindNode("TitleBar/RatioCheck")->SetActive(type != eActivityType::eATT_None);
    }

    void OnSelectTab(const Tab& tab) override {
        Bind<Sprite>("TitleBar/Type/TypeSprite")->SetSpriteName(tab->titleSpriteName);
        // A tab without a title sprite hides the node, leaving the label alone.
        BindNode("TitleBar/Type/TypeSprite")->SetActive(!tab->titleSpriteName.empty());
        Bind<Label>("TitleBar/Type/TypeLabel")->SetText(tab->titleName);
    }
};

}  // namespace

WM_WINDOW(RewardPreviewUI);

void RewardPreviewUI::OnInitUICtrl() {
    parts = {MakeRef<RewardPreviewTabContainer>(BindNode("TabButtonContainer")),
             MakeRef<RewardPreviewBodyContainer>(BindNode("TabBodyContainer")),
             MakeRef<RewardPreviewTopContainer>(BindNode("TopContainer"))};
    Bind<Button>("BgContainer/BlurButton")->SetOnClick({this, [this] { SetVisible(false); }});
}

void RewardPreviewUI::Show(eActivityType type, const RewardPreviewTabs& tabs) {
    // The parts read tabs[0] during the refresh, so an empty list must not get past here.
    if (!CheckLoadResource() || tabs.empty()) {
        return;
    }
    atyType = type;
    rewardPrewiewDataList = tabs;
    for (const Ref<IRewardPreviewContainer>& part : parts) {
        // Each Show starts at the first tab, whichever was selected before.
        part->Refresh(type, tabs, 0);
    }
    SetVisible(true);
}

void RewardPreviewUI::ShowWithLotteryEggType(eActivityType type) {
    Show(type, LotteryEggMgr::Instance().GetPreviewDataList(type));
}

void RewardPreviewUI::SelectTab(int index) {
    // An index outside the current tabs is ignored, including a call made before the first Show.
    if (!rewardPrewiewDataList.HasIndex(index)) {
        return;
    }
    for (const Ref<IRewardPreviewContainer>& part : parts) {
        part->OnSelectTab(rewardPrewiewDataList[index]);
    }
}

}  // namespace wm
