#pragma once

#include <cstdint>

#include "config/item_enums.h"
#include "ui/framework/base_ui.h"
#include "ui/redpoint_type.h"

namespace wm {

class BagUIItemContainer;
class BagUIRideContainer;
class CommonTabContainer;
class MainUIBackWidget;
struct BagUIItemInfo;

enum class eBagUITabType : int {
    eBUITT_Revocer = 1,
    eBUITT_Item,
    eBUITT_SkillMachine,
    eBUITT_Pieces,
    eBUITT_Important,
    eBUITT_Ride
};

/// The bag: a tab for each category of item, and the selected item with what can be done with it.
class BagUI : public TBaseUI<BagUI> {
public:
    std::string ResourceName() override;

    /// Opens on the category of the same number. Does nothing while the window is open.
    void ShowUIByTabType(eBagUITabType tab);
    void SelectItemInfo(Ref<BagUIItemInfo> entry);

    void OnBikeInfoUpdateAction();
    void OnSaleBikeAction(std::uint32_t bikeId);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void switchTabContanier(int tab);
    void OnItemSyncAction();
    void OnSystemFunctionUpdateAction();
    void OnChangeStateAction(eRedpointType type, bool value);
    void UpdateFragmentRedpoint();

    Ref<MainUIBackWidget> backWidget;
    Ref<CommonTabContainer> tabContainer;
    Ref<BagUIItemContainer> itemContainer;
    Ref<BagUIRideContainer> rideContainer;
    Handle<Node> nullSprite;
    eBagItemCategory tabType = eBagItemCategory::None;
};

}  // namespace wm
