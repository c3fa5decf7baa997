#pragma once

#include <cstdint>

#include "ui/framework/ui_grid_template.h"
#include "ui/hud/hud_part.h"

namespace wm {

/// A strip of `RankedItemCell`s to choose from, or a note that there is nothing. A cell has `Refresh(id)`.
template <class Cell>
class RankedItemList : public HudPart {
public:
    RankedItemList(Handle<Node> node, std::string_view emptyNotePath)
        : HudPart(std::move(node)),
          emptyNote(BindNode(emptyNotePath)),
          grid(Bind<Grid>("ItemScrollView/Grid"), BindNode("ItemScrollView/RwdItemWidget")) {}

protected:
    void Show(const List<std::uint32_t>& ids) {
        constexpr float kSpringStrength = 50;
        emptyNote->SetActive(ids.empty());
        grid.SetVisible(!ids.empty());
        grid.DeleteNoInList(ids);
        for (const std::uint32_t id : ids) {
            grid.GetOrAdd(id)->Refresh(id);
        }
        grid.RePositionNow();
        grid.SpringBeginDefault(kSpringStrength);
    }

private:
    Handle<Node> emptyNote;
    UIGridTemplate<std::uint32_t, Cell> grid;
};

}  // namespace wm
