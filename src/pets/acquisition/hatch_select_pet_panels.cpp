/*
 * Fills the panels that describe the chosen parent: a main panel with an upper and a lower half,
 * and a detail panel with stats and skills. Controls are bound by node path in the constructors,
 * and Refresh passes one pet from the outer containers to the inner ones. Values come partly from
 * the pet message and partly from config rows looked up by its ids; where a needed row is missing,
 * that part returns early. Info pop-ups start hidden and are opened by their buttons.
 */
#include "pets/acquisition/hatch_select_pet_panels.h"

#include "config/common_rule_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "pets/acquisition/hatch_select_pet_ui.h"
#include "pets/info/pet_main_info_container.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "pets/widgets/pet_ability_more_info_container.h"
#include "pets/widgets/pet_attr_more_info_container.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr int kStars = 6;
constexpr std::uint32_t kModelTextureSize = 280;
constexpr float kModelScale = 1.2F;
constexpr int kTwoTypes = 2;
constexpr Vec3 kSkillSpring{0, -15, 0};
constexpr float kSkillSpringStrength = 50;
// The Value colours go to the number labels and the Title colours to their captions. The plain
// pair is also what Clear restores.
constexpr Color kRaisedValue = Color::FromBytes(255, 133, 231);
constexpr Color kRaisedTitle = Color::FromBytes(219, 85, 199);
constexpr Color kLoweredValue = Color::FromBytes(81, 159, 255);
constexpr Color kLoweredTitle = Color::FromBytes(0, 115, 255);
constexpr Color kPlainValue = Color::FromBytes(255, 255, 255);
constexpr Color kPlainTitle = Color::FromBytes(0, 0, 0);

Ref<PetConfig> SpeciesOf(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false);
}

std::string StatName(int stat) {
    // Numbers below 1 stand for no stat and give the message for nothing; 3, for example, gives
    // the message PetFightAttrName_3.
    return stat < 1 ? MsgCfgTool::GetMessage("PetUI_MainInfo_Nothing")
                    : MsgCfgTool::GetMessage(Format("PetFightAttrName_{0}", stat));
}

float Fraction(std::uint32_t part, std::uint32_t whole) {
    // A whole of 0 gives 0 instead of a division by zero; 45 of 180 gives 0.25. Without the casts,
    // integer division would give 0 for any part below the whole.
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

HatchSelectPetTopMainInfoContainer::HatchSelectPetTopMainInfoContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    levelLabel = Bind<Label>("LvLabel/NumberLabel");
    for (int star = 1; star <= kStars; ++star) {
        starSprites.push_back(BindNode(Format("StarContainer/StarSprite{0}", star)));
    }
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
    emptyItemSprite = BindNode("CarryItemButton/NewSprite");
    heldItemWidget = MakeRef<RewardItemWidget>(BindNode("CarryItemButton/RwdItemWidget"));
    const Handle<Button> heldButton = Bind<Button>("CarryItemButton");
    heldItemButton = heldButton->GetNode();
    // The tip lasts as long as the press: a long press opens it and the release hides it.
    heldButton->onLongPress.Add(this, [this] { OnHeldItemPress(); });
    heldButton->onRelease.Add(this, [] { ItemPressUI::Hide(); });
    sexSprite = Bind<Sprite>("SexSprite");
    nameLabel = Bind<Label>("NameLabel");
    natureLabel = Bind<Label>("CharacterButton/CharacterLabel");
    natureInfo = MakeRef<CharactersticInfoContainer>(BindNode("CharactersticInfoContainer"));
    natureInfo->SetVisible(false);
    OnClick("CharacterButton/InfoButton", [this] { OnNatureInfo(); });
}

void HatchSelectPetTopMainInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // Clearing first means that a null pet, an egg or an unknown species leaves the panel blank.
    // msgPetInfo is set after these checks, so the press and info handlers find null in those
    // cases and do nothing.
    Clear();
    if (!pet || !SpeciesOf(*pet) || pet->isEgg) {
        return;
    }
    msgPetInfo = pet;
    levelLabel->SetText(std::to_string(pet->level));
    auto preview = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, pet->petCfgId, pet->sex,
                                                   pet->isShiny ? 1U : 0U, 0U);
    preview->maxSize = kModelTextureSize;
    previewWidget->Refresh(preview, kModelScale);
    // An item id of 0 means that nothing is held. Exactly one of the two shows: the empty sprite
    // or the item widget.
    const bool holdsItem = pet->carryItemId != 0;
    emptyItemSprite->SetActive(!holdsItem);
    heldItemWidget->SetVisible(holdsItem);
    if (holdsItem) {
        heldItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, pet->carryItemId, 1U));
    }
    // Clear switched the button off, so it must come back on here, with or without an item.
    heldItemButton->SetActive(true);
    CommonUITool::SetPetSexSprite(sexSprite, static_cast<ePetSexType>(pet->sex));
    nameLabel->SetText(PetTool::GetPetName(pet));
    natureLabel->SetText(MsgCfgTool::GetMessage(Format("PetCharacteristics_{0}", pet->charactersticType)));
}

// Returns to the state without a pet, with the held item button and the nature pop-up off. As
// Refresh begins with this, the pop-up also closes when another pet is chosen.
void HatchSelectPetTopMainInfoContainer::Clear() {
    msgPetInfo = nullptr;
    for (const Handle<Label>& label : {levelLabel, nameLabel, natureLabel}) {
        label->SetText({});
    }
    for (const Handle<Node>& star : starSprites) {
        star->SetActive(false);
    }
    emptyItemSprite->SetActive(true);
    heldItemWidget->SetVisible(false);
    heldItemButton->SetActive(false);
    sexSprite->SetAtlas(nullptr);
    natureInfo->SetVisible(false);
    previewWidget->Clear();
}

void HatchSelectPetTopMainInfoContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
}

void HatchSelectPetTopMainInfoContainer::OnPreClose() {
    previewWidget->OnPreClose();
    previewWidget->Clear();
}

// An unknown nature gives an empty text, which OnNatureInfo takes as a sign to show nothing. The
// 10% is fixed text and not read from the row. With AddValueType 2 and DelValueType 4, the name of
// stat 2 comes before +10% and that of stat 4 before -10%; a type of 0 puts the message for
// nothing in its place.
std::string HatchSelectPetTopMainInfoContainer::NatureText(std::uint32_t nature) {
    const Ref<CharacteristicsConfig> row = CharacteristicsConfigMgr::Instance().GetConfig(nature, false);
    if (!row) {
        return {};
    }
    return Format("{0}+10% {1}-10%", StatName(row->AddValueType), StatName(row->DelValueType));
}

void HatchSelectPetTopMainInfoContainer::OnHeldItemPress() {
    if (!msgPetInfo || msgPetInfo->carryItemId == 0) {
        return;
    }
    const auto reward = MakeRef<RewardItem>(eRewardItemType::eRTT_Item, msgPetInfo->carryItemId, 1U);
    if (reward->IsValid()) {
        ItemPressUI::Instance().ShowBeside(reward, heldItemButton);
    }
}

void HatchSelectPetTopMainInfoContainer::OnNatureInfo() {
    if (!msgPetInfo) {
        return;
    }
    const std::string text = NatureText(msgPetInfo->charactersticType);
    if (!text.empty()) {
        natureInfo->ShowUI(text);
        natureInfo->SetVisible(true);
    }
}

HatchSelectPetDownMainInfoContainer::HatchSelectPetDownMainInfoContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    hpBar = Bind<ProgressBar>("HpWidget/HpProgressBar");
    hpLabel = Bind<Label>("HpWidget/HpProgressBar/NumberLabel");
    expBar = Bind<ProgressBar>("ExpWidget/ExpProgressBar");
    expLabel = Bind<Label>("ExpWidget/ExpProgressBar/NumberLabel");
    eggGroupLabel = Bind<Label>("EggGroupWidget/EggGroupLabel");
    attrSprites = {Bind<Sprite>("AttrContainer/AttrSprite1"), Bind<Sprite>("AttrContainer/AttrSprite2")};
    attrLabels = {Bind<Label>("AttrContainer/AttrSprite1/AttrLabel"),
                  Bind<Label>("AttrContainer/AttrSprite2/AttrLabel")};
    abilityLabel = Bind<Label>("AbilityContainer/AbilityButton/NewLabel");
    abilityMoreInfo = MakeRef<PetAbilityMoreInfoContainer>(BindNode("AbilityMoreInfoContainer"));
    abilityMoreInfo->SetVisible(false);
    OnClick("AbilityContainer/InfoButton", [this] { abilityMoreInfo->SetVisible(true); });
}

void HatchSelectPetDownMainInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // Both rows are looked up before any control is touched, so without a pet or either row
    // nothing here changes.
    const Ref<PetConfig> species = pet ? SpeciesOf(*pet) : nullptr;
    const Ref<PetAbilityConfig> ability =
        pet ? PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType), false)
            : nullptr;
    if (!species || !ability) {
        return;
    }
    // The pet message carries the current hit points, while the maximum is worked out by PetMath.
    // With 45 of 180 the bar stands at 0.25 and the label reads 45/180.
    const std::uint32_t fullHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    hpBar->SetValue(Fraction(pet->hp, fullHp));
    hpLabel->SetText(Format("{0}/{1}", pet->hp, fullHp));
    CommonUITool::SetPetExpBar(expBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expLabel, pet->level, pet->exp, pet->petCfgId);
    eggGroupLabel->SetText(EggGroupText(species->EggGroup));
    abilityLabel->SetText(ability->Name);
    const List<ePetAttributeType>& types = species->Type;
    // Two types are shown in reverse: the list 3, 5 puts 5 in the first place and 3 in the second.
    // With one entry, or more than two, entry 0 is shown alone.
    const bool twoTypes = types.Count() == kTwoTypes;
    const auto show = [&](int place, ePetAttributeType type) {
        PetTool::SetAttrSprite(attrSprites[place], static_cast<int>(type));
        attrLabels[place]->SetText(
            MsgCfgTool::GetMessage(Format("AttributeNameType_{0}", static_cast<int>(type))));
        attrSprites[place]->GetNode()->SetActive(true);
    };
    if (!types.empty()) {
        show(0, twoTypes ? types[1] : types[0]);
    }
    if (twoTypes) {
        show(1, types[0]);
    } else {
        // Needed because Refresh does not clear first: the second sprite may still be on from a
        // pet with two types.
        attrSprites[1]->GetNode()->SetActive(false);
    }
    if (CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType, false)) {
        abilityMoreInfo->ShowPetAbility(pet);
    }
}

// Unlike in the upper half, this is not part of Refresh; it runs when the main panel is cleared.
void HatchSelectPetDownMainInfoContainer::Clear() {
    abilityMoreInfo->SetVisible(false);
    for (const Handle<Sprite>& sprite : attrSprites) {
        sprite->GetNode()->SetActive(false);
    }
    abilityLabel->SetText({});
    hpBar->SetValue(0);
    expBar->SetValue(0);
    hpLabel->SetText("0");
    expLabel->SetText("0");
}

std::string HatchSelectPetDownMainInfoContainer::EggGroupText(const List<ePetEggGroupType>& groups) {
    // An empty list must leave here, since groups[0] is read next. Groups past the second are
    // ignored, so 4, 7, 9 gives the names of 4 and 7 joined by a full-width comma.
    if (groups.empty()) {
        return {};
    }
    const auto name = [](ePetEggGroupType group) {
        return MsgCfgTool::GetMessage(Format("PetEggGroup_{0}", static_cast<int>(group)));
    };
    std::string text = name(groups[0]);
    if (groups.Count() > 1) {
        text = Format("{0}，{1}", text, name(groups[1]));
    }
    return text;
}

HatchSelectPetMainInfoContainer::HatchSelectPetMainInfoContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    top = MakeRef<HatchSelectPetTopMainInfoContainer>(BindNode("PetTopContainer"));
    down = MakeRef<HatchSelectPetDownMainInfoContainer>(BindNode("PetDownContainer"));
    OnClick("PetDetailButton", [] {
        // The detail panel belongs to the window and not to this container, so it is fetched
        // through the window at click time. The same button opens and closes it.
        const Ref<HatchSelectPetDetailContainer> detail = HatchSelectPetUI::Instance().GetPetDetaiContainer();
        detail->SetVisible(!detail->IsVisible());
    });
    OnClick("TipButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::PetHatch); });
}

void HatchSelectPetMainInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    top->Refresh(pet);
    down->Refresh(pet);
}

void HatchSelectPetMainInfoContainer::Clear() {
    top->Clear();
    down->Clear();
}

HatchSelectPetDetailSkillWidget::HatchSelectPetDetailSkillWidget(Handle<Node> node)
    : UIView(std::move(node)) {
    categorySprite = Bind<Sprite>("SkillWidget/CategorySprite");
    nameLabel = Bind<Label>("SkillWidget/NameLabel");
    attrLabel = Bind<Label>("SkillWidget/AttrLabel");
    ppLabel = Bind<Label>("SkillWidget/PPSprite/NumberLabel");
    powerLabel = Bind<Label>("PowerTitleLabel/PowerLabel");
    hitRateLabel = Bind<Label>("HitRateTitleLabel/HitRateLabel");
    descLabel = Bind<Label>("SkillDescLabel");
    bgSprite = Bind<Sprite>("SkillWidget/BgContainer/BgSprite");
    attrBgSprite = Bind<Sprite>("SkillWidget/BgContainer/AttrBgSprite");
}

void HatchSelectPetDetailSkillWidget::Refresh(const Ref<MSG::MsgPetSkillInfo>& skill) {
    // The config row supplies what is common to the skill, such as name, power and accuracy, while
    // the pet's own entry supplies the PP. A null skill or an unknown id returns before any
    // control is touched.
    const Ref<SkillConfig> row =
        skill ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId), false) : nullptr;
    if (!row) {
        return;
    }
    CommonUITool::SetPetSkillCategorySprite(categorySprite, row->DamageClass);
    categorySprite->GetNode()->SetActive(true);
    nameLabel->SetText(row->Name);
    const int type = static_cast<int>(row->Type);
    attrLabel->SetText(MsgCfgTool::GetMessage(Format("AttributeNameType_{0}", type)));
    // Both backgrounds come from one atlas and differ in the prefix of the sprite name; type 4
    // gives Petdy4 and Petxy4.
    const Ref<Atlas> atlas = UILogicToolMgr::Instance().GetAtlas("FightAttrAtlas");
    bgSprite->SetAtlas(atlas);
    bgSprite->SetSpriteName(Format("Petdy{0}", type));
    bgSprite->GetNode()->SetActive(true);
    attrBgSprite->SetAtlas(atlas);
    attrBgSprite->SetSpriteName(Format("Petxy{0}", type));
    ppLabel->SetText(Format("{0}/{1}", skill->curentPP, skill->maxPP));
    powerLabel->SetText(std::to_string(row->Power));
    CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel, row->Accuracy);
    descLabel->SetText(row->Describe);
}

HatchSelectPetDetailAttrContainer::HatchSelectPetDetailAttrContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    for (const ePetValueType stat : kPetValueTypes) {
        // The stat's number is part of the node name, and the other two labels are children of the
        // caption: stat 3 binds ValueContainer/AttrTitleLabel3 and, below it, NumberLabel and
        // RuneLabel. A stat added to kPetValueTypes needs nodes to match.
        const std::string title = Format("ValueContainer/AttrTitleLabel{0}", static_cast<int>(stat));
        attrDict.Set(stat, {Bind<Label>(title), Bind<Label>(title + "/NumberLabel"),
                            Bind<Label>(title + "/RuneLabel")});
    }
    attrMoreInfo = MakeRef<PetAttrMoreInfoContainer>(BindNode("AttrMoreInfoContainer"));
    attrMoreInfo->SetVisible(false);
    OnClick("ValueContainer/Container/InfoButton", [this] { attrMoreInfo->SetVisible(true); });
}

void HatchSelectPetDetailAttrContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<CharacteristicsConfig> nature =
        pet ? CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType, false) : nullptr;
    if (!nature) {
        return;
    }
    Clear();
    attrMoreInfo->ShowPetMoreInfo(pet);
    // Filled but kept closed, so that a newly chosen pet begins with the pop-up hidden until its
    // button is pressed.
    attrMoreInfo->SetVisible(false);
    for (const auto& [stat, row] : attrDict) {
        const int number = static_cast<int>(stat);
        // The nature's types use the numbers of ePetValueType. Raised wins if both name one stat:
        // with 2 and 2, stat 2 is coloured as raised and none as lowered.
        const bool raised = number == nature->AddValueType;
        const bool lowered = !raised && number == nature->DelValueType;
        row.numerLabel->SetColor(raised ? kRaisedValue : lowered ? kLoweredValue : kPlainValue);
        row.titleLabel->SetColor(raised ? kRaisedTitle : lowered ? kLoweredTitle : kPlainTitle);
        // The number leaves the rune bonus out, and the bonus stands beside it: 120 with a bonus
        // of 15 reads 120 and +15. A bonus of 0 gives an empty label instead of +0.
        row.numerLabel->SetText(std::to_string(PetMath::GetPetAttrValueNoRuneAdd(stat, pet)));
        const std::uint32_t runeBonus = PetMath::GetPetAttrRuneAddValue(stat, pet);
        row.runeAddLabel->SetText(runeBonus == 0 ? std::string() : Format("+{0}", runeBonus));
    }
}

void HatchSelectPetDetailAttrContainer::Clear() {
    for (const auto& [stat, row] : attrDict) {
        row.numerLabel->SetText({});
        row.runeAddLabel->SetText({});
        row.numerLabel->SetColor(kPlainValue);
        row.titleLabel->SetColor(kPlainTitle);
    }
}

HatchSelectPetDetailSkillContainer::HatchSelectPetDetailSkillContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    // Nodes count from 1 but the list from 0, so skillWidgets[0] is Skill1Container.
    for (int row = 1; row <= kSkillRows; ++row) {
        skillWidgets.push_back(MakeRef<HatchSelectPetDetailSkillWidget>(
            BindNode(Format("SkillScrollView/Grid/Skill{0}Container", row))));
    }
}

void HatchSelectPetDetailSkillContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return;
    }
    // Hiding the rows first keeps skills of the previous pet from showing below a shorter list.
    for (const Ref<HatchSelectPetDetailSkillWidget>& widget : skillWidgets) {
        widget->SetVisible(false);
    }
    // Keeps the index within the rows that exist: 6 skills show the first 4, while 2 skills fill
    // rows 0 and 1 and leave the others hidden.
    const int shown = std::min(pet->skillInfo.Count(), kSkillRows);
    for (int i = 0; i < shown; ++i) {
        skillWidgets[i]->Refresh(pet->skillInfo[i]);
        skillWidgets[i]->SetVisible(true);
    }
    // Sends the list to the same place for each pet, so that one scrolled down does not stay there
    // for the next. Without a scroll view the step is skipped.
    if (const Handle<ScrollView> scroll = parentGO->Get<ScrollView>("SkillScrollView")) {
        scroll->SpringTo(kSkillSpring, kSkillSpringStrength);
    }
}

HatchSelectPetDetailContainer::HatchSelectPetDetailContainer(Handle<Node> node) : UIView(std::move(node)) {
    attrContainer = MakeRef<HatchSelectPetDetailAttrContainer>(BindNode("PetAttrContainer"));
    skillContainer = MakeRef<HatchSelectPetDetailSkillContainer>(BindNode("PetSkillContainer"));
}

// The window calls this on a new choice even while the panel is hidden, so the button that opens
// it has no need to refresh.
void HatchSelectPetDetailContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    attrContainer->Refresh(pet);
    skillContainer->Refresh(pet);
}

}  // namespace wm
