#pragma once

#include "ui/framework/ui_grid_template.h"

namespace wm {

class Sprite;
class UITabContainer;
struct StylishConfig;
struct StylishStoreConfig;

/// A piece of clothing on offer, or an empty place.
class SelectRoleStylishGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<StylishStoreConfig>& offer);

private:
    void Wear() const;

    Handle<Sprite> stylishSprite;
    Handle<Node> checkSprite;
    Ref<StylishConfig> piece;
};

/// The wardrobe of a new role.
class SelectRoleAvatarUIModule : public UIView {
public:
    explicit SelectRoleAvatarUIModule(Handle<Node> node);

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    void RebuildCells();
    void FillCells();

    Ref<UITabContainer> tabContainer;
    UIGridTemplate<std::uint32_t, SelectRoleStylishGridItem> stylishGrid;
};

}  // namespace wm
