/*
 * Declares the level rewards page and its cell; the page owns the grid of cells and passes each a
 * row id, and the cell looks up the row and its state itself.
 */
#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgLevelRewardGetRewardRes;
}

namespace wm {

struct LevelRewardConfig;
class Label;
class RewardItemWidget;

/// One level's rewards and their claim.
class ActivityLevelUIWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t rowId);

private:
    void OnGetClick();

    List<Ref<RewardItemWidget>> rwdWidgetList;
    Handle<Label> levelLabel;
    Handle<Node> getRwdButton;
    Handle<Node> getRwdSprite;
    Handle<Label> noFinishLabel;
    // Null until Refresh finds a row, and null again if a later one does not; OnGetClick tests it.
    Ref<LevelRewardConfig> levelRwdCfg;
};

/// The rewards for reaching player levels: claimable first, then those ahead, then those taken.
class ActivityLevelUIModule : public IActivityUIModule {
public:
    explicit ActivityLevelUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    // Redraws before showing the rewards; a reply whose row is not in the table only redraws.
    void OnRewardRes(Ref<MSG::MsgLevelRewardGetRewardRes> reply);

    Ref<UIGridTemplate<std::uint32_t, ActivityLevelUIWidget>> levelWidgetGrid;
    ListHome listHome;
};

}  // namespace wm
