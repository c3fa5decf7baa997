/*
 * Declares the strip of tabs and its single tab. The strip makes its tabs once, in its
 * constructor, and gives each a click action that leads back to `ShowTabInfo`; a tab knows its
 * type but not whether it is selected.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "items/bag/bag_ui.h"

namespace wm {

class BagUITabWidget : public UIView {
public:
    BagUITabWidget(Handle<Node> node, eBagUITabType tabType, Action<> onClick);

    void SetSelected(bool selected);
    void UpdateRedpoint() { ShowIfPresent("RedpointSprite", IsHaveRedpoint()); }
    bool IsHaveRedpoint() const;

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetLocalPosition(Vec3 position) { parentGO->SetLocalPosition(position); }

private:
    eBagUITabType tabType;
};

/// A strip with a tab for each `eBagUITabType`, on the children "TabButton1" to "TabButton6".
class BagUITabContainer : public UIView {
public:
    BagUITabContainer(Handle<Node> node, Action<eBagUITabType> onChange);

    void ShowTabInfo(eBagUITabType tabType);
    void OnChangeStateAction(eRedpointType type);
    Ref<BagUITabWidget> GetBagTabWidget(eBagUITabType tabType) const { return tabs.Get(tabType); }

private:
    OrderedMap<eBagUITabType, Ref<BagUITabWidget>> tabs;
    // Runs after the tabs have been redrawn, with the type just chosen.
    Action<eBagUITabType> onChange;
};

}  // namespace wm
