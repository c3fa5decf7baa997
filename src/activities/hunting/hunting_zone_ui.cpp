/*
 * Opens the window of the hunting zone's day and decides whether the player may enter. ShowUI only
 * sends a request; the reply reaches OnDayInfoRes through HuntingZoneMgr, and there it is stored,
 * drawn by the three containers and only then shown. Later zone syncs and item changes redraw from
 * the stored reply. The lower container runs the entry checks on a tap, and when they pass it
 * sends the enter request, hides the window and arranges for it to reopen on the return to the
 * main scene.
 */
#include "activities/hunting/hunting_zone_ui.h"

#include "activities/hunting/hunting_activity_info_ui.h"
#include "activities/hunting/hunting_zone_catch_ui.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "activities/hunting/hunting_zone_panels.h"
#include "app/return_main_scene_mgr.h"
#include "config/common_rule_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/world/hunting_field.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/objects/game_check_tool.h"

namespace wm {

WM_WINDOW(HuntingZoneUI);

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Counts the seconds since midnight: 21:30 gives 21 * 3600 + 30 * 60 = 77400.
int SecondsOfDay(int hour, int minute, int second = 0) {
    return hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

}  // namespace

HuntingZoneDownContainer::HuntingZoneDownContainer(Handle<Node> node)
    : UIView(std::move(node)),
      enterTicketSprite(Bind<Sprite>("CostItemWidget/CostItemSprite")),
      enterTicketNumberLabel(Bind<Label>("CostItemWidget/CostItemNumberLabel")),
      activityInfoButton(BindNode("ActivityInfoButton")) {
    // Stays hidden until Refresh gets a reply that carries an activity pet.
    activityInfoButton->SetActive(false);
    OnClick("DetailInfoButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::HuntZone); });
    OnClick("ActivityInfoButton", [] { HuntingActivityInfoUI::Instance().SetVisible(true); });
    OnClick("EnterButton", [this] { OnEnter(); });
    OnClick("OneKeyButton", [] {
        // Asked at the tap rather than in Refresh, so a function unlocked while the window is open
        // works at once.
        if (FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType::eFTT_HuntingQuick)) {
            HuntingZoneCatchUI::ShowUI();
        }
    });
}

void HuntingZoneDownContainer::Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply) {
    if (!reply) {
        return;
    }
    // Stored before the ticket look-up, so OnEnter has the day's hours even when the ticket has no
    // config and the rest of the panel is left as it was.
    msgRes = reply;
    const Ref<ItemConfig> ticket = ItemConfigMgr::Instance().GetConfig(kTicket);
    if (!ticket) {
        return;
    }
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(enterTicketSprite, ticket->AtlasId);
    enterTicketNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat(
        "HuntingZoneDownContainer_0", ItemMgr::Instance().GetItemNumber(kTicket), 1));
    activityInfoButton->SetActive(static_cast<bool>(reply->atytLendaryPetInfo));
}

// Compares hours first, and minutes only within the begin or end hour. For 10:30 to 12:00, 10:29
// fails, 11:00 and 12:00 pass, and 12:01 fails. The begin must not be later than the end on the
// same day. A missing reply, begin or end counts as closed.
bool HuntingZoneDownContainer::isInTime(const MSG::MsgHuntingFieldDayInfoRes* reply, int hour, int minute) {
    if (!reply || !reply->beginTime || !reply->endTime) {
        return false;
    }
    const auto beginHour = static_cast<int>(reply->beginTime->hour);
    const auto beginMinute = static_cast<int>(reply->beginTime->minutes);
    const auto endHour = static_cast<int>(reply->endTime->hour);
    const auto endMinute = static_cast<int>(reply->endTime->minutes);
    if (hour < beginHour || (hour == beginHour && minute < beginMinute)) {
        return false;
    }
    return hour < endHour || (hour == endHour && minute <= endMinute);
}

// Runs the checks in order, and the first that fails ends the tap. The hours and the length of a
// hunt come from the reply that Refresh stored.
void HuntingZoneDownContainer::OnEnter() const {
    if (!msgRes || !GameCheckTool::CheckInCantLeaveScene()) {
        return;
    }
    if (ItemMgr::Instance().GetItemNumber(kTicket) == 0) {
        const Ref<ItemConfig> ticket = ItemConfigMgr::Instance().GetConfig(kTicket);
        HintsUI::Instance().ShowByFormatMsgId("HuntingZoneUI_NoItem", ticket ? ticket->Name : std::string());
        return;
    }
    const DateTime now = ServerTimeMgr::Instance().GetDateTime();
    // This has to come before the arithmetic below: isInTime is false when endTime is absent, so
    // past this point endTime can be read.
    if (!isInTime(msgRes.Get(), now.Hour(), now.Minute())) {
        HintsUI::Instance().ShowByMsgId("HuntingZoneUI_NoInOpenTime");
        return;
    }
    const int seconds = SecondsOfDay(now.Hour(), now.Minute(), now.Second());
    const int end =
        SecondsOfDay(static_cast<int>(msgRes->endTime->hour), static_cast<int>(msgRes->endTime->minutes));
    if (seconds >= end) {
        return;
    }
    // A whole hunt must fit in before the end. With an end of 22:00 and huntingSeconds of 1800, a
    // tap at 21:40:00 leaves 1200 seconds, so the hint shows 1200 and entry stops; at 21:30:00
    // exactly 1800 are left and the tap goes on.
    if (end - seconds < static_cast<std::int64_t>(msgRes->huntingSeconds)) {
        HintsUI::Instance().ShowByFormatMsgId("HuntingZoneUI_NearEndTime", end - seconds);
        return;
    }
    const std::uint32_t balls = ItemMgr::Instance().GetItemNumberByItemType(eItemType::eIT_Ball);
    if (balls >= kEnoughBalls) {
        Enter();
        return;
    }
    // With 19 balls or fewer the player is asked first, and Enter runs on the answer yes. Enter is
    // static, so the box holds no reference to this container.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("HuntingZoneUI_FewBallNumber", balls),
                                          Enter);
}

// Does not wait for the server's answer: the window is hidden as soon as the request is sent. The
// return action goes through ShowUI, so the day is asked for anew instead of showing the old
// reply.
void HuntingZoneDownContainer::Enter() {
    HuntingZoneMgr::Instance().EnterFieldReq();
    HuntingZoneUI::Instance().SetVisible(false);
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] { HuntingZoneUI::ShowUI(); });
}

// Preloading runs Init, but the vest edition preloads no window: the day's reply would never open it.
void HuntingZoneUI::ShowUI() {
    Instance().CheckLoadResource();
    Instance().Init();
    // Sent after Init, because that is where the handler of the reply is subscribed.
    NetMgr::Instance().SendMsg(MSG_HUNTINGFIELD_DAYINFO_REQ, MSG::MsgHuntingFieldDayInfoReq());
}

// ShowUI calls this at every opening, so the old subscriptions are removed before new ones are
// added. Otherwise they would pile up, and one reply would run OnDayInfoRes several times.
void HuntingZoneUI::Init() {
    BaseUI::Init();
    HuntingZoneMgr::Instance().OnDayInfoResAction.RemoveAll(this);
    HuntingZoneMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    HuntingZoneMgr::Instance().OnDayInfoResAction.Add(this, &HuntingZoneUI::OnDayInfoRes);
    HuntingZoneMgr::Instance().OnInfoUpdateAction.Add(this, &HuntingZoneUI::OnInfoUpdate);
}

void HuntingZoneUI::Release() {
    HuntingZoneMgr::Instance().OnDayInfoResAction.RemoveAll(this);
    HuntingZoneMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    BaseUI::Release();
}

void HuntingZoneUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    leftContainer = MakeRef<HuntingZoneLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<HuntingZoneRightContainer>(BindNode("RightContainer"));
    downContainer = MakeRef<HuntingZoneDownContainer>(BindNode("DownContainer"));
}

void HuntingZoneUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    backWidget->PreOpen();
    rightContainer->OnPreOpen();
    UIContextMgr::Instance().Push(this);
    // Item changes are followed only while the window is open; OnPreClose ends this subscription.
    ItemMgr::Instance().OnItemSyncAction.Add(this, &HuntingZoneUI::OnItemSync);
}

void HuntingZoneUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void HuntingZoneUI::OnPreClose() {
    BaseUI::OnPreClose();
    backWidget->PreClose();
    rightContainer->OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

// Loading comes first because RefreshAll uses containers that OnInitUICtrl creates, and drawing
// precedes SetVisible so that the window opens with the new day. A null reply leaves the window
// and the stored day alone.
void HuntingZoneUI::OnDayInfoRes(Ref<MSG::MsgHuntingFieldDayInfoRes> reply) {
    if (!reply) {
        return;
    }
    CheckLoadResource();
    msgRes = reply;
    RefreshAll();
    SetVisible(true);
}

// The sync serves only as a signal: its content is not read, and the containers redraw from the
// stored day. Before the first reply there is no day to draw, and the containers may not exist.
void HuntingZoneUI::OnInfoUpdate(Ref<MSG::MsgHuntingFieldInfoSync>) {
    if (msgRes) {
        RefreshAll();
    }
}

void HuntingZoneUI::RefreshAll() {
    leftContainer->Refresh(msgRes);
    rightContainer->Refresh(msgRes);
    downContainer->Refresh(msgRes);
}

void HuntingZoneUI::OnItemSync() {
    if (msgRes) {
        rightContainer->Refresh(msgRes);
    }
}

}  // namespace wm
