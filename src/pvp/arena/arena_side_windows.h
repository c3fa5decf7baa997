#pragma once

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;

/// The two ways to change the rivals: free once the wait is over, or at once for diamonds.
class ArenaRefreshUI : public TBaseUI<ArenaRefreshUI>, public ITimeModule {
public:
    void OnTimeEvent(eTimeEventType eTET) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Draw();
    void OnCostDiamond();

    Handle<Button> freeButton;
    Handle<Label> freeLabel;
    Handle<Button> costDiamondButton;
    Handle<Label> costDiamondLabel;
};

/// Invites for diamonds, as often a day as the VIP level allows.
class BuyArenaInviteUI : public TBaseUI<BuyArenaInviteUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void Draw();
    void OnConfirm();
    void OnBuyArenaInvite();
    std::uint32_t Allowed() const;

    Handle<Label> leftCntLabel;
    Handle<Label> costDiamondLabel;
    Handle<Label> getArenaInviteNumberLabel;
};

/// When the arena's invites come back: bought today, the next one and all of them, and the interval.
class ArenaInviteInfoUI : public TBaseUI<ArenaInviteInfoUI>, public ITimeModule {
public:
    void Show(Vec3 localPosition);
    void OnTimeEvent(eTimeEventType eTET) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void DrawFixed();
    void DrawCountdown();

    Handle<Node> containerTS;
    Handle<Label> buyCntLabel;
    Handle<Label> nextPointLabel;
    Handle<Label> recoverLabel;
    Handle<Label> recoverIntervalLabel;
};

}  // namespace wm
