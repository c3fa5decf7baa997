/*
 * Draws the login rewards page and claims a day's reward on a tap or a long press. The page binds
 * a fixed set of day cells, and each cell reads its row, the login count and the claimed state for
 * itself. A claim goes out through AccumulateLoginMgr and changes nothing here; the cells are
 * redrawn when the manager raises its update or reply event. A press that has nothing to claim
 * shows details of the reward instead.
 */
#include "activities/welfare/activity_login_page.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/welfare/accumulate_login_config.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "pets/pet_enums.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eRewardItemType;

// Each number from 1 to this one is both the suffix of a day's node and the id of its config row,
// so scene and table must agree on them.
constexpr std::uint32_t kDayCount = 8;

// Compares a count of logins, not calendar days: a row with Days 3 is reached at count 3 and stays
// reached at any higher count.
bool IsReached(const AccumulateLoginConfig& row) {
    return AccumulateLoginMgr::Instance().GetLoginCnt() >= row.Days;
}

// Nothing for a pet item that is not in its table.
std::uint32_t SpeciesOf(const RewardItem& reward) {
    // A pet reward carries the species as its own id, while a pet item has to be looked up to find
    // it. The caller takes 0 as no species.
    if (reward.rwdType == eRTT_Pet) {
        return reward.id;
    }
    const Ref<PetItemConfig> petItem = PetItemConfigMgr::Instance().GetConfig(reward.id);
    return petItem ? petItem->PetId : 0;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityLoginUIModule, 3, eActivityType::eATT_AccumulateLogin, "LoginContainer");

ActivityLoginWidget::ActivityLoginWidget(Handle<Node> node) : UIView(std::move(node)) {
    markSprite = BindNode("MarkSprite");
    selectedSprite = BindNode("SelectedSprite");
    rewardWidget = MakeRef<RewardItemWidget>(BindNode("ItemContainer/RwdItemButton"));
    nameLabel = Bind<Label>("ItemContainer/ItemNameLabel");
    button = Bind<Button>();
    // Each tap claims while the reply is out: a second claim is the server's to refuse.
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] { onBtnClicked(); });
    rewardWidget->SetBtnClick([this] { onBtnClicked(); });
    rewardWidget->SetItemPressAction({this, &ActivityLoginWidget::OnPress});
    rewardWidget->SetItemReleaseAction({this, &ActivityLoginWidget::OnRelease});
    // The icon and the cell's own button share the same handlers, so a touch on either one behaves
    // alike.
    button->onLongPress.Add(this, &ActivityLoginWidget::OnPress);
    button->onRelease.Add(this, &ActivityLoginWidget::OnRelease);
}

void ActivityLoginWidget::Refresh(std::uint32_t rowId) {
    loginRwdCfg = AccumulateLoginConfigMgr::Instance().GetConfig(rowId);
    if (!loginRwdCfg) {
        return;
    }
    const RewardList rewards = loginRwdCfg->rwdCfgMgr.GetRewardItemList();
    // The cell can show one reward only; a row with none or several leaves it as it was.
    if (rewards.Count() != 1) {
        return;
    }
    rewardItem = rewards.front();
    // For a pet neither the icon nor the name label is written here, so both stay as the scene has
    // them.
    if (rewardItem->rwdType != eRTT_Pet) {
        rewardWidget->ShowRewardItem(rewardItem);
        if (rewardItem->rwdType == eRTT_Item) {
            const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(rewardItem->id);
            if (!item) {
                return;
            }
            nameLabel->SetText(item->Name);
        } else {
            nameLabel->SetText("");
        }
    }
    const bool claimed = AccumulateLoginMgr::Instance().IsGetRwd(loginRwdCfg->Id);
    markSprite->SetActive(claimed);
    // At most one of the two marks shows. With Days 3 and two logins neither does, at three logins
    // the selection appears, and once the claim is recorded the other mark replaces it.
    selectedSprite->SetActive(!claimed && IsReached(*loginRwdCfg));
}

// False until Refresh has found a row, so callers may use loginRwdCfg after a true answer without
// testing it.
bool ActivityLoginWidget::CanClaim() const {
    return loginRwdCfg && IsReached(*loginRwdCfg) &&
           !AccumulateLoginMgr::Instance().IsGetRwd(loginRwdCfg->Id);
}

bool ActivityLoginWidget::onBtnClicked() {
    if (!CanClaim()) {
        return false;
    }
    AccumulateLoginMgr::Instance().GetRewardReq(loginRwdCfg->Id);
    return true;
}

// A press claims the day too; only when that sends nothing does it tell what the day gives.
void ActivityLoginWidget::OnPress() {
    // The reward is tested first, so a press on a cell that has none sends no claim either.
    if (!rewardItem || onBtnClicked()) {
        return;
    }
    switch (rewardItem->rwdType) {
        case eRTT_Pet:
        case eRTT_PetItem:
            // The species must also have a row in the pet table; otherwise the press shows
            // nothing.
            if (const std::uint32_t species = SpeciesOf(*rewardItem);
                species != 0 && PetConfigMgr::Instance().GetConfig(static_cast<int>(species))) {
                PetInfoUI::Instance().ShowUI(species, static_cast<ePetType>(rewardItem->param1));
            }
            break;
        case eRTT_Item:
            ItemPressUI::Instance().ShowBeside(rewardItem, parentGO);
            break;
        default:
            break;
    }
}

void ActivityLoginWidget::OnRelease() {
    // Only an item reward opens the tip that is hidden here. If the press claimed instead, there
    // is no tip from it, and the hide is still called.
    if (rewardItem && rewardItem->rwdType == eRTT_Item) {
        ItemPressUI::Hide();
    }
}

ActivityLoginUIModule::ActivityLoginUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_AccumulateLogin) {
    for (std::uint32_t key = 1; key <= kDayCount; ++key) {
        loginWidgetDict.Set(
            key, MakeRef<ActivityLoginWidget>(BindNode(Format("DayContainer/DayContainer{0}", key))));
    }
    tomorrowGO = BindNode("TomorrowItem");
}

bool ActivityLoginUIModule::IsHaveRedPoint() const {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(ActivityType()));
    if (!info || !info->isOpen) {
        return false;
    }
    const AccumulateLoginMgr& logins = AccumulateLoginMgr::Instance();
    // Walks the whole table rather than the cells, with the same test as CanClaim, so the answer
    // does not need the cells to have been refreshed.
    for (const auto& [id, row] : AccumulateLoginConfigMgr::Instance().config) {
        if (IsReached(*row) && !logins.IsGetRwd(row->Id)) {
            return true;
        }
    }
    return false;
}

void ActivityLoginUIModule::Refresh() {
    IActivityUIModule::Refresh();
    for (const auto& [key, widget] : loginWidgetDict) {
        widget->Refresh(key);
    }
    tomorrowGO->SetActive(false);
}

void ActivityLoginUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    Refresh();
    AccumulateLoginMgr& logins = AccumulateLoginMgr::Instance();
    logins.OnInfoUpdateAction.Add(this, &ActivityLoginUIModule::Refresh);
    logins.OnRewardResAction.Add(this, &ActivityLoginUIModule::OnRewardRes);
}

void ActivityLoginUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Undoes both Adds of OnPreOpen; without this a closed page would go on being redrawn, and
    // reopening it would add the handlers again.
    AccumulateLoginMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    AccumulateLoginMgr::Instance().OnRewardResAction.RemoveAll(this);
}

void ActivityLoginUIModule::OnRewardRes(Ref<MSG::MsgAccumulateLoginRewardRes> reply) {
    Refresh();
    if (const Ref<AccumulateLoginConfig> row = AccumulateLoginConfigMgr::Instance().GetConfig(reply->cfgId)) {
        RewardFlyUI::Instance().ShowRewardItemList(row->rwdCfgMgr.GetRewardItemList());
    }
}

}  // namespace wm
