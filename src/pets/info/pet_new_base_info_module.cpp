/*
 * Fills the page of the pet window that shows a pet's condition and stats, and opens the detail
 * views behind its buttons. Refresh clears the page and then writes it in stages, each depending
 * on a table row being found, so a missing row ends the work with the later parts still blank. The
 * button handlers act on the inherited msgPetInfo. Two pop-ups belong to the page and are merely
 * shown or hidden, while other windows are singletons or are called by name through ILObjectModel.
 */
#include "pets/info/pet_new_base_info_module.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "pets/info/pet_change_btn_container.h"
#include "pets/info/pet_new_ui.h"
#include "pets/items/pet_use_item_ui.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/species/pet_info_ui.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_ability_more_info_container.h"
#include "pets/widgets/pet_attr_more_info_container.h"
#include "pets/widgets/pet_stat_colours.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

constexpr Color kPlain = Color::FromBytes(0, 0, 0);
constexpr Color kEmptyValue = Color::FromBytes(255, 255, 255);

// The friendship label follows the last heart shown.
constexpr float kHeartPitch = 30;
constexpr float kFriendshipLabelX = -195;

}  // namespace

// Finds the controls once and keeps their handles. The matchup button, the up button, the stat sum
// and the nature label may be missing from a layout; the handles among them are tested at each
// use.
PetNewBaseInfoModule::PetNewBaseInfoModule(Handle<Node> node) : IPetInfoModule(std::move(node)) {
    hpProgressBar = Bind<ProgressBar>("HpWidget/HpProgressBar");
    hpLabel = Bind<Label>("HpWidget/HpProgressBar/NumberLabel");
    expProgressBar = Bind<ProgressBar>("ExpWidget/ExpProgressBar");
    expLabel = Bind<Label>("ExpWidget/ExpProgressBar/NumberLabel");
    petAttr1Sprite = Bind<Sprite>("AttrContainer/AttrSprite1");
    petAttr1Label = Bind<Label>("AttrContainer/AttrSprite1/AttrLabel");
    petAttr2Sprite = Bind<Sprite>("AttrContainer/AttrSprite2");
    petAttr2Label = Bind<Label>("AttrContainer/AttrSprite2/AttrLabel");
    if (parentGO->Find("AttrContainer/InfoButton")) {
        OnClick("AttrContainer/InfoButton", [this] { ShowMatchups(); });
    }
    abilityLabel = Bind<Label>("AbilityContainer/AbilityButton/NewLabel");
    OnClick("AbilityContainer/InfoButton", [this] { ShowAbilityInfo(); });
    // The nodes are numbered from 1, Heart1Sprite to Heart5Sprite, but the list counts from 0, so
    // Heart1Sprite is entry 0 in ShowFriendship.
    for (int heart = 1; heart <= kHearts; ++heart) {
        friendshipHeartSpriteList.push_back(
            BindNode(Format("FSContainer/HeartContainer/Heart{0}Sprite", heart)));
    }
    friendshipLabel = Bind<Label>("FSContainer/FriendshipLabel");
    // One row is added per stat in the order of kPetValueTypes. ShowStats finds its row through
    // StatIndex, so that index has to follow the same order. The node names use the enum's number
    // instead of the position in the list.
    for (const ePetValueType stat : kPetValueTypes) {
        const std::string row = Format("ValueContainer/AttrTitleLabel{0}", static_cast<int>(stat));
        attrLabelList.push_back(
            {Bind<Label>(row), Bind<Label>(row + "/NumberLabel"), Bind<Label>(row + "/RuneLabel")});
    }
    // The button's node is kept because OnSystemFunctionUpdateAction shows or hides it later.
    petInfoButton = OnClick("ValueContainer/Container/InfoButton", [this] { ShowAttrInfo(); })->GetNode();
    attrSumValueLabel = parentGO->Get<Label>("SpeciesButton/CharacterLabel");
    abilityMoreInfoContainer = MakeRef<PetAbilityMoreInfoContainer>(BindNode("AbilityMoreInfoContainer"));
    abilityMoreInfoContainer->SetVisible(false);
    attrMoreInfoContainer = MakeRef<PetAttrMoreInfoContainer>(BindNode("AttrMoreInfoContainer"));
    attrMoreInfoContainer->SetVisible(false);
    characterLabel = parentGO->Get<Label>("CharacterButton/CharacterLabel");
    petTypeLabel = Bind<Label>("StateButton/CharacterLabel");
    OnClick("SpeciesButton/InfoButton", [this] { ShowSpeciesInfo(); });
    OnClick("StateButton/InfoButton", [this] { ShowResearch(); });
    changeBtnContainer = MakeRef<PetChangeBtnContainer>(BindNode("ChangeBtnContainer"));
    if (parentGO->Find("UpButton")) {
        upButtonRedSprite = BindNode("UpButton/RedSprite");
        // The pet is read at the time of the tap, so the handler does not have to be replaced when
        // another pet is selected.
        OnClick("UpButton", [this] { PetUseItemUI::Instance().Show(msgPetInfo, PetUseItemTypes::Exp); });
    }
}

// The pet must not be null, since its fields are read without a test. Clear comes first so that an
// early return cannot leave values of the previous pet behind.
void PetNewBaseInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    Clear();
    IPetInfoModule::Refresh(pet);
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    if (!species) {
        return;
    }
    // The change buttons need only the species, so they are set before the ability is looked up
    // and stay usable when that row is missing.
    changeBtnContainer->SetVisible(true);
    changeBtnContainer->Refresh(pet);
    const Ref<PetAbilityConfig> ability =
        PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType));
    if (!ability) {
        return;
    }
    const std::uint32_t fullHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    // Guards against dividing by a full value of 0. The casts keep the fraction: 45 of 90 gives
    // 0.5, where whole-number division would give 0.
    hpProgressBar->SetValue(fullHp == 0 ? 0 : static_cast<float>(pet->hp) / static_cast<float>(fullHp));
    hpLabel->SetText(Format("{0}/{1}", pet->hp, fullHp));
    CommonUITool::SetPetExpBar(expProgressBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expLabel, pet->level, pet->exp, pet->petCfgId);
    abilityLabel->SetText(ability->Name);
    ShowTypes(species->Type);
    ShowFriendship(pet->friendShip);
    // ShowStats looks this row up again and uses it without a test, so it must not be reached when
    // the row is missing. By now the bars, ability, types and friendship are already filled.
    if (!CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType)) {
        return;
    }
    ShowStats();
    if (attrSumValueLabel) {
        attrSumValueLabel->SetText(
            std::to_string(species->GetSumValue(PetTool::GetPetTypeByMsgPetInfo(pet))));
    }
    abilityMoreInfoContainer->ShowPetAbility(pet);
    attrMoreInfoContainer->ShowPetMoreInfo(pet);
    if (characterLabel) {
        characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
        characterLabel->GetNode()->Parent()->SetActive(true);
    }
    if (upButtonRedSprite) {
        upButtonRedSprite->SetActive(PetLogicTool::IsCanLvUp(pet));
    }
    petTypeLabel->SetText(MsgCfgTool::GetMessage(
        Format("PetType_{0}", static_cast<int>(PetTool::GetPetTypeByMsgPetInfo(pet)))));
}

// Besides blanking the texts, this sets the starting state that the Show methods build on.
// ShowTypes, for one, only ever switches type sprites on and relies on their being hidden here.
void PetNewBaseInfoModule::Clear() {
    IPetInfoModule::Clear();
    changeBtnContainer->SetVisible(false);
    attrMoreInfoContainer->SetVisible(false);
    abilityMoreInfoContainer->SetVisible(false);
    petAttr1Sprite->GetNode()->SetActive(false);
    petAttr2Sprite->GetNode()->SetActive(false);
    abilityLabel->SetText("");
    hpProgressBar->SetValue(0);
    hpLabel->SetText("0");
    expProgressBar->SetValue(0);
    expLabel->SetText("0");
    for (const PetBaseInfoAttr& row : attrLabelList) {
        row.numerLabel->SetText("");
        // The colours are reset along with the text, so that the colouring for one pet's nature
        // does not remain on an empty row.
        row.numerLabel->SetColor(kEmptyValue);
        row.titleLabel->SetColor(kPlain);
        row.runeAddLabel->SetText("");
    }
    if (attrSumValueLabel) {
        attrSumValueLabel->SetText("");
    }
    for (const Handle<Node>& heart : friendshipHeartSpriteList) {
        heart->SetActive(false);
    }
    if (characterLabel) {
        characterLabel->SetText("");
        characterLabel->GetNode()->Parent()->SetActive(false);
    }
    if (upButtonRedSprite) {
        upButtonRedSprite->SetActive(false);
    }
    petTypeLabel->SetText("");
}

// Hides both pop-ups, so one that was left open does not greet the player when the page opens
// again.
void PetNewBaseInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    abilityMoreInfoContainer->SetVisible(false);
    attrMoreInfoContainer->SetVisible(false);
}

bool PetNewBaseInfoModule::IsHaveRedPoint() const {
    return changeBtnContainer->IsHaveRedPoint();
}

// The button into the stat details is there only while that function is open to the player.
void PetNewBaseInfoModule::OnSystemFunctionUpdateAction() {
    IPetInfoModule::OnSystemFunctionUpdateAction();
    petInfoButton->SetActive(
        FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetAttrValue));
}

// With no types both sprites stay hidden, and with one type the second does, because Clear hid
// them before.
void PetNewBaseInfoModule::ShowTypes(const List<ePetAttributeType>& types) {
    if (types.empty()) {
        return;
    }
    const int first = static_cast<int>(types[0]);
    PetTool::SetAttrSprite(petAttr1Sprite, first);
    PetTool::SetAttrLabel(petAttr1Label, first);
    petAttr1Sprite->GetNode()->SetActive(true);
    // A species of more than two types shows only its first.
    constexpr int kTwoTypes = 2;
    if (types.Count() == kTwoTypes) {
        const int second = static_cast<int>(types[1]);
        PetTool::SetAttrSprite(petAttr2Sprite, second);
        PetTool::SetAttrLabel(petAttr2Label, second);
        petAttr2Sprite->GetNode()->SetActive(true);
    }
}

void PetNewBaseInfoModule::ShowFriendship(std::uint32_t friendship) {
    // Whole-number division, so only full hearts count: 50 gives none, 51 gives one, 254 gives
    // four and 255 all five.
    const int hearts = static_cast<int>(friendship / kFriendshipPerHeart);
    for (int heart = 0; heart < friendshipHeartSpriteList.Count(); ++heart) {
        friendshipHeartSpriteList[heart]->SetActive(heart < hearts);
    }
    friendshipLabel->SetText(Format("{0}/{1}", friendship, kMaxFriendship));
    // Each heart moves the label 30 to the right from -195. A friendship of 120 gives two hearts
    // and puts "120/255" at 2 * 30 - 195 = -135.
    friendshipLabel->GetNode()->SetLocalPosition(
        {kHeartPitch * static_cast<float>(hearts) + kFriendshipLabelX, 0, 0});
}

// Runs only after Refresh has found the nature's row, so the pointer handed to SetNatureColours is
// not null.
void PetNewBaseInfoModule::ShowStats() {
    const Ref<CharacteristicsConfig> nature =
        CharacteristicsConfigMgr::Instance().GetConfig(msgPetInfo->charactersticType);
    for (const ePetValueType stat : kPetValueTypes) {
        const PetBaseInfoAttr& row = attrLabelList[StatIndex(stat)];
        row.numerLabel->SetText(std::to_string(PetMath::GetAttrValue(stat, msgPetInfo)));
        SetNatureColours(row, stat, nature.Get());
    }
}

// The ability's window is the script library's; without it nothing opens.
void PetNewBaseInfoModule::ShowAbilityInfo() const {
    // Whether an egg is selected is asked of the window, not of the stored pet. For an egg the tap
    // does nothing.
    if (msgPetInfo && !PetNewUI::Instance().IsCurrentSelectPetEgg()) {
        ILObjectModel::GetSingleInstance("FeaturesActivationUI").Invoke("Show", msgPetInfo, true);
    }
}

// Refresh has already given the pop-up its pet, so here it only has to be made visible. An egg is
// left out, as with the ability.
void PetNewBaseInfoModule::ShowAttrInfo() const {
    if (msgPetInfo && !PetNewUI::Instance().IsCurrentSelectPetEgg()) {
        attrMoreInfoContainer->SetVisible(true);
    }
}

void PetNewBaseInfoModule::ShowSpeciesInfo() const {
    if (msgPetInfo) {
        PetInfoUI::Instance().ShowUI(msgPetInfo);
    }
}

// The research and matchup windows are the script library's too.
void PetNewBaseInfoModule::ShowResearch() const {
    if (!msgPetInfo) {
        return;
    }
    // This window gets the species' table row, whereas the ability's window gets the pet itself.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(msgPetInfo->petCfgId));
    ILObjectModel::GetSingleInstance("ResearchUI").Invoke("ShowByDexInfo", species);
}

// Needs no pet, since nothing about the current one is passed on.
void PetNewBaseInfoModule::ShowMatchups() const {
    ILObjectModel::GetSingleInstance("AttributeRestraintUI").Invoke("Show");
}

}  // namespace wm
