#pragma once

#include "config/pet_attribute_type.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
class Sprite;

/// An elemental type's picture and name. Layouts use the prefab `attr_chip`.
class PetAttrWidget : public UIView {
public:
    explicit PetAttrWidget(Handle<Node> node);

    /// Shows the chip, not selected.
    void Refresh(ePetAttributeType type);
    void Select(bool selected) { ShowIfPresent("SelectSprite", selected); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Sprite> backSprite;
    Handle<Label> attrName;
};

class PetAttrGridItemWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(ePetAttributeType type);

private:
    Handle<Sprite> petAttrSprite;
    Handle<Label> petAttrLabel;
};

/// A scrolling list of types, in the order of their numbers read as text.
class PetAttrGridContainer : public UIView {
public:
    explicit PetAttrGridContainer(Handle<Node> node);

    /// An empty list changes nothing.
    void Refresh(const List<ePetAttributeType>& types, Vec3 panelPosition, Vec2 clipOffset);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<UIGridTemplate<ePetAttributeType, PetAttrGridItemWidget>> petAttrGrid;
};

}  // namespace wm
