/*
 * Turns a reward into a name, a description and, for kinds that have one, the amount held, and
 * shows them in a tip. TextsOf picks the config table or the message keys by the kind of reward,
 * and HeldAmount picks the manager to ask. The static getters share the lookup but need no window.
 * ShowRewardItem clears the controls, fills them and then sizes the background to the text.
 */
#include "items/rewards/tips/item_press_ui.h"

#include <optional>

#include "activities/welfare/gift_bag_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/rewards/amount_kind.h"
#include "items/rewards/reward_item_widget.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/power_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "ui/trvx_ui_tool.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

using enum eRewardItemType;

constexpr int kHeightStep = 40;
constexpr int kHeightWithoutText = 215;

struct Texts {
    std::string name;
    std::string description;
};

Texts TextsOfKeys(std::string_view nameKey, std::string_view descriptionKey) {
    return {MsgCfgTool::GetMsgByMsgId(nameKey), MsgCfgTool::GetMsgByMsgId(descriptionKey)};
}

// Row is deduced from the member pointer, so a call names just the table and the column that holds
// its description. An id without a row gives empty texts, not a failure.
template <class Table, class Row>
Texts TextsOfRow(std::uint32_t id, std::string Row::* description) {
    const Ref<Row> row = Table::Instance().GetConfig(id);
    return row ? Texts{row->Name, (*row).*description} : Texts{};
}

/// Nothing for a pet item that is not in its table.
std::optional<Texts> TextsOf(const RewardItem& reward, AmountKind::Use use) {
    switch (reward.rwdType) {
        case eRTT_Item:
            return TextsOfRow<ItemConfigMgr>(reward.id, &ItemConfig::Description);
        case eRTT_Pet:
            return TextsOfRow<PetConfigMgr>(reward.id, &PetConfig::PetDexIntro);
        case eRTT_Bike:
            return TextsOfRow<BikeConfigMgr>(reward.id, &BikeConfig::Description);
        case eRTT_Egg:
            return TextsOfKeys("PetEgg", "PetEgg_Desc");
        case eRTT_PetItem:
            // A pet item stands for an egg or a pet, so the lookup runs once more with that kind
            // and the row's PetId. It goes no deeper, as neither kind leads back here.
            if (const Ref<PetItemConfig> row = PetItemConfigMgr::Instance().GetConfig(reward.id)) {
                return TextsOf({row->IsEgg ? eRTT_Egg : eRTT_Pet, row->PetId, 1}, use);
            }
            // Differs from empty texts: without a value ShowRewardItem does not open the tip,
            // while empty texts still open it with blank labels.
            return std::nullopt;
        case eRTT_GiftBag: {
            const Ref<GiftBagConfig> bag = GiftBagConfigMgr::Instance().GetConfig(reward.id);
            return bag ? Texts{bag->GiftName, bag->GiftDesc} : Texts{};
        }
        default:
            const AmountKind* kind = AmountKind::Of(reward.rwdType);
            // The remaining kinds have texts only for the uses their entry allows, so one kind can
            // have a name for a tip and none for GetRewardName.
            return kind && (kind->uses & use) ? TextsOfKeys(kind->nameKey, kind->descriptionKey) : Texts{};
    }
}

// No value leaves the number line hidden, while an amount of 0 is a value and is shown as 0.
std::optional<std::uint64_t> HeldAmount(const RewardItem& reward) {
    switch (reward.rwdType) {
        case eRTT_Item:
            return ItemMgr::Instance().GetItemNumber(reward.id);
        case eRTT_Power:
            return PowerMgr::Instance().GetCurPowerValue();
        case eRTT_Fatigue:
            return FatigueMgr::Instance().GetCurFatigueValue();
        default:
            const AmountKind* kind = AmountKind::Of(reward.rwdType);
            if (kind && kind->IsCurrency() && (kind->uses & AmountKind::kTip)) {
                return CurrencyMgr::Instance().GetCurrencyNumber(kind->currency);
            }
            return std::nullopt;
    }
}

}  // namespace

WM_WINDOW(ItemPressUI);

std::string ItemPressUI::GetRewardName(const Ref<RewardItem>& reward) {
    // A pet item missing from its table ends up as an empty string here, like a kind without a
    // name.
    return TextsOf(*reward, AmountKind::kName).value_or(Texts{}).name;
}

std::string ItemPressUI::GetRewardDesc(const Ref<RewardItem>& reward) {
    return TextsOf(*reward, AmountKind::kDescription).value_or(Texts{}).description;
}

std::string ItemPressUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void ItemPressUI::OnInitUICtrl() {
    bgSprite = Bind<Sprite>("BgSprite");
    rwdItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemButton"));
    rwdItemWidget->SetEnableClicked(false);
    nameLabel = Bind<Label>("NameLabel");
    descLabel = Bind<Label>("DescLabel");
    numberParentTS = BindNode("NumberTitleLabel");
    numberLabel = Bind<Label>("NumberTitleLabel/NumberLabel");
    CloseOnClick("BgContainer/BlurButton");
}

void ItemPressUI::ShowRewardItem(const Ref<RewardItem>& reward) {
    // Returns before anything is touched, so a tip that is already open keeps its content.
    // CheckLoadResource comes last, so that it is asked only for a reward that can be shown, and
    // before the controls are used.
    if (reward->rwdType == eRTT_RuneId || !reward->IsValid() || !CheckLoadResource()) {
        return;
    }
    // Needed for the number line above all: it is switched on below for rewards with an amount,
    // and would otherwise stay on from the last reward.
    Clear();
    rwdItemWidget->ShowRewardItem(reward);
    Log::Debug("Tip for a reward of kind {0}", static_cast<int>(reward->rwdType));
    const std::optional<Texts> texts = TextsOf(*reward, AmountKind::kTip);
    if (!texts) {
        return;
    }
    nameLabel->SetText(texts->name);
    descLabel->SetText(texts->description);
    if (const std::optional<std::uint64_t> held = HeldAmount(*reward)) {
        numberLabel->SetText(std::to_string(*held));
        numberParentTS->SetActive(true);
    }
    // Read after the text is set, since the height depends on it. The division drops the
    // remainder: a label 95 high gives 2 steps and a background of 2 * 40 + 215 = 295, and one 30
    // high is raised to 1 step and gives 255.
    const int steps = std::max(descLabel->Height() / kHeightStep, 1);
    bgSprite->SetHeight(static_cast<float>(steps * kHeightStep + kHeightWithoutText));
    SetVisible(true);
}

void ItemPressUI::Clear() {
    rwdItemWidget->Clear();
    nameLabel->SetText("");
    descLabel->SetText("");
    numberLabel->SetText("");
    numberParentTS->SetActive(false);
}

}  // namespace wm
