#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

struct InviteRewardConfig;
class Label;
class RewardItemWidget;

/// One invite reward: how many invitees it needs, and its claim.
class ActivityInviteFriendWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t rowId);

    static bool IsCanGetRwd(const Ref<InviteRewardConfig>& row);

private:
    void OnGetClick();

    Handle<Label> titleLabel;
    List<Ref<RewardItemWidget>> rwdWidgetList;
    Handle<Node> getRwdButton;
    Handle<Node> getRwdSprite;
    Handle<Label> noFinishLabel;
    Ref<InviteRewardConfig> inviteRwdCfg;
};

/// The player's own invite code, to copy and share, and the rewards that invitees bring.
class ActivityInviteFriendUIModule : public IActivityUIModule {
public:
    explicit ActivityInviteFriendUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGetReward(std::uint32_t rowId);
    static void OnWriteCodeClick();
    static void OnCopyClick();

    Handle<Label> playerInviteCodeLabel;
    Ref<UIGridTemplate<std::uint32_t, ActivityInviteFriendWidget>> inviteWidgetGrid;
    ListHome listHome;
};

}  // namespace wm
