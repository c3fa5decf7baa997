#include "social/fashion/stylish_type_widget.h"

namespace wm {

List<eStylishType> GetStylishTypeList(eStylishTypeWidgetType type) {
    using enum eStylishType;
    switch (type) {
        case eStylishTypeWidgetType::eSTWT_None:
            return {};
        case eStylishTypeWidgetType::eSTWT_Hat:
            return {eST_Hat};
        case eStylishTypeWidgetType::eSTWT_Body:
            return {eST_Body};
        case eStylishTypeWidgetType::eSTWT_Trousers:
            return {eST_Leg, eST_Shorts};
        case eStylishTypeWidgetType::eSTWT_Bag:
            return {eST_Bag};
        case eStylishTypeWidgetType::eSTWT_Shoe:
            return {eST_Shoe};
        case eStylishTypeWidgetType::eSTWT_Socks:
            return {eST_Socks};
        case eStylishTypeWidgetType::eSTWT_Accessory:
            return {eST_Accessory};
    }
    return {};
}

StylishTypeWidget::StylishTypeWidget(Handle<Node> node, eStylishTypeWidgetType type, ClickAction onClick)
    : UIView(std::move(node)), type(type) {
    OnClick({}, [this, onClick = std::move(onClick)] { onClick(this->type); });
    SetSelected(false);
}

void StylishTypeWidget::SetSelected(bool selected) {
    isSelected = selected;
    BindNode("SelectedSprite")->SetActive(selected);
}

void StylishTypeWidget::SetParent(Handle<Node> parent) {
    if (parentGO->Parent() != parent) {
        parentGO->SetParent(std::move(parent));
    }
}

}  // namespace wm
