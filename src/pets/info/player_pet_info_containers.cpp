/*
 * Shows another player's pet on two pages, one for its basic values and skills and one for its
 * training, intimacy and runes. Both hold a summary bound to their own root node, so the top lines
 * are filled by the same code. A refresh clears the page, stores the pet, and stops there if the
 * pet is null or its species has no row. The filling steps rely on that clearing: they skip what
 * the record lacks and leave those places as Clear set them.
 */
#include "pets/info/player_pet_info_containers.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/skill_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "pets/widgets/pet_stat_colours.h"
#include "protocol/pets/pet_info.pb.h"
#include "runes/widgets/rune_widget.h"

namespace wm {
namespace {

constexpr Color kPlain = Color::FromBytes(0, 0, 0);
constexpr int kTwoTypes = 2;
constexpr int kRuneSlots = 6;

// The result is null for an id without a row, and both pages check it before they read the
// species.
Ref<PetConfig> SpeciesOf(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false);
}

}  // namespace

PlayerPetSummary::PlayerPetSummary(Handle<Node> node) : UIView(std::move(node)) {
    fightPowerLabel = Bind<Label>("FightLabel/Num");
    starSprite = Bind<Sprite>("StarContainer/StarSprite");
    attrWidget1 = MakeRef<PetAttrWidget>(BindNode("AttrContainer/AttrSprite1"));
    attrWidget2 = MakeRef<PetAttrWidget>(BindNode("AttrContainer/AttrSprite2"));
    levelLabel = Bind<Label>("LvLabel/NumberLabel");
}

void PlayerPetSummary::Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) {
    PetTool::SetPetStarSprite(starSprite, pet->star);
    // The second icon needs exactly two types. A species with one type fills the first icon and
    // hides the second, which may still be showing from the previous pet.
    const bool hasTwoTypes = species.Type.Count() == kTwoTypes;
    if (!species.Type.empty()) {
        attrWidget1->Refresh(species.Type.front());
    }
    attrWidget2->SetVisible(hasTwoTypes);
    if (hasTwoTypes) {
        attrWidget2->Refresh(species.Type[1]);
    }
    levelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PlayerChangeLvUI_LevelFormat", pet->level));
    fightPowerLabel->SetText(std::to_string(PetMath::GetPetFightPower(pet)));
}

// The node is copied into the base, not moved, because the summary is built from the same node
// right after.
PlayerPetInfoContainer::PlayerPetInfoContainer(Handle<Node> node) : UIView(node), summary(node) {
    const std::string info = "InformationContainer/InformationContainer/";
    characteristicLabel = Bind<Label>(info + "FeaturesContainer/Label");
    zhongzuValue = Bind<Label>(info + "RacialContainer/Label");
    carryItemLabel = Bind<Label>(info + "CarryContainer/Label");
    characterLabel = Bind<Label>(info + "PersonalityContainer/Label");
    // Rows are added in the order of kPetValueTypes and later read back through StatIndex, so the
    // two must agree. The node names use the enum's own number instead.
    for (const ePetValueType stat : kPetValueTypes) {
        const std::string row =
            Format("InformationContainer/AttrContainer/AttrLabel{0}", static_cast<int>(stat));
        attrLabelDict.push_back(
            {Bind<Label>(row), Bind<Label>(row + "/ValueLabel"), Bind<Label>(row + "/AddLabel")});
    }
    for (int line = 1; line <= kSkillCount; ++line) {
        const std::string path = Format("InformationContainer/SkillContainer/SkillNameLabel{0}", line);
        skillLabels.push_back(Bind<Label>(path));
        // The type icon is a child of the name label, so hiding the label's node hides both.
        skillSprites.push_back(Bind<Sprite>(path + "/AttrSprite"));
    }
}

void PlayerPetInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // Has to come before the pet is stored, because Clear also drops the stored pet.
    Clear();
    msgPetInfo = pet;
    const Ref<PetConfig> species = pet ? SpeciesOf(*pet) : nullptr;
    if (!species) {
        return;
    }
    summary.Refresh(pet, *species);
    characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
    const Ref<PetAbilityConfig> ability =
        PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType), false);
    // The empty text replaces the previous pet's ability when this one has no row.
    characteristicLabel->SetText(ability ? ability->Name : std::string());
    zhongzuValue->SetText(std::to_string(species->GetSumValue(PetTool::GetPetTypeByMsgPetInfo(pet))));
    carryItemLabel->SetText(PetTool::GetCarryItemString(pet));
    // Looked up once, since all the stats are coloured by the same nature.
    const Ref<CharacteristicsConfig> nature =
        CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType, false);
    for (const ePetValueType stat : kPetValueTypes) {
        const PetBaseInfoAttr& row = attrLabelDict[StatIndex(stat)];
        SetNatureColours(row, stat, nature.Get());
        // The main number leaves out what the runes add, and the bonus stands beside it. A stat of
        // 120 with 15 from runes reads "120" and "+15"; a bonus of 0 shows no text instead of
        // "+0".
        row.numerLabel->SetText(std::to_string(PetMath::GetPetAttrValueNoRuneAdd(stat, pet)));
        const std::uint32_t runeAdd = PetMath::GetPetAttrRuneAddValue(stat, pet);
        row.runeAddLabel->SetText(runeAdd == 0 ? std::string() : Format("+{0}", runeAdd));
    }
    ShowSkills(*pet);
}

// Fills lines by position in the record's list, not by the skill's slot number, and ends at the
// fourth line or at the end of a shorter list.
void PlayerPetInfoContainer::ShowSkills(const MSG::MsgPetInfo& pet) {
    for (int line = 0; line < kSkillCount && pet.skillInfo.HasIndex(line); ++line) {
        const Ref<SkillConfig> skill =
            SkillConfigMgr::Instance().GetConfig(static_cast<int>(pet.skillInfo[line]->skillId), false);
        if (!skill) {
            continue;
        }
        skillLabels[line]->SetText(skill->Name);
        PetTool::SetAttrSprite(skillSprites[line], static_cast<int>(skill->Type));
        // Clear has switched the line off, so it must be switched on again once its text and icon
        // are set.
        skillLabels[line]->GetNode()->SetActive(true);
    }
}

void PlayerPetInfoContainer::Clear() {
    msgPetInfo = nullptr;
    for (const PetBaseInfoAttr& row : attrLabelDict) {
        row.numerLabel->SetText({});
        row.runeAddLabel->SetText({});
    }
    // Skill lines are hidden rather than emptied, which takes their type icons away too.
    for (const Handle<Label>& label : skillLabels) {
        label->GetNode()->SetActive(false);
    }
}

PlayerPetDetailInfoContainer::PlayerPetDetailInfoContainer(Handle<Node> node) : UIView(node), summary(node) {
    const std::string info = "CultivateContainer/InformationContainer/";
    for (const ePetValueType stat : kPetValueTypes) {
        const int number = static_cast<int>(stat);
        // The training buttons get a callback that does nothing, because this page only displays
        // another player's pet.
        attrWidgets.push_back(MakeRef<PetTrainAttrWidget>(
            BindNode(Format("{0}TrainingContainer/Button{1}", info, number)), stat, [](ePetValueType) {}));
        const std::string row = Format("{0}FriendshipContainer/AttrLabel{1}", info, number);
        attrLabelDict.push_back(
            {Bind<Label>(row), Bind<Label>(row + "/ValueLabel"), Bind<Label>(row + "/AddLabel")});
    }
    for (int slot = 1; slot <= kRuneSlots; ++slot) {
        runeWidgetDict.push_back(MakeRef<RuneWidget>(
            BindNode(Format("{0}RunesContainer/RuneButton{1}", info, slot)), nullptr, false));
        // Puts the button in its empty state from the start, before any pet has been shown.
        runeWidgetDict.back()->Clear();
    }
}

void PlayerPetDetailInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    Clear();
    // Set after Clear, which would reset it.
    msgPetInfo = pet;
    const Ref<PetConfig> species = pet ? SpeciesOf(*pet) : nullptr;
    if (!species) {
        return;
    }
    summary.Refresh(pet, *species);
    for (const Ref<PetTrainAttrWidget>& widget : attrWidgets) {
        widget->Refresh(pet);
    }
    // Fetched once for the pet's intimacy level, as the same maximum applies to each stat.
    const Ref<PetIntimacyConfig> intimacy = PetIntimacyConfigMgrTool::GetByIntimacyLv(pet->intimacyLv);
    for (const ePetValueType stat : kPetValueTypes) {
        const int index = StatIndex(stat);
        // A record with fewer values than stats leaves the remaining numbers empty.
        if (!pet->intimacyAttrValue.HasIndex(index)) {
            continue;
        }
        const std::uint32_t value = pet->intimacyAttrValue[index];
        // Only a value equal to the level's maximum is marked: with a maximum of 50, a value of 50
        // reads "50(MAX)" and 49 reads "49". If the level has no row, the plain number is shown.
        const bool isMax = intimacy && value == intimacy->MaxValue;
        attrLabelDict[index].numerLabel->SetText(isMax ? Format("{0}(MAX)", value) : std::to_string(value));
    }
    // Each rune shows its own slot in its picture, so they fill the buttons in list order.
    for (int index = 0; index < runeWidgetDict.Count() && pet->runeData.HasIndex(index); ++index) {
        runeWidgetDict[index]->Refresh(pet->runeData[index]);
    }
}

void PlayerPetDetailInfoContainer::Clear() {
    msgPetInfo = nullptr;
    for (const PetBaseInfoAttr& row : attrLabelDict) {
        row.numerLabel->SetText({});
        // This page does not colour stats by nature, so title and number are both set to plain
        // black here.
        row.numerLabel->SetColor(kPlain);
        row.titleLabel->SetColor(kPlain);
        row.runeAddLabel->SetText({});
    }
    for (const Ref<RuneWidget>& rune : runeWidgetDict) {
        rune->Clear();
    }
}

}  // namespace wm
