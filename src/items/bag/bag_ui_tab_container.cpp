/*
 * Draws the bag's strip of tabs and reports the chosen one. A click goes to `ShowTabInfo`, which
 * marks that tab, unmarks the rest and then calls `onChange`; code that opens a given tab can call
 * it directly. The strip stores no current tab, and red points are read afresh from `RedpointMgr`.
 */
#include "items/bag/bag_ui_tab_container.h"

#include "ui/redpoint_mgr.h"

namespace wm {

BagUITabWidget::BagUITabWidget(Handle<Node> node, eBagUITabType tabType, Action<> onClick)
    : UIView(std::move(node)), tabType(tabType) {
    ShowIfPresent("RedpointSprite", false);
    OnClick("", std::move(onClick));
}

void BagUITabWidget::SetSelected(bool selected) {
    ShowIfPresent("NameLabel", selected);
    ShowIfPresent("SelectedSprite", selected);
    ShowIfPresent("NameNoSelectedLabel", !selected);
    ShowIfPresent("NoSelectedSprite", !selected);
    UpdateRedpoint();
}

bool BagUITabWidget::IsHaveRedpoint() const {
    const RedpointMgr& points = RedpointMgr::Instance();
    // Each kind lights its own tab: a fragment that can be synthesized marks the pieces and not
    // the items. Tabs of other types show no red point.
    return (tabType == eBagUITabType::eBUITT_Item && points.GetValue(eRedpointType::ItemSynthesizable)) ||
           (tabType == eBagUITabType::eBUITT_Pieces && points.GetValue(eRedpointType::FragmentSynthesizable));
}

BagUITabContainer::BagUITabContainer(Handle<Node> node, Action<eBagUITabType> onChange)
    : UIView(std::move(node)), onChange(std::move(onChange)) {
    // The number is both the enum's value and the child's suffix, so the types must run from 1
    // without a gap, with `eBUITT_Ride` last.
    for (int number = 1; number <= static_cast<int>(eBagUITabType::eBUITT_Ride); ++number) {
        const auto type = static_cast<eBagUITabType>(number);
        const Action<> select(this, [this, type] { ShowTabInfo(type); });
        tabs.Set(type, MakeRef<BagUITabWidget>(BindNode(Format("TabButton{0}", number)), type, select));
    }
}

void BagUITabContainer::ShowTabInfo(eBagUITabType tabType) {
    for (const auto& [type, tab] : tabs) {
        tab->SetSelected(type == tabType);
    }
    // Called even when the tab was already the selected one.
    onChange(tabType);
}

void BagUITabContainer::OnChangeStateAction(eRedpointType type) {
    if (type == eRedpointType::Bag) {
        for (const Ref<BagUITabWidget>& tab : tabs.Values()) {
            tab->UpdateRedpoint();
        }
    }
}

}  // namespace wm
