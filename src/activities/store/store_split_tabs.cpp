/*
 * Keeps a strip of tabs in which one at a time is drawn as selected. A click on a tab goes through
 * its action to the container's ShowTabInfo, which redraws the strip and then tells the page; code
 * that selects a tab goes the same way.
 */
#include "activities/store/store_split_tabs.h"

#include "engine/base/format.h"

namespace wm {

template <class Tab>
StoreSplitTablWidget<Tab>::StoreSplitTablWidget(Handle<Node> node, Tab tab, Action<Tab> onClick)
    : UIView(std::move(node)), tabType(tab) {
    nameLabel = BindNode("NameLabel");
    nameNoSelectedLabel = BindNode("NameNoSelectedLabel");
    selectedSprite = BindNode("SelectedSprite");
    unSelectedSprite = BindNode("UnSelectedSprite");
    OnClick({}, [this, onClick] { onClick(tabType); });
}

template <class Tab>
void StoreSplitTablWidget<Tab>::SetSelected(bool selected) {
    nameLabel->SetActive(selected);
    selectedSprite->SetActive(selected);
    nameNoSelectedLabel->SetActive(!selected);
    unSelectedSprite->SetActive(!selected);
}

template <class Tab, int kCount>
StoreSplitTabContainer<Tab, kCount>::StoreSplitTabContainer(Handle<Node> node, Action<Tab> onTabChange)
    : UIView(std::move(node)), onTabChange(std::move(onTabChange)) {
    // The index is both the child's number and the enumerator's value, so the enums must start at
    // 1 and run without gaps up to kCount.
    for (int index = 1; index <= kCount; ++index) {
        tabs.push_back(MakeRef<StoreSplitTablWidget<Tab>>(
            BindNode(Format("TabButton{0}", index)), static_cast<Tab>(index),
            Action<Tab>(this, &StoreSplitTabContainer::ShowTabInfo)));
    }
}

template <class Tab, int kCount>
void StoreSplitTabContainer<Tab, kCount>::ShowTabInfo(Tab tab) {
    for (const Ref<StoreSplitTablWidget<Tab>>& widget : tabs) {
        widget->SetSelected(widget->tabType == tab);
    }
    onTabChange(tab);
}

template <class Tab, int kCount>
Ref<StoreSplitTablWidget<Tab>> StoreSplitTabContainer<Tab, kCount>::TabOf(Tab tab) const {
    // Values start at 1, places at 0: eSUIGBTT_Level is 3 and lies at place 2.
    return tabs[static_cast<int>(tab) - 1];
}

void StoreGiftBagSplitTabContainer::SetTabActive(eStoreUIGiftBagTabType tab, bool active) {
    TabOf(tab)->GetSceneNode()->SetActive(active);
}

// The templates are defined here, not in the header, so a new tab enum needs its own lines.
template class StoreSplitTablWidget<eStoreUITabType>;
template class StoreSplitTablWidget<eStoreUIGiftBagTabType>;
template class StoreSplitTabContainer<eStoreUITabType, 4>;
template class StoreSplitTabContainer<eStoreUIGiftBagTabType, 5>;

}  // namespace wm
