/*
 * Fills a species tab from one species row and form: type icons, ability, form name, stat bars
 * with their sum, radar and egg groups. The constructor binds the nodes and wires the buttons;
 * Refresh clears, stores the data and then runs the Show methods in turn. The species click
 * handlers work later from the stored data, so they do nothing until a Refresh has succeeded. The
 * radar preview is held between calls and closed in Clear before another takes its place.
 */
#include "pets/species/pet_info_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "hotupdate/il_object_model.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_ability_more_info_container.h"
#include "pets/widgets/pet_attr_more_info_container.h"
#include "pets/widgets/stat_radar.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kDefaultAttrMaxValue = 255;
constexpr float kAttrButtonGap = 10;
constexpr int kTwoTypes = 2;
constexpr int kFirstEggGroup = 1;
constexpr int kLastEggGroup = 15;

Ref<PetAbilityConfig> AbilityRow(ePetAbilityType ability) {
    return PetAbilityConfigMgr::Instance().GetConfig(ability);
}

}  // namespace

PetInfoContainer::PetInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    petAttr1Sprite = Bind<Sprite>("AttrContainer/AttrSprite1");
    petAttr1Label = Bind<Label>("AttrContainer/AttrSprite1/AttrLabel");
    petAttr2Sprite = Bind<Sprite>("AttrContainer/AttrSprite2");
    petAttr2Label = Bind<Label>("AttrContainer/AttrSprite2/AttrLabel");
    attrButton = OnClick("AttrContainer/AttrButton", [this] { onClickAttrButton(); })->GetNode();
    // The width is read once here; PlaceAttrButton needs half of it to set the button clear of the
    // icon.
    defaultAttrButtonSpriteWidget = Bind<Sprite>("AttrContainer/AttrButton")->Width();
    abilityLabel = Bind<Label>("AbilityContainer/Ability1Button/NewLabel");
    OnClick("AbilityContainer/Info1Button", [this] { onClickAbilityInfo(); });
    hiddenAbilityLabel = Bind<Label>("AbilityContainer/HiddenContainer/Button/Label");
    OnClick("AbilityContainer/HiddenContainer/InfoButton", [this] { onClickHiddenAbilityInfo(); });
    eggGroupLabel = Bind<Label>("AbilityContainer/EggContainer/Button/Label");
    eggGroupInfoBox = BindNode("EggGroupInfoContainer");
    eggGroupInfoBox->SetActive(false);
    OnClick("EggGroupInfoContainer/BlurButton", [this] { eggGroupInfoBox->SetActive(false); });
    OnClick("AbilityContainer/EggContainer/InfoButton", [this] { eggGroupInfoBox->SetActive(true); });
    petTypeLabel = Bind<Label>("AbilityContainer/PetTypeContainer/Button/Label");
    // Rows are appended in kPetValueTypes order and ShowStats finds them through StatIndex, so the
    // two must agree. Node names carry the enum's number: a value of 3 binds AttrTitleLabel3 and
    // its children.
    for (const ePetValueType stat : kPetValueTypes) {
        const std::string row = Format("AttrTitleLabel{0}", static_cast<int>(stat));
        attrLabelList.push_back({Bind<Label>(row), Bind<Label>(row + "/NumberLabel"), nullptr,
                                 Bind<ProgressBar>(row + "/ProgressBar")});
    }
    totalAttrLabel = Bind<Label>("TotalContainer/NumLabel");
    abilityMoreInfoContainer = MakeRef<PetAbilityMoreInfoContainer>(BindNode("AbilityMoreInfoContainer"));
    abilityMoreInfoContainer->SetVisible(false);
    attrMoreInfoContainer = MakeRef<PetAttrMoreInfoContainer>(BindNode("AttrMoreInfoContainer"));
    attrMoreInfoContainer->SetVisible(false);
    OnClick("Container/InfoButton", [this] { attrMoreInfoContainer->SetVisible(true); });
    abilityPlaneTexture = Bind<TextureWidget>("AttrValueSprite/AbilityTexture");
}

void PetInfoContainer::SetVisible(bool visible) {
    // An ability pop-up left open when the tab was hidden is closed before the tab shows again.
    if (visible) {
        abilityMoreInfoContainer->SetVisible(false);
    }
    parentGO->SetActive(visible);
}

void PetInfoContainer::Refresh(const Ref<PetInfoContainerData>& data) {
    Clear();
    if (!data || !data->petCfg) {
        return;
    }
    // Stored only past the check above, so the click handlers can use petCfg without testing it
    // again.
    containerData = data;
    const PetConfig& species = *data->petCfg;
    // SetAbilityText switches a row on again only when it finds an ability, so a species without
    // one shows no empty button.
    for (const char* node : {"AbilityContainer/Info1Button", "AbilityContainer/Info2Button",
                             "AbilityContainer/Ability1Button", "AbilityContainer/Ability2Button"}) {
        BindNode(node)->SetActive(false);
    }
    // Only the first ability is written; the second row stays hidden.
    SetAbilityText(abilityLabel, species.Ability, 0);
    petTypeLabel->SetText(MsgCfgTool::GetMsgByMsgId(Format("PetType_{0}", static_cast<int>(data->petType))));
    ShowTypes(species.Type);
    ShowStats(species, data->petType);
    ShowRadar(species, data->petType);
    ShowEggGroups(species.EggGroup);
    attrMoreInfoContainer->ShowPetMoreInfo(data->petCfg);
    attrMoreInfoContainer->SetVisible(false);
}

void PetInfoContainer::Clear() {
    abilityMoreInfoContainer->SetVisible(false);
    petAttr1Sprite->GetNode()->SetActive(false);
    petAttr2Sprite->GetNode()->SetActive(false);
    abilityLabel->SetText("");
    for (const PetCommonInfoAttr& row : attrLabelList) {
        row.numerLabel->SetText("");
        row.progressBar->SetValue(0);
    }
    // ShowRadar overwrites this reference, so the running preview has to be closed first, while it
    // can still be reached from here.
    ModelPreviewMgr::Instance().Close(abilityPlanePreview);
    abilityPlanePreview = nullptr;
}

// Gives the value at which a stat's bar is full. Stats not named here use 255. A speed of 80
// against 160 fills half the bar.
std::uint32_t PetInfoContainer::getAttrMaxValue(ePetValueType stat) {
    using enum ePetValueType;
    switch (stat) {
        case ePVT_Attack:
            return 190;
        case ePVT_Defense:
        case ePVT_SpeficDefense:
            return 230;
        case ePVT_SpeficAttack:
            return 194;
        case ePVT_Speed:
            return 160;
        default:
            return kDefaultAttrMaxValue;
    }
}

std::string PetInfoContainer::getEggGroupName(ePetEggGroupType group) {
    const int number = static_cast<int>(group);
    // The number is checked before it becomes part of a message id, so 0 or 16 yields an empty
    // name without a lookup.
    if (number < kFirstEggGroup || number > kLastEggGroup) {
        return {};
    }
    return MsgCfgTool::GetMessage(Format("PetEggGroup_{0}", number));
}

// The index counts from 0 but the node names from 1, so index 0 shows Ability1Button and
// Info1Button. An index past the list, or an ability with no table row, leaves the label and both
// nodes untouched. The index must not be negative, as only the upper end is checked.
void PetInfoContainer::SetAbilityText(const Handle<Label>& label, const List<ePetAbilityType>& abilities,
                                      int index) {
    if (index >= abilities.Count()) {
        return;
    }
    const Ref<PetAbilityConfig> row = AbilityRow(abilities[index]);
    if (!row) {
        return;
    }
    label->SetText(row->Name);
    const int shown = index + 1;
    BindNode(Format("AbilityContainer/Ability{0}Button", shown))->SetActive(true);
    BindNode(Format("AbilityContainer/Info{0}Button", shown))->SetActive(true);
}

// A species without types shows none, and the chart button follows where the first icon would be.
void PetInfoContainer::ShowTypes(const List<ePetAttributeType>& types) {
    // An empty list must not reach types[0]; both icons then stay hidden, as Clear left them.
    if (!types.empty()) {
        const bool twoTypes = types.Count() == kTwoTypes;
        const int first = static_cast<int>(types[0]);
        PetTool::SetAttrSprite(petAttr1Sprite, first);
        PetTool::SetAttrLabel(petAttr1Label, first);
        petAttr1Sprite->GetNode()->SetActive(true);
        if (twoTypes) {
            const int second = static_cast<int>(types[1]);
            PetTool::SetAttrSprite(petAttr2Sprite, second);
            PetTool::SetAttrLabel(petAttr2Label, second);
            petAttr2Sprite->GetNode()->SetActive(true);
        }
    }
    PlaceAttrButton(types.Count() >= kTwoTypes);
}

// The button keeps its width and sits just right of the last type icon.
void PetInfoContainer::PlaceAttrButton(bool twoIcons) {
    const Handle<Sprite> lastIcon = twoIcons ? petAttr2Sprite : petAttr1Sprite;
    const Vec3 iconAt = lastIcon->GetNode()->LocalPosition();
    // The rectangle is relative to the icon's own position, so the two are added to get its right
    // edge. With an icon at x 100, max.x 30 and a button 40 wide, the button goes to 100 + 30 + 10
    // + 20 = 160.
    const float rightEdge = iconAt.x + lastIcon->LocalRect().max.x;
    const float half = static_cast<float>(defaultAttrButtonSpriteWidget) / 2;
    attrButton->SetLocalPosition({rightEdge + kAttrButtonGap + half, iconAt.y, 0});
}

void PetInfoContainer::ShowStats(const PetConfig& species, ePetType form) {
    std::uint32_t total = 0;
    for (const ePetValueType stat : kPetValueTypes) {
        const std::uint32_t value = species.GetPetValue(stat, form);
        const PetCommonInfoAttr& row = attrLabelList[StatIndex(stat)];
        row.numerLabel->SetText(std::to_string(value));
        // Both sides are cast to float, since an integer division would give 0 for any value under
        // the maximum.
        row.progressBar->SetValue(static_cast<float>(value) / static_cast<float>(getAttrMaxValue(stat)));
        total += value;
    }
    totalAttrLabel->SetText(std::to_string(total));
}

void PetInfoContainer::ShowRadar(const PetConfig& species, ePetType form) {
    abilityPlanePreview = ShowStatRadar(abilityPlaneTexture, species, form);
}

void PetInfoContainer::ShowEggGroups(const List<ePetEggGroupType>& groups) {
    std::string text;
    for (const ePetEggGroupType group : groups) {
        // The dot follows the last name too, so groups A and B read as "A.B." in the label.
        text += getEggGroupName(group) + ".";
    }
    eggGroupLabel->SetText(text);
}

void PetInfoContainer::onClickAbilityInfo() const {
    // The window and its method are named by strings, so the compiler does not catch a rename of
    // either.
    if (containerData) {
        ILObjectModel::GetSingleInstance("PetAbilityDetailUI")
            .Invoke("Show", static_cast<std::uint32_t>(containerData->petCfg->ID));
    }
}

void PetInfoContainer::onClickHiddenAbilityInfo() {
    constexpr int kNoHiddenAbility = -1;
    // The value -1 marks a species without a hidden ability and is tested before the cast to the
    // enum.
    if (!containerData || containerData->petCfg->HiddenAbility == kNoHiddenAbility) {
        return;
    }
    const auto hidden = static_cast<ePetAbilityType>(containerData->petCfg->HiddenAbility);
    // The hidden ability's name is written only on this click. The pop-up is filled before it is
    // shown, and an id without a table row opens nothing.
    if (const Ref<PetAbilityConfig> row = AbilityRow(hidden)) {
        hiddenAbilityLabel->SetText(row->Name);
        abilityMoreInfoContainer->ShowPetAbility(hidden);
        abilityMoreInfoContainer->SetVisible(true);
    }
}

void PetInfoContainer::onClickAttrButton() const {
    if (containerData) {
        // This window is given the species row itself, not the id that the ability window gets.
        ILObjectModel::GetSingleInstance("AttributeRestraintUI").Invoke("ShowByCfg", containerData->petCfg);
    }
}

}  // namespace wm
