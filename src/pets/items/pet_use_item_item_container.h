#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/items/pet_use_item_tools.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Grid;
class Label;
class PetUseItemItemWidget;

/// The right side of the use-item window: the items of one kind, six to a page, and the one-key level-up.
class PetUseItemItemContainer : public UIView {
public:
    static constexpr int kItemCountPerpage = 6;

    explicit PetUseItemItemContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind);
    void Run();
    void OnUseItem(const ItemConfig& item, std::uint32_t count);
    /// Destroys the cells; the next refresh makes them again.
    void ReleaseCells();

private:
    void TurnPage(int step);
    void OnOneKeyLvUp();
    Ref<PetUseItemItemWidget> CellAt(int index);

    Ref<MSG::MsgPetInfo> petInfo;
    PetUseItemTypes useItemType = PetUseItemTypes::Characterstic;
    Handle<Label> descLabel;
    Handle<Grid> itemGrid;
    Handle<Node> itemTemplate;
    Handle<Node> pageBody;
    Handle<Label> pageLabel;
    int curPage = 1;
    List<Ref<PetUseItemItemWidget>> useItemItemList;
};

}  // namespace wm
