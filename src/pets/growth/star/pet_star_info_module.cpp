/*
 * Draws the star page for msgPetInfo and runs the star-up from click to reply. A click marks the
 * step as pending and asks PetMgr for it; the next ShowTab then keeps the old step as the previous
 * one before looking up the new. When the reply comes, OnUpStarRes plays the change between those
 * two steps. The effect therefore depends on the pet's new record being drawn before the reply is
 * handled. Costs come from the row of the pet's present star and sub-star.
 */
#include "pets/growth/star/pet_star_info_module.h"

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_apporch_reward_item_widget.h"
#include "net/net_mgr.h"
#include "pets/growth/star/star_panel_widget.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_star_config.h"
#include "pets/tables/pet_up_star_lv_config.h"
#include "pets/widgets/pet_info_module_attr_label.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/reflection.h"
#include "quests/functions/function_token_type.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kStarRule = 11;
constexpr Vec3 kHintOffset{450, 0, 0};
constexpr auto kFunction = eFunctionTokenType::eFTT_PetReinforce;

// A species with no row gives the enum's zero value, so lookups by type still get an argument.
ePetAttributeType FirstTypeOf(const MSG::MsgPetInfo& pet) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet.petCfgId, false);
    return species ? species->FirstType() : ePetAttributeType{};
}

/// The pet as it would be after its next step; itself at the top.
Ref<MSG::MsgPetInfo> AfterNextStep(const Ref<MSG::MsgPetInfo>& pet) {
    // The star and sub-star are changed on a copy, because the pet passed in is the one on show.
    const Ref<MSG::MsgPetInfo> preview = DeepCopy(pet);
    if (const Ref<PetStarConfig> next = PetStarConfigTool::GetNextStarByCfg(pet->star, pet->subStar)) {
        preview->star = next->Star;
        preview->subStar = next->SubStar;
    }
    return preview;
}

}  // namespace

PetStarInfoModule::PetStarInfoModule(Handle<Node> node) : IPetFunctionInfoModule(std::move(node), kFunction) {
    topContainer = BindNode("TopContainer");
    downContainer = BindNode("DownContainer");
    lvContainer = BindNode("DownContainer/LvContainer");
    numericContainer = BindNode("NumBgContainer");
    // The labels are stored in the order of kPetValueTypes. ShowTab walks the same list with a
    // running index, so both loops must use the same order.
    for (const ePetValueType stat : kPetValueTypes) {
        attrLabels.push_back(MakeRef<PetInfoModuleAttrLabel>(
            BindNode(Format("NumBgContainer/AttrContainer/AttrTitleLabel{0}", static_cast<int>(stat)))));
    }
    fromStarSprite = Bind<Sprite>("NumBgContainer/StarContainer/FromStarSprite");
    toStarSprite = Bind<Sprite>("NumBgContainer/StarContainer/ToStarSprite");
    starPanelWidget =
        MakeRef<StarPanelWidget>(BindNode("TopContainer/BackSprite"), BindNode("CenterContainer"));
    materialItemWidget = MakeRef<GainApporchRewardItemWidget>(BindNode("DownContainer/RwdItemWidget1"));
    goldItemWidget = MakeRef<RewardItemWidget>(BindNode("DownContainer/RwdItemWidget2"));
    lvLabel = Bind<Label>("DownContainer/LvContainer/LvLabel");
    // Kept as a node, since a click hides the whole button and the reply shows it again; ShowCosts
    // fetches the Button from it to set its state.
    upStarButton = BindNode("DownContainer/UpStarButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/UpStarButton", {this, &PetStarInfoModule::OnUpStarClick},
        MSG_PET_TEAM_UPGRATE_STAR_RES);
    // Each tap flips the stat panel. Opening the page and Clear both close it.
    OnClick("TopContainer/NumButton",
            [this] { numericContainer->SetActive(!numericContainer->ActiveSelf()); });
    OnClick("TopContainer/TipButton", [] { SmallRuleUI::Instance().ShowUIByValue(kStarRule); });
}

// A switch to another pet drops a pending step before the base class replaces msgPetInfo.
// Otherwise ShowTab would record the old pet's step under the new pet's id and the reply would
// play it on the wrong pet. A new record of the same pet keeps the step pending, as that is the
// expected result of a star-up.
void PetStarInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    if (isUpping && msgPetInfo && pet && pet->petObjId != msgPetInfo->petObjId) {
        isUpping = false;
        starPanelWidget->ClearEffect();
    }
    IPetFunctionInfoModule::Refresh(pet);
}

bool PetStarInfoModule::IsHaveRedPoint() const {
    return PetLogicTool::IsCanUpStar(msgPetInfo);
}

// Forgets the pending step and the recorded one, so a reply that comes later plays nothing.
void PetStarInfoModule::Clear() {
    IPetFunctionInfoModule::Clear();
    starPanelWidget->Clear();
    topContainer->SetActive(false);
    downContainer->SetActive(false);
    numericContainer->SetActive(false);
    isUpping = false;
    prevStepPetId = 0;
}

// The reply handler and the item's automatic refresh live only between opening and closing;
// OnPreClose removes both. The stat panel starts closed at each opening.
void PetStarInfoModule::OnPreOpen() {
    IPetFunctionInfoModule::OnPreOpen();
    if (msgPetInfo) {
        ShowTab();
    }
    numericContainer->SetActive(false);
    isUpping = false;
    NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, [this] { OnUpStarRes(); });
    materialItemWidget->RegisterAutoRefresh();
}

void PetStarInfoModule::OnPreClose() {
    IPetFunctionInfoModule::OnPreClose();
    NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this);
    materialItemWidget->UnregisterAutoRefresh();
    starPanelWidget->ClearEffect();
}

// Needs a pet in msgPetInfo, which it reads without a test. It looks up the pet's present step and
// fills the stats, the star pictures, the star panel and the costs.
void PetStarInfoModule::ShowTab() {
    topContainer->SetActive(true);
    // Must run before the lookups below overwrite petUpStarLvCfg and maxSubStar. If a pet at star
    // 2, sub-star 3 comes back at sub-star 4, the previous row is 2/3 and the current one becomes
    // 2/4. Resetting isUpping keeps a second redraw from replacing the previous step with the
    // current one.
    if (isUpping) {
        prevPetUpStarLvCfg = petUpStarLvCfg;
        prevMaxSubStar = maxSubStar;
        prevStepPetId = msgPetInfo->petObjId;
        isUpping = false;
    }
    const ePetAttributeType type = FirstTypeOf(*msgPetInfo);
    petUpStarLvCfg = PetUpStarLvConfigTool::GetStarByCfg(type, msgPetInfo->star, msgPetInfo->subStar);
    maxSubStar = PetUpStarLvConfigTool::GetMaxSubStar(type, msgPetInfo->star);
    // At the top the preview equals the pet, so both columns and both star pictures show the same.
    const Ref<MSG::MsgPetInfo> preview = AfterNextStep(msgPetInfo);
    for (int index = 0; const ePetValueType stat : kPetValueTypes) {
        attrLabels[index++]->Refresh(PetMath::GetAttrValue(stat, msgPetInfo),
                                     PetMath::GetAttrValue(stat, preview));
    }
    PetTool::SetPetStarSprite(fromStarSprite, msgPetInfo->star);
    PetTool::SetPetStarSprite(toStarSprite, preview->star);
    starPanelWidget->Refresh(msgPetInfo->star, msgPetInfo->subStar, maxSubStar);
    ShowCosts();
}

// A missing row or a level limit of 0 means there is no further step, and the whole cost area is
// hidden.
void PetStarInfoModule::ShowCosts() {
    const bool hasNextStep = petUpStarLvCfg && petUpStarLvCfg->LvLimit != 0;
    downContainer->SetActive(hasNextStep);
    if (!hasNextStep) {
        return;
    }
    // The level demand shows only while it is unmet: with limit 50 it is visible at level 49 and
    // hidden at 50.
    lvContainer->SetActive(msgPetInfo->level < petUpStarLvCfg->LvLimit);
    lvLabel->SetText(std::to_string(petUpStarLvCfg->LvLimit));
    const Handle<Button> button = upStarButton->Get<Button>();
    // A step needs at least one item with its count, since entry 0 of both lists is read below.
    // Without them the costs are cleared and the button is disabled.
    if (petUpStarLvCfg->NeedItem.empty() || petUpStarLvCfg->ItemNumber.empty()) {
        materialItemWidget->Clear();
        goldItemWidget->Clear();
        button->SetState(Button::State::Disabled);
        return;
    }
    materialItemWidget->ShowItem(petUpStarLvCfg->NeedItem[0], petUpStarLvCfg->ItemNumber[0]);
    goldItemWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, petUpStarLvCfg->CostGold));
    // Set each time, because an earlier pet or step may have left the button disabled.
    button->SetState(Button::State::Normal);
}

// While the function is locked, the click only explains why: with the unlock row's own reminder,
// or a general message when there is no row.
void PetStarInfoModule::OnUpStarClick() {
    if (!funcEnable) {
        const Ref<FunctionUnlockConfig> row =
            FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(kFunction), false);
        HintsUI::Instance().ShowString(row ? row->UnlockReminder : MsgCfgTool::GetMessage("SystemNoOpen"));
        return;
    }
    if (PetLogicTool::IsCanUpStar(msgPetInfo, true, kHintOffset)) {
        // The button is hidden and the step marked before the request is made. This prevents a
        // second tap while the reply is awaited, and the mark is already there when the new record
        // is drawn.
        upStarButton->SetActive(false);
        isUpping = true;
        PetMgr::Instance().UpStarLv(msgPetInfo->petObjId);
    }
}

// Gives the button back on each reply, whatever follows. The reply's content is not read: a
// recorded step for the shown pet is what lets the effect play.
void PetStarInfoModule::OnUpStarRes() {
    upStarButton->SetActive(true);
    // The step before is known only once the pet's new record has come, and only for the pet shown.
    const bool isForShownPet = msgPetInfo && prevStepPetId == msgPetInfo->petObjId;
    // Cleared at once, so one recorded step plays for one reply at most.
    prevStepPetId = 0;
    if (!isForShownPet || !prevPetUpStarLvCfg || !petUpStarLvCfg) {
        return;
    }
    starPanelWidget->PlayEffect(prevPetUpStarLvCfg->Star, prevPetUpStarLvCfg->SubStar, prevMaxSubStar,
                                petUpStarLvCfg->Star, petUpStarLvCfg->SubStar, maxSubStar);
    // A sub-star step such as 2/3 to 2/4 plays on the star panel alone; reaching a new star, such
    // as 2 to 3, also plays the effect on the pet.
    if (prevPetUpStarLvCfg->Star != petUpStarLvCfg->Star) {
        PetNewUI::Instance().PlayPetEffect(LocalAssetMgr::Instance().LoadPetEffect("PetStarUp"));
    }
}

}  // namespace wm
