#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"
#include "world/model/stylish_type.h"

namespace wm {

/// The tabs of the clothes windows, each listing one or two kinds of piece.
enum class eStylishTypeWidgetType : std::uint32_t {
    eSTWT_None,
    eSTWT_Hat,
    eSTWT_Body,
    eSTWT_Trousers,
    eSTWT_Bag,
    eSTWT_Shoe,
    eSTWT_Socks,
    eSTWT_Accessory,
};

/// A tab button of the clothes windows. "SelectedSprite" marks the chosen one.
class StylishTypeWidget : public UIView {
public:
    using ClickAction = Action<eStylishTypeWidgetType>;

    StylishTypeWidget(Handle<Node> node, eStylishTypeWidgetType type, ClickAction onClick);

    void SetSelected(bool selected);
    bool IsSelected() const { return isSelected; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetParent(Handle<Node> parent);
    eStylishTypeWidgetType GetType() const { return type; }

private:
    eStylishTypeWidgetType type;
    bool isSelected = false;
};

}  // namespace wm
