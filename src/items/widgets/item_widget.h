#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Sprite;
struct ItemConfig;

/// An item's icon in its quality frame, with a count. The layout style `item_icon` fits it.
class ItemWidget : public UIView {
public:
    explicit ItemWidget(Handle<Node> node);

    /// Shows the item with the number held. An empty row blanks the icon.
    void Refresh(Ref<ItemConfig> item);
    void SetNumber(std::int64_t number);

    Event<Ref<ItemConfig>> onClick;

    /// Without a subscriber, a press shows the item's tip.
    Event<Ref<ItemConfig>> onPress;
    Event<Ref<ItemConfig>> onRelease;

protected:
    virtual void RefreshImpl();

    Ref<ItemConfig> itemConfig;

private:
    void OnClick();
    void OnPress();
    void OnRelease();

    Handle<Button> itemListener;
    Handle<Sprite> qualitySprite;
    Handle<Sprite> itemSprite;
    Handle<Label> numberLabel;
    Handle<Node> chipSprite;
};

}  // namespace wm
