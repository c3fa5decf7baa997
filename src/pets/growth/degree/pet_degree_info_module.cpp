/*
 * Draws the page that raises a pet's degree: the pet now and after the next step, and the charms,
 * level, stars and gold that step needs. RefreshShown loads the degree's table row into
 * petAdcancedCfg, which the slots, the requirements and both button handlers then share. The
 * handlers check the conditions and send a request; replies come back through PetDegreeMgr's
 * actions, bound only between OnPreOpen and OnPreClose, and show the gains as hints and effects. A
 * change in the bag redraws the page.
 */
#include "pets/growth/degree/pet_degree_info_module.h"

#include <algorithm>
#include <utility>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "net/net_mgr.h"
#include "pets/growth/degree/degree_item_widgets.h"
#include "pets/growth/degree/pet_degree_mgr.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_advanced_composite_config.h"
#include "pets/tables/pet_advanced_config.h"
#include "pets/tables/pet_advanced_promotion_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "pets/widgets/pet_info_module_attr_label.h"
#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/reflection.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kDegreeRule = 10;
constexpr float kGoldSpriteGap = 30;
constexpr Vec3 kHintOffset{450, 0, 0};

// The growth pages' hints stand beside the pet.
void ShowLinesBeside(const List<std::string>& lines) {
    HintsUI& hints = HintsUI::Instance();
    hints.ShowStrContentList(lines);
    hints.SetOffsetPos(kHintOffset.x, kHintOffset.y, kHintOffset.z);
}

// The callers check the species first, RefreshShown directly and OnDegreeUpAction through
// PetOfReply, so the fallback for an unknown species is not reached from them.
ePetAttributeType FirstTypeOf(const MSG::MsgPetInfo& pet) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet.petCfgId, false);
    return species ? species->FirstType() : ePetAttributeType{};
}

// A plain copy, which shares the embedded records: only read, they need no copies of their own.
Ref<MSG::MsgPetInfo> WithoutItems(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t degree) {
    // With the charms taken off, two copies of one pet differ only in degree, so the gap between
    // their values is what the step alone brings.
    const Ref<MSG::MsgPetInfo> copy = MakeRef<MSG::MsgPetInfo>(*pet);
    copy->degree = degree;
    copy->degreeItemId.clear();
    return copy;
}

// Colour markup goes around a value the player falls short of: Red(30, true) gives [ff5151]30[-],
// Red(30, false) a plain 30.
std::string Red(std::uint32_t value, bool isShort) {
    return isShort ? Format("[ff5151]{0}[-]", value) : std::to_string(value);
}

/// The pet a reply names, if it and its species are known.
Ref<MSG::MsgPetInfo> PetOfReply(const Ref<MSG::MsgPetPosInfo>& position) {
    // A reply names a container and an index, not a pet id, so this finds the pet that stands
    // there when the reply is handled. An unknown species counts as no pet, which lets the
    // handlers stop on a single null check.
    if (!position) {
        return nullptr;
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(
        static_cast<ePetContainerType>(position->container), position->posIndex);
    return pet && PetConfigMgr::Instance().GetConfig(pet->petCfgId, false) ? pet : nullptr;
}

std::string StatName(int stat) {
    return MsgCfgTool::GetMessage(Format("PetFightAttrName_{0}", stat));
}

/// "{pet} {stat}+{gain}" for one charm put on.
std::optional<std::string> GainLine(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t itemId) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId, false);
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet->petCfgId, false);
    if (!item || !species) {
        return std::nullopt;
    }
    // Param1 holds the number of the stat the charm raises and is cut to an integer. The number
    // serves both as ePetValueType and in the message key, so stat 2 takes its name from
    // PetFightAttrName_2.
    const int stat = Truncate<int>(item->Param1);
    const auto statType = static_cast<ePetValueType>(stat);
    const std::uint32_t gain = PetDegreeTool::GetPetDegreeItemAddValue(
        statType, species->GetPetValue(statType, ePetType::ePT_Normal), pet->degree, itemId);
    return Format("{0} {1}+{2}", PetTool::GetPetName(pet), StatName(stat), gain);
}

}  // namespace

PetDegreeInfoModule::PetDegreeInfoModule(Handle<Node> node) : IPetInfoModule(std::move(node)) {
    fromPetIcon = MakeRef<PetIconWidget>(BindNode("TopContainer/PetButton1"), true);
    toPetIcon = MakeRef<PetIconWidget>(BindNode("TopContainer/PetButton2"), true);
    formPetIconNameLabel = Bind<Label>("TopContainer/PetButton1/Name");
    toPetIconNameLabel = Bind<Label>("TopContainer/PetButton2/Name");
    fromPetNameLabel = Bind<Label>("NumBgContainer/StarContainer/FromNameLabel");
    toPetNameLabel = Bind<Label>("NumBgContainer/StarContainer/ToNameLabel");
    // The keys are the stat numbers themselves, which also end the node names; ShowTopDegree and
    // ShowNextDegree cast them back to ePetValueType.
    for (const ePetValueType stat : kPetValueTypes) {
        const int number = static_cast<int>(stat);
        reinforceAttrDict.Set(number, MakeRef<PetInfoModuleAttrLabel>(BindNode(
                                          Format("NumBgContainer/AttrContainer/AttrTitleLabel{0}", number))));
    }
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        requiredItemWidgetList.push_back(MakeRef<DegreeItemWidget>(
            BindNode(Format("MaterialContainer/NewScrollView/Grid/RwdItemWidget{0}", slot))));
    }
    canUpDegreeContainer = BindNode("CanUpDegreeContainer");
    maxDegreeContainer = BindNode("MaxDegreeContainer");
    materialContainer = BindNode("MaterialContainer");
    numericContainer = BindNode("NumBgContainer");
    topContainer = BindNode("TopContainer");
    levelUpEffectPointGO = topContainer;
    lvLabel = Bind<Label>("CanUpDegreeContainer/RequireLevelLabel");
    for (int star = 1; star <= kItemSlots; ++star) {
        starSpriteList.push_back(
            BindNode(Format("CanUpDegreeContainer/NeedStarContainer/StarSprite{0}", star)));
    }
    goldLabel = Bind<Label>("CanUpDegreeContainer/GoldLabel");
    goldSprite = BindNode("CanUpDegreeContainer/GoldLabel/GoldSprite");
    // Each of the two buttons is tied to the reply of the request its handler sends, so handler,
    // request and reply id have to change together.
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    reinforceButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "CanUpDegreeContainer/ReinforceButton", {this, &PetDegreeInfoModule::OnDegreeUpClick},
        MSG_PET_DEGREE_UP_RES);
    reinforceRedPointSprite = BindNode("CanUpDegreeContainer/ReinforceButton/RedSprite");
    quickWearButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "CanUpDegreeContainer/QuickWearButton", {this, &PetDegreeInfoModule::OnQuickWearClick},
        MSG_PET_DEGREE_QUICKWEAR_ITEM_RES);
    quickWearRedPointSprite = BindNode("CanUpDegreeContainer/QuickWearButton/RedSprite");
    OnClick("TopContainer/NumButton",
            [this] { numericContainer->SetActive(!numericContainer->ActiveSelf()); });
    OnClick("TopContainer/TipButton", [] { SmallRuleUI::Instance().ShowUIByValue(kDegreeRule); });
}

// Nothing of a hidden page shows, so it draws a pet that came while it was hidden when it opens.
void PetDegreeInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // For a hidden page this leaves the drawing to OnPreOpen, which reads the flag; a later
    // Refresh while the page is visible withdraws it.
    isDrawPending = !IsVisible();
    IPetInfoModule::Refresh(pet);
}

void PetDegreeInfoModule::RefreshShown() {
    const Ref<MSG::MsgPetInfo> pet = msgPetInfo;
    if (!pet || !PetConfigMgr::Instance().GetConfig(pet->petCfgId, false)) {
        return;
    }
    // The row is looked up by species type and present degree and describes the step from that
    // degree to the next. Even at the top degree a row has to exist, or the page stops here
    // without drawing.
    petAdcancedCfg = PetAdvancedConfigTool::GetPetAdvancedConfig(FirstTypeOf(*pet), pet->degree);
    if (!petAdcancedCfg) {
        return;
    }
    topContainer->SetActive(true);
    const std::string name = PetTool::GetPetDegreeQualityName(pet);
    formPetIconNameLabel->SetText(name);
    fromPetNameLabel->SetText(name);
    fromPetIcon->Refresh(pet);
    ShowButtons();
    canUpDegreeContainer->SetActive(false);
    maxDegreeContainer->SetActive(false);
    if (pet->degree >= PetAdvancedConfig::MAX_ADVANCED_LEVEL()) {
        ShowTopDegree();
    } else {
        ShowNextDegree();
    }
}

bool PetDegreeInfoModule::IsHaveRedPoint() const {
    // The order matters: msgPetInfo is tested before it is read. A pet at the top degree never
    // shows the point, whatever it could wear.
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetDegree) && msgPetInfo &&
           msgPetInfo->degree < PetAdvancedConfig::MAX_ADVANCED_LEVEL() &&
           PetDegreeTool::IsPetDegreeCanWearOrUp(msgPetInfo);
}

void PetDegreeInfoModule::Clear() {
    IPetInfoModule::Clear();
    // The emptied page owes no drawing; a flag left set would make the next OnPreOpen draw.
    isDrawPending = false;
    for (const Handle<Label>& label :
         {formPetIconNameLabel, toPetIconNameLabel, fromPetNameLabel, toPetNameLabel}) {
        label->SetText("");
    }
    fromPetIcon->Clear();
    toPetIcon->Clear();
    for (const Ref<PetInfoModuleAttrLabel>& row : reinforceAttrDict.Values()) {
        row->Clear();
    }
    for (const Handle<Node>& part :
         {canUpDegreeContainer, maxDegreeContainer, materialContainer, topContainer, numericContainer}) {
        part->SetActive(false);
    }
}

void PetDegreeInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    // The exchange reads the flag and clears it in one step, so a page hidden and shown again
    // without a new pet is not drawn again here.
    if (std::exchange(isDrawPending, false)) {
        RefreshShown();
    }
    PetDegreeMgr& degrees = PetDegreeMgr::Instance();
    // Each action added here is removed in OnPreClose, so replies that arrive while the page is
    // closed show no hints or effects from it. A new one needs its line in both places.
    degrees.OnWearItemAction.Add(this, &PetDegreeInfoModule::OnWearItemAction);
    degrees.OnDegreeUpAction.Add(this, &PetDegreeInfoModule::OnDegreeUpAction);
    degrees.OnCompositeItemAciton.Add(this, &PetDegreeInfoModule::OnCompositeItemAciton);
    degrees.OnQuickWearItemAction.Add(this, &PetDegreeInfoModule::OnQuickWearItemAction);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &PetDegreeInfoModule::OnItemSyncAction);
    numericContainer->SetActive(false);
}

void PetDegreeInfoModule::OnPreClose() {
    IPetInfoModule::OnPreClose();
    PetDegreeMgr& degrees = PetDegreeMgr::Instance();
    degrees.OnWearItemAction.RemoveAll(this);
    degrees.OnDegreeUpAction.RemoveAll(this);
    degrees.OnCompositeItemAciton.RemoveAll(this);
    degrees.OnQuickWearItemAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

void PetDegreeInfoModule::ShowTopDegree() {
    toPetIconNameLabel->SetText(PetTool::GetPetDegreeQualityName(msgPetInfo));
    toPetNameLabel->SetText(PetTool::GetPetDegreeQualityName(msgPetInfo));
    toPetIcon->Refresh(msgPetInfo);
    maxDegreeContainer->SetActive(true);
    // At the top there is no next degree to compare with, so each row gets the same value on both
    // sides, worked out without charms.
    const Ref<MSG::MsgPetInfo> bare = WithoutItems(msgPetInfo, msgPetInfo->degree);
    for (const auto& [stat, row] : reinforceAttrDict) {
        const std::uint32_t value = PetMath::GetAttrValue(static_cast<ePetValueType>(stat), bare);
        row->Refresh(value, value);
    }
    materialContainer->SetActive(false);
}

void PetDegreeInfoModule::ShowNextDegree() {
    canUpDegreeContainer->SetActive(true);
    materialContainer->SetActive(true);
    const Ref<MSG::MsgPetInfo> now = WithoutItems(msgPetInfo, msgPetInfo->degree);
    // At a degree of 3 these are copies of the pet at 3 and at 4, both bare, so every row compares
    // the degrees alone. Adding 1 stays at or below the top degree because RefreshShown sends
    // top-degree pets to ShowTopDegree.
    const Ref<MSG::MsgPetInfo> next = WithoutItems(msgPetInfo, msgPetInfo->degree + 1);
    toPetIconNameLabel->SetText(PetTool::GetPetDegreeQualityName(next));
    toPetNameLabel->SetText(PetTool::GetPetDegreeQualityName(next));
    toPetIcon->Refresh(next);
    for (const auto& [stat, row] : reinforceAttrDict) {
        const auto type = static_cast<ePetValueType>(stat);
        row->Refresh(PetMath::GetAttrValue(type, now), PetMath::GetAttrValue(type, next));
    }
    // Slots past the degree's charms show nothing, so no tap reaches a charm of another pet or degree.
    itemIdToRequiredItemDict.clear();
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const Ref<DegreeItemWidget>& widget = requiredItemWidgetList[slot];
        // With four charms in the row, slots 0 to 3 are filled and any further ones are cleared.
        const bool isUsed = slot < petAdcancedCfg->ItemId.Count();
        widget->SetVisible(isUsed);
        if (!isUsed) {
            widget->Clear();
            continue;
        }
        const std::uint32_t itemId = petAdcancedCfg->ItemId[slot];
        widget->Refresh(itemId, msgPetInfo);
        itemIdToRequiredItemDict.Set(itemId, widget);
    }
    ShowRequirements();
}

void PetDegreeInfoModule::ShowButtons() {
    // The two calls differ in their last argument, so the button and its red point can disagree;
    // the degree-up button below uses one answer for both.
    const bool canWear = PetDegreeTool::IsCanWearDegreeItem(msgPetInfo, true);
    quickWearButton->SetState(canWear ? Button::State::Normal : Button::State::Disabled);
    quickWearRedPointSprite->SetActive(PetDegreeTool::IsCanWearDegreeItem(msgPetInfo, false));
    const bool canRise = PetDegreeTool::IsPetCanUpDegree(msgPetInfo);
    reinforceButton->SetState(canRise ? Button::State::Normal : Button::State::Disabled);
    reinforceRedPointSprite->SetActive(canRise);
}

void PetDegreeInfoModule::ShowRequirements() {
    lvLabel->SetText(
        Format("Lv.{0}", Red(petAdcancedCfg->LevelLimit, msgPetInfo->level < petAdcancedCfg->LevelLimit)));
    // std::cmp_less compares the signed index with the limit by value. A limit of 3 lights sprites
    // 0, 1 and 2.
    for (int star = 0; star < kItemSlots; ++star) {
        starSpriteList[star]->SetActive(std::cmp_less(star, petAdcancedCfg->StarLimit));
    }
    const bool isShort =
        CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < petAdcancedCfg->CostGold;
    goldLabel->SetText(Red(petAdcancedCfg->CostGold, isShort));
    const Vec3 place = goldSprite->LocalPosition();
    goldSprite->SetLocalPosition({lvLabel->PrintedSize().x + kGoldSpriteGap, place.y, place.z});
}

// Goes through gold, level, stars and charms in that order; the first one not met ends the
// attempt, so a request goes out only when all hold.
void PetDegreeInfoModule::OnDegreeUpClick() {
    if (!petAdcancedCfg || !msgPetInfo) {
        return;
    }
    const Ref<PetContainerPos> position = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petObjId);
    if (!position || msgPetInfo->degree >= PetAdvancedConfig::MAX_ADVANCED_LEVEL()) {
        return;
    }
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < petAdcancedCfg->CostGold) {
        return ShowGrowthHint(MsgCfgTool::GetMessage("LackGold"));
    }
    if (msgPetInfo->level < petAdcancedCfg->LevelLimit) {
        return ShowGrowthHint(
            MsgCfgTool::GetMsgCfgFormat("PetNewUIDegree_PetLvLimit", petAdcancedCfg->LevelLimit));
    }
    if (msgPetInfo->star < petAdcancedCfg->StarLimit) {
        return ShowGrowthHint(
            MsgCfgTool::GetMsgCfgFormat("PetNewUIDegree_PetStarLimit", petAdcancedCfg->StarLimit));
    }
    // Each charm in the row has to be worn; holding it is not enough. A charm without an item row
    // stops the step too, only without a hint, as there is no name to show.
    for (const std::uint32_t itemId : petAdcancedCfg->ItemId) {
        if (!PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo, itemId)) {
            if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId, false)) {
                ShowGrowthHint(MsgCfgTool::GetMsgCfgFormat("PetNewUIDegree_ItemLimit", item->Name));
            }
            return;
        }
    }
    MSG::MsgPetDegreeUpReq request;
    request.petPosInfo = PetMgr::MakePosInfo(position->ePCT, position->index);
    NetMgr::Instance().SendMsg(MSG_PET_DEGREE_UP_REQ, request);
}

void PetDegreeInfoModule::OnQuickWearClick() {
    if (!petAdcancedCfg || !msgPetInfo || msgPetInfo->degree >= PetAdvancedConfig::MAX_ADVANCED_LEVEL()) {
        return;
    }
    const Ref<PetContainerPos> position = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petObjId);
    if (!position) {
        return;
    }
    // One charm that is held and not yet worn is enough. The request carries only the pet's place,
    // so it does not say which charms to put on; the reply lists those that were.
    const auto isWearable = [this](std::uint32_t itemId) {
        return !PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo, itemId) &&
               ItemMgr::Instance().IsContain(itemId);
    };
    if (!petAdcancedCfg->ItemId.Any(isWearable)) {
        return ShowGrowthHint(MsgCfgTool::GetMessage("PetNewUIDegree_NoItemCanWear"));
    }
    MSG::MsgPetDegreeQuickWearItemReq request;
    request.petPosInfo = PetMgr::MakePosInfo(position->ePCT, position->index);
    NetMgr::Instance().SendMsg(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, request);
}

void PetDegreeInfoModule::OnWearItemAction(const Ref<MSG::MsgPetDegreeWearItemRes>& reply) {
    const Ref<MSG::MsgPetInfo> pet = reply ? PetOfReply(reply->petPosInfo) : nullptr;
    // The wear is announced only while the promotion table has a row for the next degree: a pet at
    // degree 3 needs one for 4.
    if (!pet || !PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(pet->degree + 1)) {
        return;
    }
    const std::optional<std::string> line = GainLine(pet, reply->itemId);
    if (!line) {
        return;
    }
    ShowGrowthHint(*line);
    PlaySlotEffect(reply->itemId);
    SoundMgr::Instance().PlaySFX("UI_UpSuccess");
}

void PetDegreeInfoModule::OnQuickWearItemAction(const Ref<MSG::MsgPetDegreeQuickWearItemRes>& reply) {
    const Ref<MSG::MsgPetInfo> pet = reply ? PetOfReply(reply->petPosInfo) : nullptr;
    if (!pet) {
        return;
    }
    List<std::string> lines;
    for (const std::uint32_t itemId : reply->itemId) {
        const std::optional<std::string> line = GainLine(pet, itemId);
        if (!line) {
            return;
        }
        lines.push_back(*line);
        PlaySlotEffect(itemId);
    }
    SoundMgr::Instance().PlaySFX("UI_UpSuccess");
    ShowLinesBeside(lines);
}

void PetDegreeInfoModule::OnDegreeUpAction(const Ref<MSG::MsgPetDegreeUpRes>& reply) {
    const Ref<MSG::MsgPetInfo> pet = reply ? PetOfReply(reply->petPosInfo) : nullptr;
    // A degree of 0 has no step before it.
    if (!pet || pet->degree == 0) {
        return;
    }
    // The pet already stands at its new degree, so the step it finished is the row one below: now
    // at 4, it finished the row of 3.
    const Ref<PetAdvancedConfig> finished =
        PetAdvancedConfigTool::GetPetAdvancedConfig(FirstTypeOf(*pet), pet->degree - 1);
    if (!finished) {
        return;
    }
    const Ref<MSG::MsgPetInfo> before = DeepCopy(pet);
    before->degree = pet->degree - 1;
    // The charms of the finished row go back on, because the step required all of them. A gain
    // thus counts against the pet as it was just before the step, charms included, not against a
    // bare one.
    before->degreeItemId = finished->ItemId;
    List<std::string> lines;
    for (const ePetValueType stat : kPetValueTypes) {
        const std::uint32_t was = PetMath::GetAttrValue(stat, before);
        const std::uint32_t now = PetMath::GetAttrValue(stat, pet);
        // Only a rise gets a line: 120 before and 150 now give +30. The test also keeps the
        // unsigned subtraction from wrapping when a value fell.
        if (was < now) {
            lines.push_back(
                Format("{0} {1}+{2}", PetTool::GetPetName(pet), StatName(static_cast<int>(stat)), now - was));
        }
    }
    if (lines.empty()) {
        ShowGrowthHint(
            MsgCfgTool::GetMsgCfgFormat("PetNewUIDegree_UpDegreeSuccess", PetTool::GetPetName(pet)));
    } else {
        ShowLinesBeside(lines);
    }
    EffectTool::PlayUIEffectOnce(levelUpEffectPointGO, "UI_PetAdvanceLevelUp");
}

void PetDegreeInfoModule::OnCompositeItemAciton(std::uint32_t cfgId) {
    const Ref<PetAdvancedCompositeConfig> recipe =
        PetAdvancedCompositeConfigMgr::Instance().GetConfig(cfgId, false);
    // The id names the recipe, so the item made is read from its row; an unknown recipe or item
    // shows nothing.
    if (!recipe || !ItemConfigMgr::Instance().GetConfig(recipe->CompositeItem, false)) {
        return;
    }
    RewardFlyUI::Instance().ShowRewardItemList(
        {MakeRef<RewardItem>(eRewardItemType::eRTT_Item, recipe->CompositeItem, 1)}, true);
    HintsUI::Instance().SetOffsetPos(kHintOffset.x, kHintOffset.y, kHintOffset.z);
}

void PetDegreeInfoModule::OnItemSyncAction() {
    // The same pet is drawn again, since a change in the bag alters the held counts, the signs on
    // the slots and what the buttons allow.
    if (msgPetInfo) {
        Refresh(msgPetInfo);
    }
}

void PetDegreeInfoModule::PlaySlotEffect(std::uint32_t itemId) {
    // An item without a slot is passed over: a reply can name a charm the page does not show, such
    // as one for another pet.
    if (const Ref<DegreeItemWidget> slot = itemIdToRequiredItemDict.Get(itemId)) {
        slot->PlayEffect();
    }
}

}  // namespace wm
