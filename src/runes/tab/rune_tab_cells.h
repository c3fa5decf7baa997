#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

class RuneWidget;

/// One of the pet's six slots. An empty slot still shows its frame.
class EquipRuneWidget : public UIView {
public:
    using ClickAction = Action<std::uint32_t, Ref<MSG::MsgRuneDataInfo>>;

    /// The click names the slot and its rune.
    EquipRuneWidget(Handle<Node> node, std::uint32_t slot, ClickAction onClick);

    void Refresh(const Ref<MSG::MsgRuneDataInfo>& rune);
    void Clear();
    void PlayEffect();

private:
    Ref<RuneWidget> runeWidget;
    std::uint32_t runeIndex = 0;
    std::string effectName;
};

/// A rune type of the bag, with a mark while one of its runes is new.
class BagRuneButtonWidget : public UIView {
public:
    BagRuneButtonWidget(Handle<Node> node, eRuneTypeDef type, Action<eRuneTypeDef> onClick);

    eRuneTypeDef GetRuneType() const { return runeType; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetNewMark(bool shown);

private:
    eRuneTypeDef runeType;
    Handle<Node> newMarkSprite;
};

/// A cell of the bag list. The tab pads the list with empty cells.
class RuneBagItemWidget : public IGridItemValue {
public:
    using ClickAction = Action<std::uint32_t, Ref<MSG::MsgRuneDataInfo>>;

    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(std::uint32_t bagIndex, const Ref<MSG::MsgRuneDataInfo>& rune);
    void SetNewMark(bool shown);
    void SetOnClick(ClickAction action) { onClick = std::move(action); }

private:
    void OnRuneClicked(const Ref<MSG::MsgRuneDataInfo>& rune);

    Ref<RuneWidget> runeWidget;
    Handle<Node> newSprite;
    std::uint32_t bagIndex = 0;
    ClickAction onClick;
};

}  // namespace wm
