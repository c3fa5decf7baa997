/*
 * Draws one cell of the daily list, which can stand for a month card, the forever card or a daily
 * task. Each Refresh method clears the cell, reads the config and the server state, picks one of
 * three button states, and fills in texts, progress and rewards. It then names the cell so that
 * the grid sorts it by that state. The kind, card type and row remembered on the way decide what
 * the go and get buttons do later. Claiming only sends a request.
 */
#include "activities/daily/daily_info_widget.h"

#include "activities/activity_type.h"
#include "activities/charge/month_card_config.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/daily/daily_config.h"
#include "activities/daily/daily_info_goto_tool.h"
#include "activities/daily/daily_mgr.h"
#include "activities/window/activity_ui.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "protocol/activity/daily_task.pb.h"
#include "protocol/activity/month_card.pb.h"

namespace wm {
namespace {

using enum eDailyIntoWidgetType;

// These count from 1, as the BgSprite nodes do, and SetIndex takes them in that form.
constexpr std::uint32_t kCardPrefix = 1;
constexpr std::uint32_t kTaskPrefix = 2;
// The forever card's place among the cards, after the two month cards.
constexpr std::uint32_t kForeverCardPlace = 101;

}  // namespace

void DailyInfoWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    for (std::size_t i = 0; i < iconSpriteList.size(); ++i) {
        iconSpriteList[i] = BindNode(Format("PrefixContainer/BgSprite{0}", i + 1));
    }
    titleLabel = Bind<Label>("MainContainer/TitleLabel");
    descLabel = Bind<Label>("MainContainer/DescLabel");
    questTargetCntBar = Bind<ProgressBar>("TitleContainer/TargetProgressBar");
    questTargetCntLabel = Bind<Label>("TitleContainer/TargetProgressBar/NumberLabel");
    rewardGrid.Init(*parentGO);
    goButton = OnClick("ButtonContainer/GoButton", {this, &DailyInfoWidget::OnGoClicked});
    getButton = OnClick("ButtonContainer/GetButton", {this, &DailyInfoWidget::OnGetClicked});
    doneButton = BindNode("ButtonContainer/DoneButton");
}

// Cells are reused for other entries, so the old rows, buttons and rewards must go before new ones
// are set. Texts, progress, name and kind are not reset here; the Refresh methods overwrite them
// once they have data to show.
void DailyInfoWidget::Clear() {
    dailyCfg = nullptr;
    monthCardCfg = nullptr;
    goButton->GetNode()->SetActive(false);
    getButton->GetNode()->SetActive(false);
    doneButton->SetActive(false);
    refreshGrid({});
}

void DailyInfoWidget::SetIndex(std::uint32_t prefix) {
    // A prefix outside the sprites' range falls back to the first one, so exactly one sprite is on
    // whatever is passed in; 0 shows sprite 1.
    const std::uint32_t shown = prefix >= 1 && prefix <= iconSpriteList.size() ? prefix : 1;
    for (std::size_t i = 0; i < iconSpriteList.size(); ++i) {
        iconSpriteList[i]->SetActive(i + 1 == shown);
    }
}

void DailyInfoWidget::refreshGrid(const List<Ref<RewardItem>>& rewards) {
    rewardGrid.Fill(rewards, kFramedRewardCells);
}

// Exactly one of the three is visible afterwards, since each is compared with the same state.
void DailyInfoWidget::ShowButton(Shown shown) {
    goButton->GetNode()->SetActive(shown == Shown::Go);
    getButton->GetNode()->SetActive(shown == Shown::Get);
    doneButton->SetActive(shown == Shown::Done);
}

void DailyInfoWidget::ShowProgress(std::uint32_t done, std::uint32_t target) {
    questTargetCntLabel->SetText(Format("{0}/{1}", done, target));
    // A target of 0 is reached from the start, and 0/0 must not reach the bar.
    const float ratio = target == 0 ? 1.0F : static_cast<float>(done) / static_cast<float>(target);
    // Progress can run past the target: 7 of 5 is written out as 7/5 while the bar stops at full.
    questTargetCntBar->SetValue(std::min(ratio, 1.0F));
}

void DailyInfoWidget::NameByBand(Shown shown, std::uint32_t key, bool isCard) {
    // The grid sorts by name as text: claimable, then open, then done, cards before tasks in each.
    static constexpr std::array<std::uint32_t, 3> kCardBands{100000, 800000, 900000};
    // All bands have six digits, so text order equals number order. Task 12 becomes 200012, 810012
    // or 910012, and card 101 becomes 100101, 800101 or 900101. Card keys must stay below 10000
    // and task ids below 90000, or an open cell would run into the next band.
    static constexpr std::array<std::uint32_t, 3> kTaskBands{200000, 810000, 910000};
    const auto& bands = isCard ? kCardBands : kTaskBands;
    // The state's numeric value is the index into the bands, so reordering the values of Shown
    // means reordering both tables too.
    SetName(std::to_string(key + bands[static_cast<std::size_t>(shown)]));
}

void DailyInfoWidget::RefreshMonthCard(std::uint32_t type) {
    // Has to come before the assignments below, because it resets monthCardCfg.
    Clear();
    // Kept for OnGetClicked, which asks for this card's diamonds.
    cardType = type;
    monthCardCfg = MonthCardConfigMgr::Instance().GetConfig(type);
    // A card the tables lack stays as an empty cell.
    SetVisible(true);
    if (!monthCardCfg) {
        return;
    }
    eDailyWidgetType =
        monthCardCfg->CardType == MonthCardMgr::kMonthCardType ? eDIWT_MonthCard : eDIWT_GoodMonthCard;
    const Ref<MSG::MsgMonthDiamondInfo> card = MonthCardMgr::Instance().GetMonthCardInfo(type);
    // Today's claim is tested first, so a card collected on its last day shows as done even with
    // no days left. Otherwise remaining days offer the claim, and a card without any leads to the
    // purchase.
    const Shown shown =
        card->isTodayGetMonthDiamond ? Shown::Done : (card->leftDay != 0 ? Shown::Get : Shown::Go);
    ShowButton(shown);
    titleLabel->SetText(MsgCfgTool::GetMessage(Format("Daily_Title_MonthCard_{0}", type)));
    descLabel->SetText(MsgCfgTool::GetMsgCfgFormat(Format("Daily_Desc_MonthCard_{0}", type),
                                                   monthCardCfg->rwdCfgMgr.GetDiamond));
    // A card counts as a task with a target of 1, so it reads 0/1 until collected and 1/1
    // afterwards.
    ShowProgress(card->isTodayGetMonthDiamond ? 1 : 0, 1);
    List<Ref<RewardItem>> rewards = monthCardCfg->rwdCfgMgr.GetRewardItemList();
    const char* activeness = type == MonthCardMgr::kMonthCardType ? "MonthCard_GetDailyActiviness"
                                                                  : "GoodMonthCard_GetDailyActiviness";
    // The activeness comes from the constants table and not from the card's own reward list, so it
    // is appended here.
    rewards.push_back(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Activeness, 0, ConstValueTool::GetUInValue(activeness)));
    refreshGrid(rewards);
    NameByBand(shown, type, true);
    SetIndex(kCardPrefix);
}

void DailyInfoWidget::RefreshForeverCard() {
    Clear();
    SetVisible(true);
    eDailyWidgetType = eDIWT_ForeverCard;
    const Ref<MSG::MsgMonthCardInfoSync> state = MonthCardMgr::Instance().GetMonthCardInfoSync();
    // Before the first sync there is no state, and the card reads as neither collected nor bought,
    // which gives the go button.
    const bool collected = state && state->isTodayGetForeverDiamond;
    const bool bought = state && state->haveBuyForeverCard;
    const Shown shown = collected ? Shown::Done : (bought ? Shown::Get : Shown::Go);
    ShowButton(shown);
    const std::uint32_t diamonds = ConstValueTool::GetUInValue("ForeverCard_GetDiamond");
    titleLabel->SetText(MsgCfgTool::GetMessage("Daily_Title_ForeverCard"));
    descLabel->SetText(MsgCfgTool::GetMsgCfgFormat("Daily_Desc_ForeverCard", diamonds));
    ShowProgress(collected ? 1 : 0, 1);
    refreshGrid({MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, diamonds),
                 MakeRef<RewardItem>(eRewardItemType::eRTT_Activeness, 0,
                                     ConstValueTool::GetUInValue("ForeverCard_GetDailyActiviness"))});
    NameByBand(shown, kForeverCardPlace, true);
    SetIndex(kCardPrefix);
}

void DailyInfoWidget::RefreshDaily(const Ref<DailyConfig>& row) {
    Clear();
    // A null row gives a null info, so both cases end in the same empty cell below.
    const Ref<MSG::DailyMsgInfo> info = row ? DailyMgr::Instance().GetDailyMsgInfo(row->Id) : nullptr;
    // A task the server has not told of stays as an empty cell.
    SetVisible(true);
    if (!info) {
        return;
    }
    // Set only once the server's state is known, so an empty cell keeps no row for the buttons to
    // act on.
    dailyCfg = row;
    eDailyWidgetType = eDIWT_Daily;
    titleLabel->SetText(row->TaskName);
    // The description is itself a format string, and the target count fills its placeholder.
    descLabel->SetText(Format(row->Describe, row->Param1));
    ShowProgress(info->curParam1, row->Param1);
    // Progress is tested before the claim flag. With a target of 5, a count of 3 gives Go, and a
    // count of 5 gives Get until the reward is taken and Done after that. A target of 0 can never
    // give Go, as the counts are unsigned.
    const Shown shown =
        info->curParam1 < row->Param1 ? Shown::Go : (info->isGetReward != 0 ? Shown::Done : Shown::Get);
    ShowButton(shown);
    refreshGrid(DailyMgr::GetDailyRwdList(row->Id));
    NameByBand(shown, row->Id, false);
    SetIndex(kTaskPrefix);
}

void DailyInfoWidget::OnGoClicked() {
    // All card kinds share one destination, the month card tab; only a task needs its own row to
    // find the way.
    if (eDailyWidgetType == eDIWT_Daily) {
        DailyInfoGotoTool::GotoBtnClicked(dailyCfg);
    } else {
        ActivityUI::Instance().ShowUIByTabType(eActivityType::eATYT_MonthCard);
    }
}

// The button stays up: the cell changes with the server's next push.
void DailyInfoWidget::OnGetClicked() {
    MonthCardMgr& cards = MonthCardMgr::Instance();
    switch (eDailyWidgetType) {
        case eDIWT_MonthCard:
        case eDIWT_GoodMonthCard:
            // Looked up again at the tap, because the state may have changed since the cell was
            // drawn.
            if (!cards.GetMonthCardInfo(cardType)->isTodayGetMonthDiamond) {
                cards.GetMonthDiamondReq(cardType);
            }
            break;
        case eDIWT_ForeverCard:
            // A missing state counts as not yet collected, so the request is still sent.
            if (const Ref<MSG::MsgMonthCardInfoSync> state = cards.GetMonthCardInfoSync();
                !state || !state->isTodayGetForeverDiamond) {
                cards.GetForeverDiamondReq();
            }
            break;
        case eDIWT_Daily:
            if (dailyCfg) {
                DailyMgr::Instance().GetRewardReq(dailyCfg->Id);
            }
            break;
        default:
            break;
    }
}

}  // namespace wm
