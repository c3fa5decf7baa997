#pragma once

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgHuntingFieldDayInfoRes;
struct MsgHuntingFieldInfoSync;
}  // namespace MSG

namespace wm {

class HuntingZoneLeftContainer;
class HuntingZoneRightContainer;
class Label;
class MainUIBackWidget;
class Sprite;

/// The ticket, the buttons and the checks of entering.
class HuntingZoneDownContainer : public UIView {
public:
    static constexpr std::uint32_t kTicket = 300000;
    static constexpr std::uint32_t kEnoughBalls = 20;

    explicit HuntingZoneDownContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply);

    /// By the local hour and minute of the server's clock; the whole begin and end minutes count.
    static bool isInTime(const MSG::MsgHuntingFieldDayInfoRes* reply, int hour, int minute);

private:
    void OnEnter() const;
    static void Enter();

    Handle<Sprite> enterTicketSprite;
    Handle<Label> enterTicketNumberLabel;
    Handle<Node> activityInfoButton;
    Ref<MSG::MsgHuntingFieldDayInfoRes> msgRes;
};

/// The background of the zone with its no-activity part; refreshing leaves it as it is.
class HuntingZoneBgContainer : public UIView {
public:
    explicit HuntingZoneBgContainer(Handle<Node> node)
        : UIView(std::move(node)), noActivityBgContainer(BindNode("NoActivityBgContainer")) {}

    void Refresh(bool /*isHavePet*/, bool /*isActivity*/) {}

private:
    Handle<Node> noActivityBgContainer;
};

/// The hunting zone's day: its hours, pets and legendary pet, and the way in. It opens on the day's reply.
class HuntingZoneUI : public TBaseUI<HuntingZoneUI> {
public:
    /// Asks for the day; the window opens when it comes.
    static void ShowUI();

    void Init() override;
    void Release() override;

    const Ref<HuntingZoneRightContainer>& GetRightContainer() const { return rightContainer; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void OnDayInfoRes(Ref<MSG::MsgHuntingFieldDayInfoRes> reply);
    void OnInfoUpdate(Ref<MSG::MsgHuntingFieldInfoSync> sync);
    void RefreshAll();
    void OnItemSync();

    Ref<MainUIBackWidget> backWidget;
    Ref<HuntingZoneLeftContainer> leftContainer;
    Ref<HuntingZoneRightContainer> rightContainer;
    Ref<HuntingZoneDownContainer> downContainer;
    Ref<MSG::MsgHuntingFieldDayInfoRes> msgRes;
};

}  // namespace wm
