#pragma once

#include <cstdint>

#include "engine/gui/layout/grid.h"
#include "protocol/world/avatar.pb.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_tab_bar.h"
#include "social/fashion/stylish_type_widget.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/model/avatar_tool.h"
#include "world/npc/store/npc_store_preview.h"
#include "world/players/player_mgr.h"

namespace wm {

/// What the clothes windows share: the back bar, a tab per kind, the list of one kind's rows and the player's
/// model trying on the selected piece. `Cell` shows a row and derives from `StylishPieceCell`.
template <class Window, class Cell>
class StylishClosetUI : public TBaseUI<Window> {
public:
    void SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition) {
        tabBar->Select(type);
        const List<std::uint32_t> ids = ListRows(GetCurStylishWidgetType());
        pieceGrid->DeleteNoInList(ids);
        for (const std::uint32_t id : ids) {
            const Ref<Cell> cell = pieceGrid->GetOrAdd(id);
            cell->Refresh(id);
            cell->SetSelected(id == selectedRowId);
        }
        if (isReposition) {
            pieceGrid->RePositionNow();
            pieceGrid->ScrollToPos(kListStart, kListClip);
            SelectStylishItem(0);
        }
    }

    /// 0 selects nothing and shows what the player wears.
    void SelectStylishItem(std::uint32_t rowId) {
        selectedRowId = rowId;
        for (const Ref<Cell>& cell : pieceGrid->GetValues()) {
            cell->SetSelected(rowId != 0 && cell->GetRowId() == rowId);
        }
        RedrawPreview();
    }

    eStylishTypeWidgetType GetCurStylishWidgetType() const { return tabBar->GetCurrent(); }
    std::uint32_t GetSelectedCfgId() const { return selectedRowId; }

protected:
    /// The rows of one kind, in list order.
    virtual List<std::uint32_t> ListRows(eStylishTypeWidgetType type) const = 0;

    /// The piece a row shows; none when the row or its piece is not in the tables.
    virtual Ref<StylishConfig> PieceOf(std::uint32_t rowId) const = 0;

    void OnInitUICtrl() override {
        TBaseUI<Window>::OnInitUICtrl();
        backWidget = MakeRef<MainUIBackWidget>(this->BindNode("BackContainer"), this);
        tabBar = MakeRef<StylishTabBar>(
            this->parentGO, StylishTypeWidget::ClickAction(this, [this](eStylishTypeWidgetType type) {
                SelectStylishWidgetType(type, true);
            }));
        pieceGrid =
            MakeRef<PieceGrid>(this->template Bind<Grid>("StylishContainer/StylishItemScrollView/Grid"),
                               this->BindNode("StylishContainer/StylishItemScrollView/StylishItemWidget"));
        modelPreviewWidget = MakeRef<NpcStorePreview>(this->BindNode("ShowAvatarContainer"));
    }

    void OnPreOpen() override {
        TBaseUI<Window>::OnPreOpen();
        backWidget->PreOpen();
        modelPreviewWidget->OnPreOpen();
        selectedRowId = 0;
    }

    void OnAfterOpen() override {
        TBaseUI<Window>::OnAfterOpen();
        backWidget->RightOpen(true);
    }

    void OnPreClose() override {
        TBaseUI<Window>::OnPreClose();
        backWidget->PreClose();
        modelPreviewWidget->OnPreClose();
    }

    /// Shows only the tabs of kinds with rows and opens on `first`.
    void ArrangeTabs(eStylishTypeWidgetType first) {
        tabBar->Arrange([this](eStylishTypeWidgetType type) { return !ListRows(type).empty(); });
        SelectStylishWidgetType(first, true);
    }

    void RedrawPreview() {
        const Ref<MSG::MsgPlayerAvatarInfo> outfit = StylishWearMgr::Instance().GetAvatarInfoCopy();
        if (selectedRowId != 0) {
            const Ref<StylishConfig> piece = PieceOf(selectedRowId);
            if (!piece) {
                return;
            }
            AvatarTool::SetAvatarInfo(*outfit, PlayerMgr::Instance().GetRoleType(), piece->StylishType,
                                      piece->Param);
        }
        modelPreviewWidget->Show(outfit);
    }

private:
    using PieceGrid = UIGridTemplate<std::uint32_t, Cell>;

    static constexpr Vec3 kListStart{-264, -161, 0};
    static constexpr Vec2 kListClip{0, 158};

    Ref<MainUIBackWidget> backWidget;
    Ref<StylishTabBar> tabBar;
    Ref<PieceGrid> pieceGrid;
    Ref<NpcStorePreview> modelPreviewWidget;
    std::uint32_t selectedRowId = 0;
};

}  // namespace wm
