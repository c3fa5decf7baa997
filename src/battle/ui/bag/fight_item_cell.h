#pragma once

#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgItemInfo;
}

namespace wm {

class Label;
class Sprite;
struct ItemConfig;

/// What the battle's two kinds of item cell share: icon, frame, name and count. The layout style
/// `fight_item` fits it. Cells are named so that they sort by rank, then by id, with the empty ones last.
class FightItemCell : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// An item that the table lacks changes nothing.
    virtual void Refresh(const Ref<MSG::MsgItemInfo>& item);

    /// Both are empty for an empty cell.
    const Ref<MSG::MsgItemInfo>& GetItemInfo() const { return itemInfo; }
    const Ref<ItemConfig>& GetItemConfig() const { return itemCfg; }

protected:
    Handle<Button> button;
    Handle<Sprite> itemSprite;
    Handle<Sprite> bgSprite;

private:
    Handle<Label> nameLabel;
    Handle<Label> numberLabel;
    Ref<MSG::MsgItemInfo> itemInfo;
    Ref<ItemConfig> itemCfg;
};

}  // namespace wm
