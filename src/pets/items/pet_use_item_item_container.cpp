/*
 * Lists the items of one kind in pages and sends the one-key level-up request. Refresh stores the
 * pet and the kind, works out the page and fills cells taken from CellAt, which clones a template
 * when the list is too short. Turning a page only shifts the page number and runs Refresh again
 * with the stored values. Run and OnUseItem pass the frame tick and the previewed count on to the
 * cells.
 */
#include "pets/items/pet_use_item_item_container.h"

#include <algorithm>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "net/net_mgr.h"
#include "pets/items/pet_use_item_item_widget.h"
#include "pets/items/pet_use_item_ui.h"
#include "pets/pet_mgr.h"
#include "pets/rules/pet_logic_tool.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

PetUseItemItemContainer::PetUseItemItemContainer(Handle<Node> node) : UIView(std::move(node)) {
    descLabel = Bind<Label>("TitleLabel");
    itemGrid = Bind<Grid>("NewScrollView/Grid");
    itemTemplate = BindNode("NewScrollView/UseItem");
    // The template itself stays hidden. Its clones are shown by their own Refresh.
    itemTemplate->SetActive(false);
    pageBody = BindNode("PageBody");
    pageLabel = Bind<Label>("PageBody/PageLabel");
    OnClick("PageBody/NextButton", [this] { TurnPage(1); });
    OnClick("PageBody/PrevButton", [this] { TurnPage(-1); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "OneKeyLvUpButton", {this, &PetUseItemItemContainer::OnOneKeyLvUp}, MSG_PET_ONEKEYUPLV_RES);
}

void PetUseItemItemContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind) {
    petInfo = pet;
    useItemType = kind;
    const List<Ref<ItemConfig>> items = PetUseItemTools::GetItemConfigByPetUseItemType(kind);
    // Rounds up: 13 items give (13 + 5) / 6 = 3 pages. An empty list gives 0.
    const int pages = items.empty() ? 0 : Divide(items.Count() + kItemCountPerpage - 1, kItemCountPerpage);
    // Keeps the page valid when the list has shrunk or a turn went too far: page 3 with 7 items
    // left becomes page 2. With no items it stays at 1, so that the first index below is not
    // negative.
    curPage = std::min(std::max(curPage, 1), std::max(pages, 1));
    pageLabel->SetText(Format("{0}/{1}", pages == 0 ? 0 : curPage, pages));
    const int first = (curPage - 1) * kItemCountPerpage;
    // On page 3 of 13 items the first index is 12, which leaves 1 cell to show. An empty list
    // shows 0.
    const int shown = std::clamp(items.Count() - first, 0, kItemCountPerpage);
    for (int index = 0; index < shown; ++index) {
        CellAt(index)->Refresh(items[first + index], kind);
    }
    // Cells beyond the page are hidden and kept for a fuller page.
    for (int index = shown; index < useItemItemList.Count(); ++index) {
        useItemItemList[index]->SetVisible(false);
    }
    // Runs after the cells have been shown or hidden, so that the layout starts from their final
    // state.
    itemGrid->Reposition();
    descLabel->SetText(MsgCfgTool::GetMessage("PetUseItemItemContainer_0"));
    pageBody->SetActive(kind == PetUseItemTypes::Exp);
}

Ref<PetUseItemItemWidget> PetUseItemItemContainer::CellAt(int index) {
    // Adds at most one cell, which is enough because Refresh asks for the indexes in order from 0.
    if (index >= useItemItemList.Count()) {
        const Handle<Node> node = itemTemplate->Clone(itemGrid->GetNode());
        useItemItemList.push_back(MakeRef<PetUseItemItemWidget>(node));
    }
    return useItemItemList[index];
}

void PetUseItemItemContainer::Run() {
    for (const Ref<PetUseItemItemWidget>& cell : useItemItemList) {
        cell->Run();
    }
}

void PetUseItemItemContainer::OnUseItem(const ItemConfig& item, std::uint32_t count) {
    for (const Ref<PetUseItemItemWidget>& cell : useItemItemList) {
        // Items are matched by id, and a cell that has no item yet is passed over.
        if (cell->GetItemConfig() && cell->GetItemConfig()->ID == item.ID) {
            cell->ShowLeft(count);
        }
    }
}

void PetUseItemItemContainer::ReleaseCells() {
    for (const Ref<PetUseItemItemWidget>& cell : useItemItemList) {
        // Dropping the references alone is not relied on to remove the nodes from the scene, so
        // each node is destroyed before the list is emptied.
        cell->GetSceneNode()->Destroy();
    }
    useItemItemList.clear();
}

void PetUseItemItemContainer::TurnPage(int step) {
    // May step outside the range for a moment: going back from page 1 gives 0, which Refresh
    // brings back to 1.
    curPage += step;
    Refresh(petInfo, useItemType);
}

void PetUseItemItemContainer::OnOneKeyLvUp() {
    // The window's own pet, which may be a stored one.
    const Ref<PetContainerPos> position = PetUseItemUI::Instance().GetPetContainerPos();
    if (!position || !PetLogicTool::IsCanLvUp(petInfo, true)) {
        return;
    }
    MSG::MsgPetOneKeyUpLvReq request;
    // The request names the pet by its container and its index there, not by the record held here.
    request.petPosInfo = PetMgr::MakePosInfo(position->ePCT, position->index);
    NetMgr::Instance().SendMsg(MSG_PET_ONEKEYUPLV_REQ, request);
}

}  // namespace wm
