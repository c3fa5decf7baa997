#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "runes/rune_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class RewardItemWidget;
class Sprite;

/// The set that a tower's runes make: its type, size and share.
class RuneTypeRwdWidget : public UIView {
public:
    explicit RuneTypeRwdWidget(Handle<Node> node);

    /// Keeps what it showed for a type without a row.
    void Refresh(eRuneTypeDef type);

private:
    Handle<Sprite> runeTypeSprite;
    Handle<Label> runeTypeLabel;
    Handle<Label> suitNumberLabel;
    Handle<Label> suitAddLabel;
};

/// What one tower gives: the set of its runes and the first four items of its layers.
class RuneTowerRwdUI : public TBaseUI<RuneTowerRwdUI> {
public:
    static constexpr int kItemSlots = 4;

    std::string ResourceName() override { return "RuneTowerRwdUI"; }
    void ShowUI(std::uint32_t towerType);

    /// Every item that the tower's layers give, once each, in table order.
    static List<std::uint32_t> TowerItems(std::uint32_t towerType);

protected:
    void OnInitUICtrl() override;

private:
    Handle<Sprite> towerSprite;
    Handle<Sprite> towerNameSprite;
    Ref<RuneTypeRwdWidget> runeTypeRwdWiget;
    List<Ref<RewardItemWidget>> rwdItemWidgetList;
};

}  // namespace wm
