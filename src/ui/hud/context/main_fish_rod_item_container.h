/*
 * Declares a list of fishing rods and its cell type: the container hands its node to the shared
 * ranked list, and each cell keeps its item's config.
 */
#pragma once

#include "ui/hud/ranked_item_cell.h"
#include "ui/hud/ranked_item_list.h"

namespace wm {

// A forward declaration is enough, as the cell holds it through a Ref.
struct ItemConfig;

class MainFishRodGridItem : public RankedItemCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t itemId);

private:
    bool IsSelected() const;
    void Select() const;

    Handle<Node> checkSprite;
    Ref<ItemConfig> itemCfg;
};

/// The fishing rods in the bag.
class MainFishRodItemContainer : public RankedItemList<MainFishRodGridItem> {
public:
    explicit MainFishRodItemContainer(Handle<Node> node)
        : RankedItemList(std::move(node), "NoRodContainer") {}

    void Refresh();
};

}  // namespace wm
