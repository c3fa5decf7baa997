/*
 * Wraps RuneWidget for the pet's slots and the bag list, and adds the button that picks a rune
 * type. Each cell turns a tap into a callback that carries its own slot, index or type. In the bag
 * list the new mark is taken from RuneLocalSave at each refresh, while the type button's mark is
 * set from outside.
 */
#include "runes/tab/rune_tab_cells.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_local_save.h"
#include "runes/widgets/rune_widget.h"
#include "world/effects/effect_tool.h"

namespace wm {

EquipRuneWidget::EquipRuneWidget(Handle<Node> node, std::uint32_t slot, ClickAction onClick)
    : UIView(std::move(node)), runeIndex(slot), effectName(Format("UI_RuneInset{0}", slot)) {
    runeWidget = MakeRef<RuneWidget>(
        parentGO, [this, onClick](Ref<MSG::MsgRuneDataInfo> rune) { onClick(runeIndex, rune); }, true);
}

void EquipRuneWidget::Refresh(const Ref<MSG::MsgRuneDataInfo>& rune) {
    runeWidget->Refresh(rune);
}

void EquipRuneWidget::Clear() {
    runeWidget->Clear();
    runeWidget->SetVisible(true);
}

void EquipRuneWidget::PlayEffect() {
    EffectTool::PlayUIEffectOnce(parentGO, effectName);
}

BagRuneButtonWidget::BagRuneButtonWidget(Handle<Node> node, eRuneTypeDef type, Action<eRuneTypeDef> onClick)
    : UIView(std::move(node)), runeType(type) {
    newMarkSprite = BindNode("NewSprite");
    newMarkSprite->SetActive(false);
    Bind<Label>("RuneLabel")->SetText(MsgCfgTool::GetRuneTypeName(type));
    OnClick({}, [this, onClick] {
        // The handler runs first, so a mark it sets on this button is gone again once the click is
        // done.
        onClick(runeType);
        SetNewMark(false);
    });
}

void BagRuneButtonWidget::SetNewMark(bool shown) {
    newMarkSprite->SetActive(shown);
}

void RuneBagItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    runeWidget = MakeRef<RuneWidget>(
        BindNode("RuneButton"), Action<Ref<MSG::MsgRuneDataInfo>>{this, &RuneBagItemWidget::OnRuneClicked},
        false);
    newSprite = BindNode("NewSprite");
    newSprite->SetActive(false);
}

void RuneBagItemWidget::Clear() {
    IGridItemValue::Clear();
    runeWidget->Clear();
    newSprite->SetActive(false);
}

void RuneBagItemWidget::Refresh(std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune) {
    bagIndex = index;
    runeWidget->Refresh(rune);
    // A padding cell has no rune; the null check comes first so that runeId is not read from it.
    SetNewMark(rune && RuneLocalSave::Instance().IsNewRune(rune->runeId));
}

void RuneBagItemWidget::SetNewMark(bool shown) {
    newSprite->SetActive(shown);
}

void RuneBagItemWidget::OnRuneClicked(const Ref<MSG::MsgRuneDataInfo>& rune) {
    // Noted in the save as well as on the cell, since the next Refresh asks the save again.
    RuneLocalSave::Instance().ReadRune(rune->runeId);
    SetNewMark(false);
    if (onClick) {
        onClick(bagIndex, rune);
    }
}

}  // namespace wm
