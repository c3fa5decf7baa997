/*
 * Draws a five-day payment page where the player opens one box per paid day. An entry of the
 * activity's list belongs to a day through condition1, while DailyPayRewardMgr supplies the count
 * of paid days and the ids already taken; the page stores neither and reads both again at each
 * refresh. A tap on a box goes from its widget to OnBox, which either sends a claim or shows the
 * contents. Answers come back through the manager's two actions, which the page listens to between
 * OnPreOpen and OnPreClose.
 */
#include "activities/events/pages/activity_daily_pay_page.h"

#include "activities/activity_type.h"
#include "activities/events/pay/daily_pay_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/rewards/windows/show_reward_ui.h"
#include "pets/pet_enums.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_DailySixPay;
constexpr std::uint32_t kBoxGroup = 0;
constexpr std::uint32_t kDayCount = 5;
constexpr int kRewardIcons = 4;
constexpr float kPetScale = 1.2F;

// The box of a paid day is the first entry of that day.
Ref<MSG::MsgActivityRewardItem> EntryOfDay(std::uint32_t day) {
    // condition1 is a float, and day numbers this small convert to it exactly, so testing for
    // equality works. If two entries name the same day the first one counts; a day without an
    // entry gives null, which callers have to check.
    for (const Ref<MSG::MsgActivityRewardItem>& entry :
         ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(kType), kBoxGroup)) {
        if (entry->condition1 == static_cast<float>(day)) {
            return entry;
        }
    }
    return nullptr;
}

bool IsTaken(const MSG::MsgActivityRewardItem& entry) {
    return DailyPayRewardMgr::Instance().GetRwdIdList().Contains(entry.atyRwdId);
}

Ref<RewardItem> LastDayPet() {
    const Ref<MSG::MsgActivityRewardItem> last = EntryOfDay(kDayCount);
    return last ? ActivityTool::GetAtyFirstRwdItemByRwdType(last, eRewardItemType::eRTT_Pet) : nullptr;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityDailyPayRewardUIModule, 9, kType, "DailyPayRewardContainer");

DailyPayRewardBoxWidget::DailyPayRewardBoxWidget(Handle<Node> node, std::uint32_t day,
                                                 Action<std::uint32_t> onBox)
    : UIView(std::move(node)) {
    closeSprite = BindNode("Box/CloseBoxSprite");
    closeSelectSprite = BindNode("Box/CloseBoxSprite/SelectSprite");
    openSprite = BindNode("Box/OpenBoxSprite");
    // day and onBox are captured by value because the handler is called long after the
    // constructor's arguments are gone.
    UILogicToolMgr::Instance().SetButtonEvent(parentGO->Get<Button>(), [day, onBox] { onBox(day); });
}

void DailyPayRewardBoxWidget::SetOpenBox(bool isOpen) {
    closeSprite->SetActive(!isOpen);
    openSprite->SetActive(isOpen);
}

void DailyPayRewardBoxWidget::SetCloseBoxSelected(bool isSelected) {
    closeSelectSprite->SetActive(isSelected);
}

ActivityDailyPayRewardUIModule::ActivityDailyPayRewardUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), kType) {
    rwdPetNameLabel = Bind<Label>("InfoContainer/RwdPetNameLabel");
    for (int place = 1; place <= kRewardIcons; ++place) {
        rewardItemList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("InfoContainer/RwdItemContainer/RwdItemButton{0}", place))));
    }
    progressLabel = Bind<Label>("InfoContainer/ProgressLabel");
    for (std::uint32_t day = 1; day <= kDayCount; ++day) {
        // Boxes are stored from index 0 but carry days from 1, so Refresh finds the box of day 3
        // at index 2.
        progressBoxList.push_back(MakeRef<DailyPayRewardBoxWidget>(
            BindNode(Format("InfoContainer/ProgressBoxContainer/BoxButton{0}", day)), day,
            Action<std::uint32_t>(this, &ActivityDailyPayRewardUIModule::OnBox)));
    }
    progressBar = Bind<ProgressBar>("InfoContainer/ProgressBar");
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("InfoContainer/PetTexture"));
    OnClick("InfoContainer/PayButton", [] { VipBuyUITool::ShowCharge(); });
    OnClick("InfoContainer/PetInfoButton", {this, &ActivityDailyPayRewardUIModule::OnPetInfo});
}

// The first day with a box not yet opened decides.
bool ActivityDailyPayRewardUIModule::IsHaveRedPoint() const {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(kType));
    if (!info || !info->isOpen) {
        return false;
    }
    // One comparison is enough, because a day after the first untaken one needs even more
    // payments. With days 1 and 2 taken and 3 days paid, day 3 gives 3 <= 3 and the point shows;
    // with 2 days paid it gives 3 <= 2 and stays off. Days without an entry are passed over.
    for (std::uint32_t day = 1; day <= kDayCount; ++day) {
        const Ref<MSG::MsgActivityRewardItem> entry = EntryOfDay(day);
        if (entry && !IsTaken(*entry)) {
            return day <= DailyPayRewardMgr::Instance().GetTotalPayCnt();
        }
    }
    return false;
}

void ActivityDailyPayRewardUIModule::Refresh() {
    IActivityUIModule::Refresh();
    const Ref<MSG::MsgActivityRewardItem> last = EntryOfDay(kDayCount);
    const Ref<RewardItem> pet = LastDayPet();
    // Without the fifth entry or its pet the page keeps what it showed before, boxes and progress
    // included.
    if (!last || !pet) {
        return;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->id), false);
    // A pet id missing from the table hides the name and skips the preview below, while the rest
    // is still drawn.
    rwdPetNameLabel->GetNode()->SetActive(species != nullptr);
    if (species) {
        rwdPetNameLabel->SetText(species->Name);
    }
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(last);
    // The icons show the fifth day's rewards, whichever day is due next. Spare icons are hidden,
    // and rewards beyond the fourth get no icon.
    for (int place = 0; place < rewardItemList.Count(); ++place) {
        rewardItemList[place]->SetVisible(rewards.HasIndex(place));
        if (rewards.HasIndex(place)) {
            rewardItemList[place]->ShowRewardItem(rewards[place]);
        }
    }
    const std::uint32_t paidDays = DailyPayRewardMgr::Instance().GetTotalPayCnt();
    progressLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("ActivityDailyPayRewardUIModule_1", paidDays, kDayCount));
    for (std::uint32_t day = 1; day <= kDayCount; ++day) {
        const Ref<MSG::MsgActivityRewardItem> entry = EntryOfDay(day);
        const Ref<DailyPayRewardBoxWidget>& box = progressBoxList[static_cast<int>(day) - 1];
        const bool isTaken = entry && IsTaken(*entry);
        // With 3 days paid and only day 1 taken, box 1 is open, boxes 2 and 3 are shut and marked,
        // and boxes 4 and 5 are plainly shut. A day without an entry stays shut and unmarked.
        box->SetOpenBox(isTaken);
        box->SetCloseBoxSelected(!isTaken && entry && day <= paidDays);
    }
    // Both casts matter: 3 paid days give 0.6, where integer division would give 0.
    progressBar->SetValue(static_cast<float>(paidDays) / static_cast<float>(kDayCount));
    if (species) {
        previewWidget->Refresh(
            MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet,
                                            static_cast<std::uint32_t>(species->ID), 1, pet->param1),
            kPetScale);
    }
}

void ActivityDailyPayRewardUIModule::OnBox(std::uint32_t day) {
    const Ref<MSG::MsgActivityRewardItem> entry = EntryOfDay(day);
    if (!entry) {
        return;
    }
    // Only a box that is reached and untaken sends a request; an opened or unreached one falls
    // through and shows its rewards.
    if (DailyPayRewardMgr::Instance().GetTotalPayCnt() >= day && !IsTaken(*entry)) {
        DailyPayRewardMgr::Instance().GetRewardReq(entry->atyRwdId);
        return;
    }
    ShowRewardUI::Instance().Show(ActivityTool::GetAtyRwdThingList(entry), false);
}

void ActivityDailyPayRewardUIModule::OnPetInfo() {
    const Ref<RewardItem> pet = LastDayPet();
    if (pet && PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->id), false)) {
        PetInfoUI::Instance().ShowUI(pet->id, pet->param1 == 1 ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
    }
}

void ActivityDailyPayRewardUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    // Refresh runs before the preview's own OnPreOpen, so a pet that was found has been handed
    // over by then. A handler added below needs its removal in OnPreClose.
    Refresh();
    previewWidget->OnPreOpen();
    DailyPayRewardMgr& mgr = DailyPayRewardMgr::Instance();
    mgr.OnInfoUpdateAction.Add(this, &ActivityDailyPayRewardUIModule::Refresh);
    mgr.onGetDailyPayRewardAction.Add(this, &ActivityDailyPayRewardUIModule::OnGetReward);
}

void ActivityDailyPayRewardUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    previewWidget->OnPreClose();
    DailyPayRewardMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    DailyPayRewardMgr::Instance().onGetDailyPayRewardAction.RemoveAll(this);
}

void ActivityDailyPayRewardUIModule::OnGetReward(std::uint32_t rwdId) {
    // Only the reward is shown here; redrawing the box is left to Refresh, called through
    // OnInfoUpdateAction.
    RewardFlyUI::Instance().ShowAtyRewardUI(kType, kBoxGroup, rwdId, true);
}

}  // namespace wm
