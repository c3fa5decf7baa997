/*
 * Drives the top and bottom strips of the egg machine window. The top shows the point balance, a
 * switch button that depends on held tokens and the featured prize of the chosen machine; the
 * bottom has one button for each machine in LotteryEggMgr::eggTypeList. A click below is turned
 * from the node's name into a machine, passes the unlock and opening checks and goes to
 * LotteryEggUI rather than straight to the strips. Each strip is redrawn by a Refresh with the
 * machine's activity type, which the top also keeps for its reward preview.
 */
#include "pets/acquisition/lottery/lottery_egg_containers.h"

#include <algorithm>
#include <charconv>

#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/lottery/lottery_line_ui.h"
#include "activities/lottery/lottery_mgr.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_ui.h"
#include "app/values/value_mgr.h"
#include "app/values/value_type.h"
#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/rewards/preview/reward_preview_ui.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/trade/buy_currency_point_ui.h"
#include "items/trade/convert_diamond_ui.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/activity.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "quests/functions/function_unlock_config.h"
#include "runes/rune_capsule_config.h"
#include "ui/boxes/common_rule_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/widgets/common_button_widget.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr std::uint32_t kPrizeRewardType = 0;
constexpr const char* kRarityNames[] = {"Normal", "Rare", "Unique", "Legend", "Secret"};

// Ranks count from 1, so 3 gives Unique. A rank out of range goes to the nearer end, 0 to Normal
// and 9 to Secret, which keeps the index inside the table.
std::string RarityName(std::uint32_t rank) {
    const std::uint32_t clamped = std::clamp<std::uint32_t>(rank, 1, std::size(kRarityNames));
    return kRarityNames[clamped - 1];
}

bool IsTokenHeld() {
    return ItemMgr::Instance().GetItemNumber(LotteryMgr::ITEM_TOKEN_ID) > 0;
}

void HintUnlockReminder(eFunctionTokenType function) {
    const auto row = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(function));
    // Without a config row the hint is shown with an empty text.
    HintsUI::Instance().ShowString(row ? row->UnlockReminder : std::string());
}

bool IsFunctionOpen(eFunctionTokenType function) {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

}  // namespace

LotteryEggTopContainer::LotteryEggTopContainer(Handle<Node> node) : UIView(std::move(node)) {
    coinLabel = Bind<Label>("LotteryCoinShow/LotteryEggCoinNum");
    limitNode = BindNode("LotteryEggLimit");
    titleLabel = Bind<Label>("LotteryEggLimit/Title");
    timeLabel = Bind<Label>("LotteryEggLimit/Time");
    rareSprite = Bind<Sprite>("LotteryEggLimit/RareSprite");
    itemNameLabel = Bind<Label>("LotteryEggLimit/ItemName");
    rewardWidget = MakeRef<RewardItemWidget>(BindNode("LotteryEggLimit/RwdItemWidget"));
    switchButton = BindNode("SwitchButton");
    OnClick("LotteryLineButton", [] { LotteryLineUI::Instance().SetVisible(true); });
    OnClick("LotteryCoinShow/PlusButton", [this] { OnPlusClick(); });
    OnClick("SwitchButton", [] { ConvertDiamondUI::Instance().SetVisible(true); });
    OnClick("LotteryShopButton",
            [] { StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_LotteryStore); });
    // The type is read at the click, not at binding, so the preview follows the machine of the
    // last Refresh.
    OnClick("RewardPreview", [this] { RewardPreviewUI::Instance().ShowWithLotteryEggType(shownType); });
    OnClick("LotteryEggLimit/DescButton", [] { CommonRuleUI::Instance().ShowUI(eRuleUIType::LotteryEgg); });
}

void LotteryEggTopContainer::Refresh(eActivityType type) {
    shownType = type;
    const Ref<MSG::MsgActivityInfo> activity =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    coinLabel->SetText(
        std::to_string(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint)));
    switchButton->SetActive(IsTokenHeld());
    // param2 holds the featured prize id, and 0 means there is none. A missing activity hides the
    // block as well, so the code inside the next check can use the activity without a null test.
    limitNode->SetActive(activity && activity->param2 != 0);
    if (limitNode->ActiveSelf()) {
        ShowFeatured(type, activity->param2);
        // Only the perfect machine shows its remaining time; the others get an empty text, so that
        // an earlier one does not linger.
        timeLabel->SetText(type == eATYT_PerfectLotteryEgg ? ActivityTool::GetRemainTime(type, "MM.dd")
                                                           : std::string());
    }
}

// A featured id without its prize entry shows the block's title alone.
void LotteryEggTopContainer::ShowFeatured(eActivityType type, float prizeId) {
    titleLabel->SetText(MsgCfgTool::GetMessage("LotteryEggTopContainer_0"));
    // The id arrives as a float and is cut to a whole number for the lookup, 12.0 to 12.
    const Ref<MSG::MsgActivityRewardItem> entry = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(
        static_cast<std::uint32_t>(type), kPrizeRewardType, Truncate<std::uint32_t>(prizeId));
    const bool known = entry && !entry->atyThingRwdItem.empty();
    rewardWidget->SetVisible(known);
    rareSprite->GetNode()->SetActive(known);
    // Cleared before the early returns below, so a prize without a capsule or reward does not show
    // the name of the one before.
    itemNameLabel->SetText({});
    if (!known) {
        return;
    }
    // A rune prize is described by its capsule, with the name built from the star count and the
    // sprite from Rare. Other machines take both from the first reward of the entry.
    if (type == eATYT_RuneLotteryEgg) {
        const Ref<RuneCapsuleConfig> capsule = rewardWidget->ShowRuneItem(entry);
        if (capsule) {
            itemNameLabel->SetText(
                Format("{0}{1}", capsule->RuneStar, MsgCfgTool::GetMessage("LotteryEggTopContainer_1")));
            rareSprite->SetSpriteName(RarityName(capsule->Rare));
        }
        return;
    }
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(entry);
    if (rewards.empty()) {
        return;
    }
    rewardWidget->ShowRewardItem(rewards.front());
    itemNameLabel->SetText(ItemPressUI::GetRewardName(rewards.front()));
    rareSprite->SetSpriteName(RarityName(rewards.front()->GetRank()));
}

// Unlike a draw short of points, the plus button opens the purchase at any rate, 0 included.
void LotteryEggTopContainer::OnPlusClick() {
    BuyCurrencyPointUI::Instance().Show(
        eCurrencyType::eCT_LotteryEggPoint, ConstValueTool::GetUInValue("DiamondConvertLotteryEggPoint"),
        [](std::uint32_t amount) { LotteryEggMgr::Instance().ConvertEggPointReq(amount); });
}

void LotteryEggTopContainer::OnConvertRes(std::uint32_t /*number*/) {
    // The number passed in is ignored; the label takes the whole balance from CurrencyMgr, which
    // must be up to date by now.
    coinLabel->SetText(
        std::to_string(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint)));
    switchButton->SetActive(IsTokenHeld());
}

LotteryEggBottomContainer::LotteryEggBottomContainer(Handle<Node> node) : UIView(std::move(node)) {
    // Button1 stands for eggTypeList[0], so the nodes must follow the order of that list.
    // OnClickButton relies on the same numbering.
    for (std::size_t number = 1; number <= LotteryEggMgr::eggTypeList.size(); ++number) {
        buttons.push_back(CommonButtonWidget<Handle<Node>>::Create(
            BindNode(Format("Buttons/Button{0}", number)), {},
            {this, &LotteryEggBottomContainer::OnClickButton}, false));
        selectedFaces.push_back(BindNode(Format("Buttons/Button{0}/SelectSprite", number)));
    }
}

void LotteryEggBottomContainer::Refresh(eActivityType type) {
    for (std::size_t index = 0; index < LotteryEggMgr::eggTypeList.size(); ++index) {
        const bool isSelected = LotteryEggMgr::eggTypeList[index] == type;
        // The selected machine's button is disabled, so it cannot be chosen again. Every red dot
        // goes off here before SecondChange decides on the first one.
        buttons[static_cast<int>(index)]->SetEnabled(!isSelected);
        buttons[static_cast<int>(index)]->ShowRedpoint(false);
        selectedFaces[static_cast<int>(index)]->SetActive(isSelected);
    }
    SecondChange();
}

void LotteryEggBottomContainer::SecondChange() {
    // The dot sits on the first button while the free draw value is 0, whichever machine is
    // selected.
    buttons.front()->ShowRedpoint(ValueMgr::Instance().GetValueNumber(eValueType::eVT_FreeLotteryEgg) == 0);
}

void LotteryEggBottomContainer::OnClickButton(Handle<Node> button) {
    const std::string_view name = button->Name();
    constexpr std::string_view kPrefix = "Button";
    int number = 0;
    if (!name.starts_with(kPrefix)) {
        return;
    }
    const std::string_view digits = name.substr(kPrefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that is no digit, so the end is compared too:
    // Button2 gives eggTypeList[1], while Button, Button2x and Button0 are ignored.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        number > static_cast<int>(LotteryEggMgr::eggTypeList.size())) {
        return;
    }
    SwitchLotteryEggMechine(LotteryEggMgr::eggTypeList[number - 1]);
}

void LotteryEggBottomContainer::SwitchLotteryEggMechine(eActivityType type) {
    // The unlock checks come before the opening check, so a locked function shows its own reminder
    // even while its activity is closed.
    if (type == eATYT_CarryItemLotteryEgg && !IsFunctionOpen(eFunctionTokenType::eFTT_LotteryCarryItemEgg)) {
        HintUnlockReminder(eFunctionTokenType::eFTT_LotteryCarryItemEgg);
        return;
    }
    if (type == eATYT_RuneLotteryEgg && !IsFunctionOpen(eFunctionTokenType::eFTT_LotteryRuneEgg)) {
        HintUnlockReminder(eFunctionTokenType::eFTT_LotteryRuneEgg);
        return;
    }
    if (!ActivityInfoMgr::Instance().IsOpen(type)) {
        HintsUI::Instance().ShowByMsgId("LotteryEggBottomContainer_1");
        return;
    }
    LotteryEggUI::Instance().SwitchLotteryEggMechine(type);
}

}  // namespace wm
