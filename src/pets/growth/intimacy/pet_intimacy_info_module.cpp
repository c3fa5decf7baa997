/*
 * Shows a pet's intimacy as a chart with six stat rows, a comparison with the level's best values
 * and the cost of a wash, and sends the wash, lock and level-up requests. ShowTab is the centre:
 * it reads the config row for the pet's level, then refreshes each part from msgPetInfo. Requests
 * use the container and index that ShowTab last recorded, and their results appear when it runs
 * again with the new data. The isWashing flag links the two sides: it's set when a request goes
 * out and makes the next ShowChart animate instead of jump.
 */
#include "pets/growth/intimacy/pet_intimacy_info_module.h"

#include <algorithm>

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_apporch_reward_item_widget.h"
#include "pets/growth/intimacy/intimacy_inherit_ui.h"
#include "pets/growth/intimacy/pet_intimacy_mgr.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/info/pet_new_ui.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/widgets/pet_info_module_attr_label.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/reflection.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"
#include "world/preview/ability_plane_preview.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr auto kFunction = eFunctionTokenType::eFTT_Intimacy;
constexpr std::uint32_t kIntimacyRule = 13;
constexpr std::uint32_t kChartTextureSize = 276;
constexpr float kChartScale = 1.3F;
constexpr float kTipSeconds = 3;
constexpr Vec3 kHintOffset{450, 0, 0};
// The animation's step of t for each second, so that it ends at 1 after its 0.3 seconds.
constexpr float kLerpRate = 3.3333333F;

bool IsLocked(const MSG::MsgPetInfo& pet, int index) {
    // A lock list too short for the index counts as unlocked.
    return pet.intimacyAttrLock.HasIndex(index) && pet.intimacyAttrLock[index];
}

int LockCount(const MSG::MsgPetInfo& pet) {
    return static_cast<int>(std::ranges::count(pet.intimacyAttrLock.Items(), true));
}

/// The entry for that many locks: a list too short for them gives its last.
std::optional<std::pair<std::uint32_t, std::uint32_t>> CostAt(const List<std::uint32_t>& items,
                                                              const List<std::uint32_t>& numbers, int index) {
    // Only entries present in both lists count: with four items and three numbers, index 5 gives
    // entry 2. A negative index means no cost, which ShowCosts relies on when nothing is locked.
    const int count = std::min(items.Count(), numbers.Count());
    if (count == 0 || index < 0) {
        return std::nullopt;
    }
    const int at = std::min(index, count - 1);
    return std::pair{items[at], numbers[at]};
}

bool IsAllFull(const MSG::MsgPetInfo& pet, std::uint32_t maxValue) {
    // Without this check an empty list would count as full, since all_of is true for no elements,
    // and a level-up would be requested.
    if (pet.intimacyAttrValue.Count() < IntimacyLerpData::kAttrs) {
        return false;
    }
    return std::ranges::all_of(pet.intimacyAttrValue,
                               [maxValue](std::uint32_t value) { return value >= maxValue; });
}

void ShowHintBeside(std::string_view key) {
    ShowGrowthHint(MsgCfgTool::GetMsgByMsgId(key));
}

}  // namespace

// One stat's row: its number and a pair of lock buttons, of which one shows at a time. A press
// only reports the wish through onLock; the buttons swap when RefreshLock runs with the pet's
// data.
PetIntimacyAttrWidget::PetIntimacyAttrWidget(Handle<Node> node, ePetValueType attrType,
                                             Action<ePetValueType, bool> onLock)
    : UIView(std::move(node)), attrType(attrType), onLock(std::move(onLock)) {
    numberLabel = Bind<Label>("NumberLabel");
    lockOnButton = OnClick("LockOnButton", [this] { OnLockClick(true); })->GetNode();
    lockOffButton = OnClick("LockOffButton", [this] { OnLockClick(false); })->GetNode();
}

void PetIntimacyAttrWidget::RefreshValue(std::uint32_t value, bool isMax) {
    numberLabel->SetText(isMax ? std::string("MAX") : std::to_string(value));
}

void PetIntimacyAttrWidget::RefreshLock(bool lock) {
    // The visible button is the one that can act: a locked stat offers the release, an unlocked
    // one the lock.
    lockOffButton->SetActive(lock);
    lockOnButton->SetActive(!lock);
}

void PetIntimacyAttrWidget::Refresh(const MSG::MsgPetInfo& pet, bool isMax) {
    // Both lists are indexed by stat below, so each must hold all six entries; otherwise the row
    // keeps what it shows.
    if (pet.intimacyAttrValue.Count() < IntimacyLerpData::kAttrs ||
        pet.intimacyAttrLock.Count() < IntimacyLerpData::kAttrs) {
        return;
    }
    const int index = StatIndex(attrType);
    RefreshValue(pet.intimacyAttrValue[index], isMax);
    RefreshLock(pet.intimacyAttrLock[index]);
}

void PetIntimacyAttrWidget::OnSystemFunctionUpdateAction() {
    // Cached here for OnLockClick, so it must be updated whenever the function's state changes;
    // the module passes its own update on to each row.
    funcEnable = FunctionTokenMgr::Instance().IsOpenSysFunc(kFunction);
}

void PetIntimacyAttrWidget::OnLockClick(bool lock) {
    if (!funcEnable) {
        HintsUI::Instance().ShowByMsgId("SystemNoOpen");
    } else if (onLock) {
        onLock(attrType, lock);
    }
}

PetIntimacyInfoModule::PetIntimacyInfoModule(Handle<Node> node)
    : IPetFunctionInfoModule(std::move(node), kFunction) {
    upContainer = BindNode("UpContainer");
    centerContainer = BindNode("CenterContainer");
    numericContainer = BindNode("NumBgContainer");
    downContainer = BindNode("DownContainer");
    tipContainer = BindNode("TipContainer");
    lvLabel = Bind<Label>("UpContainer/LvLabel/Label");
    minLabel = Bind<Label>("UpContainer/MinLabel/Label");
    maxLabel = Bind<Label>("UpContainer/MaxLabel/Label");
    chartAnchor = BindNode("CenterContainer/AttrValueSprite");
    chartTexture = Bind<TextureWidget>("CenterContainer/AttrValueSprite/AbilityTexture");
    // The rows are stored in the order of kPetValueTypes and later reached by plain index,
    // together with the pet's value and lock lists. That order must therefore match the order of
    // the stats in those lists.
    for (const ePetValueType stat : kPetValueTypes) {
        const int number = static_cast<int>(stat);
        attrWidgets.push_back(MakeRef<PetIntimacyAttrWidget>(
            BindNode(Format("CenterContainer/AttrTitleLabel{0}", number)), stat,
            Action<ePetValueType, bool>{this, &PetIntimacyInfoModule::OnLock}));
        compareLabels.push_back(MakeRef<PetInfoModuleAttrLabel>(
            BindNode(Format("NumBgContainer/AttrContainer/AttrTitleLabel{0}", number))));
    }
    materialWidget = MakeRef<GainApporchRewardItemWidget>(BindNode("DownContainer/RwdItemWidget1"));
    goldWidget = MakeRef<RewardItemWidget>(BindNode("DownContainer/RwdItemWidget2"));
    lockMaterialWidget = MakeRef<GainApporchRewardItemWidget>(BindNode("DownContainer/RwdItemWidget3"));
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/WashButton", {this, &PetIntimacyInfoModule::OnWashClick},
        MSG_PETINTIMACY_WASH_RES);
    OnClick("UpContainer/NumButton",
            [this] { numericContainer->SetActive(!numericContainer->ActiveSelf()); });
    OnClick("UpContainer/TipButton", [] { SmallRuleUI::Instance().ShowUIByValue(kIntimacyRule); });
    OnClick("UpContainer/IntimacyButton", [this] { OnIntimacyClick(); });
}

bool PetIntimacyInfoModule::IsHaveRedPoint() const {
    return PetLogicTool::IsCanWashIntimacy(msgPetInfo);
}

void PetIntimacyInfoModule::OnSystemFunctionUpdateAction() {
    IPetFunctionInfoModule::OnSystemFunctionUpdateAction();
    for (const Ref<PetIntimacyAttrWidget>& widget : attrWidgets) {
        widget->OnSystemFunctionUpdateAction();
    }
}

void PetIntimacyInfoModule::Clear() {
    IPetFunctionInfoModule::Clear();
    // ShowTab brings back only three of these. The comparison opens with its button and the tip
    // with a level-up.
    for (const Handle<Node>& container :
         {upContainer, centerContainer, numericContainer, downContainer, tipContainer}) {
        container->SetActive(false);
    }
}

void PetIntimacyInfoModule::OnPreOpen() {
    IPetFunctionInfoModule::OnPreOpen();
    PetIntimacyMgr& intimacy = PetIntimacyMgr::Instance();
    intimacy.OnWashAction.Add(
        this, [this](const auto&) { EffectTool::PlayUIEffectOnce(chartAnchor, "UI_PetIntimacyRandom"); });
    intimacy.OnUpLvAction.Add(this, [this](const auto&) { OnUpLvRes(); });
    numericContainer->SetActive(false);
    tipContainer->SetActive(false);
    auto request = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_AbilityPlane, 1);
    request->maxSize = kChartTextureSize;
    request->uiTexture = chartTexture;
    CloseChart();
    // Must come before ShowTab, which draws into this preview.
    chartPreview = ModelPreviewMgr::Instance().CreateModelPreview(request, kChartScale);
    // A request left over from an earlier opening must not animate the first display.
    isWashing = false;
    if (msgPetInfo) {
        ShowTab();
    }
    materialWidget->RegisterAutoRefresh();
    lockMaterialWidget->RegisterAutoRefresh();
}

void PetIntimacyInfoModule::OnPreClose() {
    IPetFunctionInfoModule::OnPreClose();
    PetIntimacyMgr& intimacy = PetIntimacyMgr::Instance();
    intimacy.OnWashAction.RemoveAll(this);
    intimacy.OnUpLvAction.RemoveAll(this);
    CloseChart();
    StopAnimation();
    materialWidget->UnregisterAutoRefresh();
    lockMaterialWidget->UnregisterAutoRefresh();
}

void PetIntimacyInfoModule::ShowTab() {
    const PetNewUI& window = PetNewUI::Instance();
    // Kept for the wash, lock and level-up requests, which name the pet by container and index.
    petContainerType = window.GetPetContainerType();
    petIndex = window.GetCurrentPetIndex();
    intimacyCfg = PetIntimacyConfigMgrTool::GetByIntimacyLv(msgPetInfo->intimacyLv);
    // A level without a row has nothing to show or to pay.
    if (!intimacyCfg) {
        return Clear();
    }
    for (const Handle<Node>& container : {upContainer, centerContainer, downContainer}) {
        container->SetActive(true);
    }
    ShowChart();
    ShowComparison();
    ShowCosts();
    // Runs last for two reasons: it may hide downContainer, which the loop above has just shown,
    // and it may set isWashing, which ShowChart would otherwise use up before the new level
    // arrives.
    AskForNextLevel();
}

// A different pet is shown at once, and so is a refresh of the same pet that no request preceded.
// Only the same pet with isWashing set is animated, from the state last aimed at to the new one.
void PetIntimacyInfoModule::ShowChart() {
    const LerpData shown = LerpData::FromPet(*intimacyCfg, *msgPetInfo);
    if (msgPetInfo->petObjId != prePetObjId) {
        StopAnimation();
        lerpStart = shown;
        lerpEnd.reset();
        refreshByData(shown);
    } else if (isWashing && lerpStart) {
        // If a result comes while an animation still runs, the next one starts from the previous
        // target, not from the half-way numbers on screen.
        if (lerpEnd) {
            lerpStart = lerpEnd;
        }
        lerpEnd = shown;
        // The range jumps; the values move.
        lerpStart->MinValue = lerpEnd->MinValue;
        lerpStart->MaxValue = lerpEnd->MaxValue;
        isWashing = false;
        lerpTask.Stop();
        // The coroutine takes both states by value, so later changes to lerpStart and lerpEnd
        // don't disturb a running animation.
        lerpTask = CoDelegator::Coroutine(animate(*lerpStart, *lerpEnd), this);
    } else {
        lerpStart = shown;
        lerpEnd.reset();
        refreshByData(shown);
    }
    prePetObjId = msgPetInfo->petObjId;
}

void PetIntimacyInfoModule::ShowComparison() {
    // The copy must be deep, because its values are overwritten below and the pet's own data has
    // to stay as it is.
    const Ref<MSG::MsgPetInfo> potential = DeepCopy(msgPetInfo);
    for (int index = 0; index < potential->intimacyAttrValue.Count(); ++index) {
        // Locked stats keep their value, as a wash would leave them. With a maximum of 200, an
        // unlocked 150 is compared at 200 and a locked 150 stays at 150.
        if (!IsLocked(*msgPetInfo, index)) {
            potential->intimacyAttrValue[index] = intimacyCfg->MaxValue;
        }
    }
    for (int index = 0; const ePetValueType stat : kPetValueTypes) {
        attrWidgets[index]->RefreshLock(IsLocked(*msgPetInfo, index));
        compareLabels[index++]->Refresh(PetMath::GetAttrValue(stat, msgPetInfo),
                                        PetMath::GetAttrValue(stat, potential));
    }
}

void PetIntimacyInfoModule::ShowCosts() {
    // The number of locks picks the price. With two locks the wash takes entry 2 and the lock
    // material entry 1; with none the wash takes entry 0 and the lock material is cleared. The
    // gold is the same for any number of locks.
    const int locks = LockCount(*msgPetInfo);
    if (const auto wash = CostAt(intimacyCfg->NeedItem, intimacyCfg->ItemNumber, locks)) {
        materialWidget->ShowItem(wash->first, wash->second);
    } else {
        materialWidget->Clear();
    }
    goldWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, intimacyCfg->CostGold));
    const auto lockCost = CostAt(intimacyCfg->LockCostItem, intimacyCfg->LockItemNumber, locks - 1);
    if (locks > 0 && lockCost) {
        lockMaterialWidget->ShowItem(lockCost->first, lockCost->second);
    } else {
        lockMaterialWidget->Clear();
    }
}

// Asked for on every refresh that finds the bonuses full, until the sync brings the next level.
void PetIntimacyInfoModule::AskForNextLevel() {
    if (!IsAllFull(*msgPetInfo, intimacyCfg->MaxValue)) {
        return;
    }
    if (msgPetInfo->intimacyLv >= PetIntimacyConfigMgrTool::GetMaxLevel()) {
        // At the top level with every stat full there is nothing left to wash for, so the costs
        // and the wash button go.
        downContainer->SetActive(false);
        return;
    }
    // Makes the refresh that brings the new level animate, as after a wash.
    isWashing = true;
    PetIntimacyMgr::Instance().UpLv(petContainerType, petIndex);
}

void PetIntimacyInfoModule::refreshByData(const LerpData& data) {
    lvLabel->SetText(std::to_string(data.Lv));
    minLabel->SetText(std::to_string(data.MinValue));
    maxLabel->SetText(std::to_string(data.MaxValue));
    for (int index = 0; index < LerpData::kAttrs; ++index) {
        attrWidgets[index]->RefreshValue(data.Attrs[index], data.Attrs[index] == data.MaxValue);
    }
    const Ref<AbilityPlanePreview> chart = chartPreview.As<AbilityPlanePreview>();
    // The labels are already up to date here; without a ready preview only the chart is left
    // undrawn until the next call.
    if (!chart || !chart->GetAbilityEffect()) {
        return;
    }
    chart->GetAbilityEffect()->abilityList = List<float>(data.Values.begin(), data.Values.end());
    chart->SetColor(data.Color);
}

void PetIntimacyInfoModule::StopAnimation() {
    lerpTask.Stop();
    lerpTask = {};
    // Dropping the flag keeps a wash requested for one pet from animating the next pet shown.
    isWashing = false;
}

// The first frame keeps what is shown; the last always shows the end exactly.
Task PetIntimacyInfoModule::animate(LerpData start, LerpData end) {
    float elapsed = 0;
    LerpData working;
    co_await NextFrame();
    // At 0.15 seconds t is 0.5, half-way. A single frame of 0.3 seconds or more skips the loop and
    // goes straight to the end state.
    for (elapsed += Time::DeltaTime(); elapsed < kLerpSeconds; elapsed += Time::DeltaTime()) {
        LerpData::LerpTo(start, end, elapsed * kLerpRate, working);
        refreshByData(working);
        co_await NextFrame();
    }
    refreshByData(end);
}

void PetIntimacyInfoModule::OnWashClick() {
    if (!funcEnable) {
        const Ref<FunctionUnlockConfig> row =
            FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(kFunction), false);
        ShowGrowthHint(row ? row->UnlockReminder : MsgCfgTool::GetMessage("SystemNoOpen"));
        return;
    }
    if (msgPetInfo && PetLogicTool::IsCanWashIntimacy(msgPetInfo, true, kHintOffset)) {
        // Set before the request goes out, so that the refresh following the reply finds it.
        isWashing = true;
        PetIntimacyMgr::Instance().Wash(petContainerType, petIndex);
    }
}

void PetIntimacyInfoModule::OnLock(ePetValueType attrType, bool lock) {
    if (!msgPetInfo) {
        return;
    }
    // The limit applies only to adding a lock; releasing one is always passed on.
    if (lock && LockCount(*msgPetInfo) >= kMaxLocks) {
        return ShowHintBeside("PetIntimacyInfoModule_2");
    }
    PetIntimacyMgr::Instance().LockAttr(petContainerType, petIndex, attrType, lock);
}

void PetIntimacyInfoModule::OnIntimacyClick() {
    if (!msgPetInfo) {
        return;
    }
    if (msgPetInfo->isLock) {
        ShowHintBeside("PetIntimacyInfoModule_0");
    } else if (msgPetInfo->intimacyLv > 1) {
        IntimacyInheritUI::Instance().Show(msgPetInfo);
    } else {
        ShowHintBeside("PetIntimacyInfoModule_1");
    }
}

void PetIntimacyInfoModule::OnUpLvRes() {
    tipContainer->SetActive(true);
    EffectTool::PlayUIEffectOnce(chartAnchor, "UI_PetIntimacyLevelUp");
    PetNewUI::Instance().PlayPetEffect(
        LocalAssetMgr::Instance().LoadPetEffect("PetIntimacyUp", "PetIntimacyUp"));
    tipTask = CoDelegator::Coroutine(HideTipContaienr(kTipSeconds), this);
}

Task PetIntimacyInfoModule::HideTipContaienr(float seconds) {
    co_await Seconds(seconds);
    tipContainer->SetActive(false);
}

void PetIntimacyInfoModule::CloseChart() {
    // OnPreOpen calls this before the first preview has been created.
    if (chartPreview) {
        ModelPreviewMgr::Instance().Close(chartPreview);
    }
}

}  // namespace wm
