#pragma once

#include <cstdint>

#include "pets/pet_container_pos.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetFilterWidget;
class PetIconWidget;

/// One of the player's pets in the tower's team picker: chosen, or barred from the layer.
class RuneTowerFightPetWrapItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// Changes nothing when the pet, its place, the window's layer or the species is missing.
    void Show(const Ref<MSG::MsgPetInfo>& pet, const Ref<PetContainerPos>& pos, bool isChosen);

private:
    void OnClick();

    Ref<PetIconWidget> petIconWidget;
    Handle<Node> forbidNode;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    Ref<PetContainerPos> petContainerPos;
    bool isChosen = false;
};

/// Every pet but eggs, storage first, sorted and filtered by the filter bar.
class RuneTowerFightLeftContainer : public UIView {
public:
    explicit RuneTowerFightLeftContainer(Handle<Node> node);

    void OnPreOpen();
    /// Repositioning reads the collection again and goes back to the top.
    void Refresh(bool reposition);

private:
    void FillCell(int key, int entry);

    Ref<UIMultiRowWrapContentTemplate<int, RuneTowerFightPetWrapItem>> petWrapContent;
    Ref<PetFilterWidget> petFilterWidget;
    List<Ref<MSG::MsgPetInfo>> allPetInfos;
    List<Ref<MSG::MsgPetInfo>> petDict;
    RuneTowerFightMgr::PetTeam allPetPosDict;
};

}  // namespace wm
