/*
 * Runs three small arena windows that take their state from ArenaMgr and their prices and limits
 * from named constants. The refresh and invite information windows register with TimeMgr while
 * they are open and redraw on its second event, so the countdowns need no timer here. Refreshes
 * and purchases are only requested from these windows; a finished purchase returns through
 * OnBuyArenaInviteAction and new arena info through OnArenaInfoAction. Each registration is undone
 * in the method that mirrors the one that made it.
 */
#include "pvp/arena/arena_side_windows.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "activities/vip/vip_tools.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "net/net_mgr.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/ui_tool.h"

namespace wm {
namespace {

constexpr Color kWhite = Color::FromBytes(255, 255, 255);
constexpr Color kWaitingTint = Color::FromBytes(150, 150, 150);
constexpr Color kLackTint = Color::FromBytes(240, 80, 70);
constexpr Color kFullTint = Color::FromBytes(92, 178, 84);

std::uint32_t Constant(const char* name) {
    return ConstValueTool::GetUInValue(name);
}

std::uint64_t Diamonds() {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
}

std::uint32_t BoughtToday() {
    const Ref<MSG::MsgArenaInfoSync>& info = ArenaMgr::Instance().GetArenaInfo();
    // Without arena info the day counts as one with no purchases.
    return info ? info->todayBuyInviteCnt : 0;
}

}  // namespace

WM_WINDOW(ArenaRefreshUI);
WM_WINDOW(BuyArenaInviteUI);
WM_WINDOW(ArenaInviteInfoUI);

void ArenaRefreshUI::OnInitUICtrl() {
    freeButton = Bind<Button>("FreeButton");
    freeLabel = Bind<Label>("FreeButton/Label");
    costDiamondButton = Bind<Button>("CostDiamondButton");
    costDiamondLabel = Bind<Label>("CostDiamondButton/DaimondSprite/CostNumberLabel");
    OnClick("FreeButton", [this] {
        // The flag tells the two refreshes apart: false is the free one, true the one paid for in
        // OnCostDiamond.
        ArenaMgr::Instance().RefreshPlayerListReq(false);
        SetVisible(false);
    });
    OnClick("CostDiamondButton", [this] { OnCostDiamond(); });
    CloseOnClick("BlurButton");
}

void ArenaRefreshUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    costDiamondLabel->SetText(std::to_string(Constant("Arena_Refresh_CostDiamond")));
    // Registration brings the later redraws; the direct Draw fills the window now, without waiting
    // for the next second event.
    TimeMgr::Instance().RegisterTimeModule(this);
    Draw();
}

void ArenaRefreshUI::OnPreClose() {
    TBaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ArenaRefreshUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        Draw();
    }
}

// The two button conditions are opposites, so the free refresh is offered at 0 seconds left and
// the paid one above that. Both branches set the colour, because the label keeps whatever the
// previous call gave it.
void ArenaRefreshUI::Draw() {
    const std::uint32_t left = ArenaMgr::Instance().GetRefreshLeftTime();
    if (left == 0) {
        freeLabel->SetText(MsgCfgTool::GetMessage("ArenaRefreshUI_Refresh"));
        freeLabel->SetColor(kWhite);
    } else {
        freeLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ArenaRefreshUI_RefreshLeftTime",
                                                       TimeTool::SecondsToTime_MinSec(left)));
        freeLabel->SetColor(kWaitingTint);
    }
    UITool::SetUIButton(freeButton, left == 0);
    UITool::SetUIButton(costDiamondButton, left > 0);
}

void ArenaRefreshUI::OnCostDiamond() {
    // Holding exactly the price is enough. On a shortage the window stays open and nothing is
    // requested.
    if (Diamonds() < Constant("Arena_Refresh_CostDiamond")) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
        return;
    }
    ArenaMgr::Instance().RefreshPlayerListReq(true);
    SetVisible(false);
}

void BuyArenaInviteUI::Init() {
    TBaseUI::Init();
    // Subscribed from Init to Release rather than from open to close, so the success hint also
    // appears when the window was closed before the purchase finished.
    ArenaMgr::Instance().OnBuyArenaInviteAction.Add(this, &BuyArenaInviteUI::OnBuyArenaInvite);
}

void BuyArenaInviteUI::Release() {
    TBaseUI::Release();
    ArenaMgr::Instance().OnBuyArenaInviteAction.RemoveAll(this);
}

void BuyArenaInviteUI::OnInitUICtrl() {
    leftCntLabel = Bind<Label>("LeftCntTitleLabel/LeftCntLabel");
    costDiamondLabel = Bind<Label>("DiamondContainer/NumberLabel");
    getArenaInviteNumberLabel = Bind<Label>("TicketContainer/NumberLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ConfirmButton", [this] { OnConfirm(); }, MSG_ARENA_BUY_ARENAINVITE_RES);
    CloseOnClick("BlurButton");
}

void BuyArenaInviteUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    Draw();
}

std::uint32_t BuyArenaInviteUI::Allowed() const {
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    // A missing VIP row allows no purchases, which sends OnConfirm into its branch for a used-up
    // count.
    return vip ? vip->BuyArenaCnt : 0;
}

void BuyArenaInviteUI::Draw() {
    const std::uint32_t bought = BoughtToday();
    const std::uint32_t allowed = Allowed();
    // Taking the larger value first keeps the unsigned subtraction from wrapping when more was
    // bought than is allowed now. With 3 allowed and 2 bought it shows 1/3; with 5 bought, 5 - 5
    // shows 0/3.
    leftCntLabel->SetText(Format("{0}/{1}", std::max(allowed, bought) - bought, allowed));
    const std::uint32_t cost = Constant("Arena_BuyArenaInviteCostDiamond");
    costDiamondLabel->SetText(std::to_string(cost));
    costDiamondLabel->SetColor(Diamonds() < cost ? kLackTint : kWhite);
    getArenaInviteNumberLabel->SetText(std::to_string(Constant("Arena_BuyArenaInviteGetNumber")));
}

void BuyArenaInviteUI::OnConfirm() {
    const std::uint32_t allowed = Allowed();
    // The count is tested before the diamonds, so a player short of both is told about the count.
    if (BoughtToday() >= allowed) {
        const Ref<VipConfig> highest = VipMsgBoxUITool::GetMaxVipCfg();
        const std::uint32_t most = highest ? highest->BuyArenaCnt : 0;
        // The box receives the current and the highest VIP allowance; when it returns false, the
        // plain hint takes its place.
        if (!VipMsgBoxUITool::ShowVipMsgBox(allowed, most, [this] { SetVisible(false); })) {
            HintsUI::Instance().ShowByMsgId("BuyArenaInviteUI_NoBuyCnt");
        }
    } else if (Diamonds() < Constant("Arena_BuyArenaInviteCostDiamond")) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    } else {
        NetMgr::Instance().SendMsg(MSG_ARENA_BUY_ARENAINVITE_REQ, MSG::MsgArenaBuyArenaInviteReq());
    }
}

void BuyArenaInviteUI::OnBuyArenaInvite() {
    // The count left and the cost colour depend on values a purchase changes, so an open window is
    // drawn again. A closed one catches up in OnPreOpen.
    if (IsVisible()) {
        Draw();
    }
    HintsUI::Instance().ShowByMsgId("BuyArenaInviteUI_Success");
}

void ArenaInviteInfoUI::Show(Vec3 localPosition) {
    // OnInitUICtrl binds containerTS, so the resource must be loaded before the position is set.
    // Setting it before SetVisible keeps the window from appearing at its previous place.
    CheckLoadResource();
    containerTS->SetLocalPosition(localPosition);
    SetVisible(true);
}

void ArenaInviteInfoUI::OnInitUICtrl() {
    containerTS = BindNode("Container");
    buyCntLabel = Bind<Label>("Container/BuyCntTitleLabel/BuyCntLabel");
    nextPointLabel = Bind<Label>("Container/NextPointTitleLabel/NextPointLabel");
    recoverLabel = Bind<Label>("Container/RecoverTitleLabel/RecoverLabel");
    recoverIntervalLabel = Bind<Label>("Container/RecoverIntervalTitleLabel/RecoverIntervalLabel");
    CloseOnClick("BlurButton");
}

void ArenaInviteInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    DrawFixed();
    TimeMgr::Instance().RegisterTimeModule(this);
    // DrawFixed ends with DrawCountdown, so new arena info updates the purchase count and both
    // countdowns together.
    ArenaMgr::Instance().OnArenaInfoAction.Add(this, &ArenaInviteInfoUI::DrawFixed);
}

void ArenaInviteInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
    ArenaMgr::Instance().OnArenaInfoAction.RemoveAll(this);
}

void ArenaInviteInfoUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second) {
        DrawCountdown();
    }
}

void ArenaInviteInfoUI::DrawFixed() {
    buyCntLabel->SetText(Format("{0}/{1}", BoughtToday(), Constant("Arena_OneDayBuyArenaInviteMaxCnt")));
    recoverIntervalLabel->SetText(
        TimeTool::SecondsToTime_HourMinSec(Constant("Arena_AutoAddArenaInviteSeconds")));
    DrawCountdown();
}

// The last missing invite comes one interval after the one before it.
void ArenaInviteInfoUI::DrawCountdown() {
    const Ref<MSG::MsgArenaInfoSync>& info = ArenaMgr::Instance().GetArenaInfo();
    const std::uint32_t most = Constant("Arena_AutoAddMaxArenaInvite");
    // With no arena info the stock is taken as full, so no countdown is shown for an unknown
    // number of invites.
    const std::uint32_t held = info ? info->arenaInvite : most;
    // Returning here also protects the unsigned most - held - 1 further down, which would wrap if
    // held reached most.
    if (held >= most) {
        const std::string full = MsgCfgTool::GetMessage("ArenaIniviteInfoUI_InviteFull");
        for (const Handle<Label>& label : {nextPointLabel, recoverLabel}) {
            label->SetText(full);
            label->SetColor(kFullTint);
        }
        return;
    }
    const std::uint32_t next = ArenaMgr::Instance().GetAddFightCntLeftTime();
    const std::uint32_t interval = Constant("Arena_AutoAddArenaInviteSeconds");
    // With 10 at most, 7 held, 120 seconds to the next invite and an interval of 600, three are
    // missing: 120 + 600 * 2 = 1320 seconds until the stock is full.
    const std::uint32_t all = next + interval * (most - held - 1);
    nextPointLabel->SetText(TimeTool::SecondsToTime_HourMinSec(next));
    recoverLabel->SetText(TimeTool::SecondsToTime_HourMinSec(all));
    // An earlier call may have left the tint for a full stock, so white has to be set again.
    for (const Handle<Label>& label : {nextPointLabel, recoverLabel}) {
        label->SetColor(kWhite);
    }
}

}  // namespace wm
