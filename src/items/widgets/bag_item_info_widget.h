#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Sprite;
struct BagUIItemInfo;
struct ItemConfig;

/// The panel beside the bag's grid: the selected item, and the buttons that fit it. It does not follow the
/// bag by itself. The layout style `bag_item_info` fits it.
class BagItemInfoWidget : public UIView {
public:
    explicit BagItemInfoWidget(Handle<Node> node);

    /// The buttons stay, and do nothing.
    void Empty();
    void SetVisable(bool visible);

    /// An entry that is no item leaves the panel empty.
    void ShowItem(const Ref<BagUIItemInfo>& entry);
    void UpdateRedpoint();

private:
    using Handler = void (*)(const Ref<ItemConfig>&);

    Handle<Node> BindAction(std::string_view path, Handler handler, bool withSound);
    void showBagItem();
    void ShowPicture();
    void ShowButtons();

    Handle<Sprite> qualitySprite;
    Handle<Sprite> itemSprite;
    Handle<Sprite> piecesSprite;
    Handle<Sprite> littleSignSprite;
    Handle<Label> itemNumberLable;
    Handle<Label> nameLabel;
    Handle<Label> numberLabel;
    Handle<Label> descLabel;
    Handle<Node> saleContainer;
    Handle<Label> saleLabel;
    Handle<Node> useButton;
    Handle<Node> carryButton;
    Handle<Node> saleButton;
    Handle<Node> convertButton;
    Handle<Node> useRedpoint;

    /// The row of the entry on show.
    Ref<ItemConfig> item;
};

}  // namespace wm
