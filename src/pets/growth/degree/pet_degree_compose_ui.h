#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class ItemSynthesisDetailContainer;
class RewardItemWidget;
struct PetAdvancedCompositeConfig;

/// The recipe of a degree charm: its materials, its gold and the charm. A material with a recipe of its own
/// opens in its place, and closing walks back through the recipes opened so.
class PetDegreeComposeUI : public TBaseUI<PetDegreeComposeUI> {
public:
    static constexpr int kMaterials = 5;

    void ShowUI(std::uint32_t itemId);

    std::uint32_t GetCurItemId() const { return curItemId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Redraw();
    void OnComposeClick();
    void onRwdBtnClicked(std::uint32_t materialId, std::uint32_t needed);
    void OnCloseClick();

    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Node> materialGO;
    List<Ref<RewardItemWidget>> itemWidgetList;
    Ref<ItemSynthesisDetailContainer> detailContainer;
    Ref<PetAdvancedCompositeConfig> petAdvancedCompositeCfg;
    std::uint32_t curItemId = 0;
    List<std::uint32_t> lastItemidList;
};

}  // namespace wm
