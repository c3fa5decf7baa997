/*
 * Runs the egg window: it picks the machine to show, checks a draw before it is played, and keeps
 * its three containers on the same type. A draw goes from a machine to LotteryEggReq, which hands
 * the sending action back to the machine's animation; the reply returns as an event and refreshes
 * the window. A switch sets isAnimated, which blocks draws and further switches until the slide
 * ends. Event and timer registrations last from OnPreOpen to OnPreClose.
 */
#include "pets/acquisition/lottery/lottery_egg_ui.h"

#include "activities/info/activity_info_mgr.h"
#include "app/values/value_mgr.h"
#include "app/values/value_type.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "items/currency/currency_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/trade/buy_currency_point_ui.h"
#include "pets/acquisition/lottery/lottery_egg_containers.h"
#include "pets/acquisition/lottery/lottery_egg_mechine.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "quests/guide/guide_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/currency_ui_type.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr std::uint64_t kTenDraws = 10;

bool IsOpen(eActivityType type) {
    return ActivityInfoMgr::Instance().IsOpen(type);
}

// Cuts the parameter to 32 bits as the machine's label does, so the price checked is the price
// shown. Gives 0 without activity info.
std::uint64_t PriceOf(eActivityType type) {
    const Ref<MSG::MsgActivityInfo> activity =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    return activity ? Truncate<std::uint32_t>(activity->param1) : 0;
}

}  // namespace

WM_WINDOW(LotteryEggUI);

void LotteryEggUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget =
        MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_LotteryStorePoint);
    mechineContainer = MakeRef<LotteryEggMechineContainer>(BindNode("MechineContainer"));
    bottomContainer = MakeRef<LotteryEggBottomContainer>(BindNode("BottomContainer"));
    topContainer = MakeRef<LotteryEggTopContainer>(BindNode("TopContainer"));
}

void LotteryEggUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // A switch cut short by the last close must not lock this opening.
    isAnimated = false;
    // OnPreClose takes back this registration and the three event handlers below; a new one added
    // here needs its removal there, or it would pile up with each opening.
    TimeMgr::Instance().RegisterTimeModule(this);
    LotteryEggMgr& eggs = LotteryEggMgr::Instance();
    eggs.OnDrawResAction.Add(this, &LotteryEggUI::OnDrawRes);
    eggs.OnConvertResAction.Add(this, [this](std::uint32_t number) { topContainer->OnConvertRes(number); });
    eggs.OnTokenConvertSuccess.Add(this, &LotteryEggUI::OnConvertLotteryTokenSuccess);
    UIContextMgr::Instance().Push(this, [this] { SetVisible(true); });
    // Must come before Refresh, which passes the chosen type to all three containers.
    AutoChooseType();
    Refresh();
}

void LotteryEggUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void LotteryEggUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    TimeMgr::Instance().UnRegisterTimeModule(this);
    // A stopped slide does not call OnAnimFinish, so the lock is released by hand on the next
    // line.
    mechineContainer->OnClose();
    isAnimated = false;
    LotteryEggMgr& eggs = LotteryEggMgr::Instance();
    eggs.OnDrawResAction.RemoveAll(this);
    eggs.OnConvertResAction.RemoveAll(this);
    eggs.OnTokenConvertSuccess.RemoveAll(this);
}

// An open eATYT_PerfectLotteryEgg wins over everything, then the TM machine during a guide, then
// the first open machine in row order. If none is open, the previous choice stays.
void LotteryEggUI::AutoChooseType() {
    if (IsOpen(eATYT_PerfectLotteryEgg)) {
        curLotteryEggType = eATYT_PerfectLotteryEgg;
        return;
    }
    if (GuideMgr::Instance().IsGuiding() && IsOpen(eATYT_TMLotteryEgg)) {
        curLotteryEggType = eATYT_TMLotteryEgg;
        return;
    }
    for (const eActivityType type : LotteryEggMgr::eggTypeList) {
        if (IsOpen(type)) {
            curLotteryEggType = type;
            return;
        }
    }
}

void LotteryEggUI::Refresh() {
    mechineContainer->Refresh(curLotteryEggType);
    bottomContainer->Refresh(curLotteryEggType);
    topContainer->Refresh(curLotteryEggType);
}

// Each path either ends without a request or hands `send` to the animation, which decides when it
// runs.
void LotteryEggUI::LotteryEggReq(eActivityType type, bool isTenDraw, DrawAnimation animation) {
    if (isAnimated) {
        return;
    }
    // Captures its values by copy, because it runs after the animation, when this call has long
    // returned.
    const auto send = [type, isTenDraw] { LotteryEggMgr::Instance().DrawReq(type, isTenDraw); };
    const bool freeDraw = ValueMgr::Instance().GetValueNumber(eValueType::eVT_FreeLotteryEgg) == 0;
    // The free draw covers a single draw at the pet machine and skips the price check; a ten-draw
    // there is charged in full.
    if (!isTenDraw && type == eATYT_PetLotteryEgg && freeDraw) {
        animation(send);
        return;
    }
    const std::uint64_t price = PriceOf(type) * (isTenDraw ? kTenDraws : 1);
    // Having exactly the price is enough. At 300 a draw, ten cost 3000, so a balance of 2999 leads
    // to the purchase instead.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint) < price) {
        BuyLotteryEggCoin();
        return;
    }
    if (!isTenDraw) {
        animation(send);
        return;
    }
    // The box answers after this method has returned, so the callback holds its own copies.
    // Without a yes, neither the animation nor the request starts.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("LotteryEggUI_0", price),
                                          [animation, send] { animation(send); });
}

void LotteryEggUI::BuyLotteryEggCoin() {
    const std::uint32_t rate = ConstValueTool::GetUInValue("DiamondConvertLotteryEggPoint");
    // A rate of 0 means there is nothing to convert at, so the player gets a hint instead of the
    // purchase window.
    if (rate == 0) {
        HintsUI::Instance().ShowByMsgId("LotteryEggUI_3");
        return;
    }
    // Choosing an amount just sends the request; the reply reaches the top container through
    // OnConvertResAction.
    BuyCurrencyPointUI::Instance().Show(eCurrencyType::eCT_LotteryEggPoint, rate, [](std::uint32_t amount) {
        LotteryEggMgr::Instance().ConvertEggPointReq(amount);
    });
}

void LotteryEggUI::SwitchLotteryEggMechine(eActivityType type) {
    if (isAnimated) {
        return;
    }
    isAnimated = true;
    // The tabs take the new type at once, but curLotteryEggType keeps the old one until the slide
    // ends, because the slide's duration is worked out from it.
    bottomContainer->Refresh(type);
    mechineContainer->SwitchLotteryEggMechine(type, {this, &LotteryEggUI::OnAnimFinish});
}

void LotteryEggUI::OnAnimFinish(eActivityType type) {
    // The type is set before Refresh, which places the row and fills the containers from it.
    curLotteryEggType = type;
    isAnimated = false;
    Refresh();
}

void LotteryEggUI::OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> /*reply*/) {
    // The prizes in the reply are not read here; the refresh lifts the blur and updates the free
    // draw.
    Refresh();
}

void LotteryEggUI::OnConvertLotteryTokenSuccess(std::uint32_t diamonds) {
    topContainer->OnConvertRes(diamonds);
    RewardUI::Instance().ShowRewardUI({MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, diamonds)},
                                      true);
}

void LotteryEggUI::OnTimeEvent(eTimeEventType eTET) {
    // Other time events are ignored, so the countdowns are updated once a second.
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    mechineContainer->SecondChange();
    bottomContainer->SecondChange();
}

}  // namespace wm
