#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class ItemSynthesisLeftContainer;
class ItemSynthesisRightContainer;
struct ItemConfig;

/// Merges pieces into a pet or an item, and composes items into better ones.
class ItemPiecesMergeUI : public TBaseUI<ItemPiecesMergeUI> {
public:
    std::string ResourceName() override;

    void Show(std::uint32_t itemId);
    void Show(Ref<ItemConfig> item);
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<ItemSynthesisLeftContainer> leftContainer;
    Ref<ItemSynthesisRightContainer> rightContainer;
    Ref<ItemConfig> itemConfig;
};

}  // namespace wm
