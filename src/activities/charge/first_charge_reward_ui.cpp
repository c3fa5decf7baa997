/*
 * Runs the first-charge window: a column of tabs for the sets not yet taken, and one reward page
 * for each set. A tab press or showDefaultTab goes to SwitchTab, which restacks the tabs and then
 * calls OnTabChange to show the matching page. Both tabs and pages find their rows through RowOf
 * and share the index order of the enum. Charge info syncs refresh the window while it is open,
 * and hide it once every set is taken.
 */
#include "activities/charge/first_charge_reward_ui.h"

#include "activities/charge/charge_mgr.h"
#include "activities/charge/first_charge_reward_config.h"
#include "activities/vip/vip_tools.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eFirstChargeRewardUIType;

// The enum's last member serves as the count. A new set also needs an entry in kTabNames and
// kPageNames, which are read with the same index.
constexpr int kTabCount = static_cast<int>(eFCRUIT_Cnt);
constexpr int kIconCount = 4;
constexpr float kFirstTabY = 25;
constexpr float kTabStep = 160;
constexpr Color kOtherTab = Color::FromBytes(200, 200, 200, 200);
constexpr const char* kTabNames[] = {"FirstTabButton", "SecondTabButton", "ThirdTabButton", "FourTabButton"};
constexpr const char* kPageNames[] = {"FirstRwdContainer", "SecondRwdContainer", "ThirdRwdContainer",
                                      "FourRwdContainer"};

// The enum counts from 0 and the Tab column from 1, so eFCRUIT_First looks up tab 1 and
// eFCRUIT_Four tab 4. Null when the table has no row for the tab.
Ref<FirstChargeRewardConfig> RowOf(eFirstChargeRewardUIType type) {
    return FirstChargeRewardConfigMgr::Instance().GetConfigByTab(static_cast<std::uint32_t>(type) + 1);
}

// False for a missing row too, so callers that need an open set must also test the row itself.
bool IsTaken(const Ref<FirstChargeRewardConfig>& row) {
    return row && ChargeMgr::Instance().IsGetFirstChargeRwd(row->ID);
}

}  // namespace

FirstChargeRewardTab::FirstChargeRewardTab(Handle<Node> node, eFirstChargeRewardUIType tabType,
                                           Action<eFirstChargeRewardUIType> onClick)
    : UIView(std::move(node)), type(tabType) {
    iconSprite = Bind<Sprite>("IconSprite");
    OnClick({}, [this, onClick] { onClick(type); });
}

void FirstChargeRewardTab::ShowSelected(bool selected) {
    iconSprite->SetColor(selected ? Color() : kOtherTab);
}

FirstChargeRewardTabContainer::FirstChargeRewardTabContainer(Handle<Node> node,
                                                             Action<eFirstChargeRewardUIType> onTabChange)
    : UIView(std::move(node)), onTabChange(std::move(onTabChange)) {
    for (int index = 0; index < kTabCount; ++index) {
        // Presses go to SwitchTab rather than straight to the owner, so the column is redrawn
        // before the page changes. The order of creation is also the order of stacking.
        tabs.push_back(MakeRef<FirstChargeRewardTab>(
            BindNode(kTabNames[index]), static_cast<eFirstChargeRewardUIType>(index),
            Action<eFirstChargeRewardUIType>(this, &FirstChargeRewardTabContainer::SwitchTab)));
    }
}

// Recomputes every tab on each switch, because a set may have been taken since the last one.
void FirstChargeRewardTabContainer::SwitchTab(eFirstChargeRewardUIType type) {
    rwdUIType = type;
    int shown = 0;
    for (const Ref<FirstChargeRewardTab>& tab : tabs) {
        tab->ShowSelected(tab->type == type);
        const Handle<Node> node = tab->GetSceneNode();
        // A tab without a set would show an empty page.
        const Ref<FirstChargeRewardConfig> row = RowOf(tab->type);
        const bool isShown = row && !IsTaken(row);
        node->SetActive(isShown);
        if (isShown) {
            Vec3 position = node->LocalPosition();
            // Only shown tabs advance the counter, which closes the gaps. With the first set
            // taken, the second, third and fourth tabs stand at 25, -135 and -295.
            position.y = kFirstTabY - kTabStep * static_cast<float>(shown++);
            node->SetLocalPosition(position);
        }
    }
    // Comes after the loop, so the owner is told once, when the tabs are already in place.
    onTabChange(type);
}

FirstChargeRewardWidget::FirstChargeRewardWidget(Handle<Node> node, eFirstChargeRewardUIType pageType,
                                                 Action<> onGet)
    : UIView(std::move(node)), type(pageType) {
    for (int place = 1; place <= kIconCount; ++place) {
        // The icon nodes are numbered from 1, hence the loop from 1 to 4.
        icons.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", place))));
    }
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(parentGO, "GetButton", std::move(onGet),
                                                                      MSG_UNKNOWN);
}

// Fills the icons only when the page is shown, so a hidden page costs no reward list and a shown
// one is filled from its current row.
void FirstChargeRewardWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    const Ref<FirstChargeRewardConfig> row = RowOf(type);
    if (!visible || !row) {
        return;
    }
    // The pet item comes with the grant, not on the page.
    RewardTool::SetRwdItemWidgetList(icons, RewardItem::CreateItemRewardList(row->ItemId, row->ItemNumber));
}

WM_WINDOW(FirstChargeRewardUI);

void FirstChargeRewardUI::OnInitUICtrl() {
    tabContainer = MakeRef<FirstChargeRewardTabContainer>(
        BindNode("TabContainer"), Action<eFirstChargeRewardUIType>(this, &FirstChargeRewardUI::OnTabChange));
    // The window may be built again, and the old pages would otherwise stay in the list beside the
    // new ones.
    pages.clear();
    for (int index = 0; index < kTabCount; ++index) {
        pages.push_back(MakeRef<FirstChargeRewardWidget>(
            BindNode(Format("RwdContainer/{0}", kPageNames[index])),
            static_cast<eFirstChargeRewardUIType>(index), Action<>(this, &FirstChargeRewardUI::OnGet)));
    }
    CloseOnClick("BlurButton");
}

void FirstChargeRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Picks the page before the window appears; the check for all sets being taken follows in
    // OnAfterOpen.
    showDefaultTab();
    ChargeMgr::Instance().OnChargeInfoAction.Add(this, &FirstChargeRewardUI::OnChargeInfoAction);
}

void FirstChargeRewardUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // Runs the sync handler by hand, since no sync may arrive: it hides the window when nothing is
    // left to offer.
    OnChargeInfoAction();
}

void FirstChargeRewardUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Pairs with the Add in OnPreOpen, so a window opened twice does not handle each sync twice.
    ChargeMgr::Instance().OnChargeInfoAction.RemoveAll(this);
}

// Selects the lowest tab that has a row and is not taken: with set 1 taken, set 2 opens. When no
// set qualifies, the tabs and pages stay as they are.
void FirstChargeRewardUI::showDefaultTab() {
    for (int index = 0; index < kTabCount; ++index) {
        const auto type = static_cast<eFirstChargeRewardUIType>(index);
        const Ref<FirstChargeRewardConfig> row = RowOf(type);
        if (row && !IsTaken(row)) {
            tabContainer->SwitchTab(type);
            return;
        }
    }
}

// Exactly the page of the chosen type is shown and the others are hidden, as each type has one
// page.
void FirstChargeRewardUI::OnTabChange(eFirstChargeRewardUIType type) {
    for (const Ref<FirstChargeRewardWidget>& page : pages) {
        page->SetVisible(page->type == type);
    }
}

void FirstChargeRewardUI::OnChargeInfoAction() {
    if (ChargeMgr::Instance().IsGetAllFirstChargeRwd()) {
        SetVisible(false);
    } else {
        showDefaultTab();
    }
}

// The offer steps aside for the charge window. The charge window does not put itself on the back stack, so
// the offer puts it there above itself: its close then brings the offer back.
void FirstChargeRewardUI::OnGet() {
    UIContextMgr& stack = UIContextMgr::Instance();
    stack.Push(this, [this] { SetVisible(true); });
    if (const Handle<BaseUI> charge = VipBuyUITool::ShowCharge()) {
        stack.Push(charge);
    }
    SetVisible(false);
}

}  // namespace wm
