/*
 * Fills the upper and middle parts of the storage info box from the pet record at a given
 * position. Each part looks the record up through `PetMgr` and keeps it, so that later clicks,
 * lock events and reopening can work without a new lookup. The upper part also needs the species,
 * ability and nature rows before it draws anything. Stats come from `PetMath`, so a value shown
 * here is computed and not read from the record.
 */
#include "pets/storage/common_pet_info_parts.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "pets/widgets/pet_attr_more_info_container.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/chat/chat_tool.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr std::uint32_t kModelTextureSize = 350;
constexpr float kModelScale = 1.2F;
constexpr int kTwoTypes = 2;

// A `whole` of 0, as for a species without stats, gives an empty bar instead of a division by
// zero. The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
float Fraction(std::uint32_t part, std::uint32_t whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

CommonPetInfoTopContainer::CommonPetInfoTopContainer(Handle<Node> node) : UIPart(std::move(node)) {
    // The position is read at the click, so the button acts on the one last passed to `Refresh`.
    OnClick("LockButton", [this] { PetMgr::Instance().LockPet(ePCT, unIndex); });
    lockSprite = BindNode("LockButton/LockSprite");
    unLockSprite = BindNode("LockButton/UnLockSprite");
    petSexSprite = Bind<Sprite>("SexSprite");
    petNameLabel = Bind<Label>("NameLabel");
    starSprite = Bind<Sprite>("StarContainer/StarSprite");
    rankSprite = Bind<Sprite>("RankSprite");
    petLevelLabel = Bind<Label>("LvLabel/NumberLabel");
    hpLabel = Bind<Label>("HpProgressBar/ValueLabel");
    hpProgressBar = Bind<ProgressBar>("HpProgressBar");
    expLabel = Bind<Label>("ExpProgressBar/ValueLabel");
    expProgressBar = Bind<ProgressBar>("ExpProgressBar");
    speciesLabel = Bind<Label>("SpeciesLabel");
    petAttr1Sprite = Bind<Sprite>("PetAttrLabel/AttrSprite1");
    petAttr1Label = Bind<Label>("PetAttrLabel/AttrSprite1/NameLabel");
    petAttr2Sprite = Bind<Sprite>("PetAttrLabel/AttrSprite2");
    petAttr2Label = Bind<Label>("PetAttrLabel/AttrSprite2/NameLabel");
    petCharacterLabel = Bind<Label>("PetCharacterLabel");
    petFeaturesLabel = Bind<Label>("PetFeaturesLabel");
    petHoldLabel = Bind<Label>("PetHoldLabel");
    // The share button may be absent from a layout, and the part works without it.
    if (const Handle<Button> share = parentGO->Get<Button>("ShareButton")) {
        SetClickHandler(*share, this, [this] {
            if (msgPetInfo) {
                ChatTool::SharePetInfo(msgPetInfo);
                HintsUI::Instance().ShowByMsgId("CommonPetInfoTopContainer_0");
            }
        });
    }
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
    // Stays hidden until `CommonPetInfoContainer::Refresh` has found a pet and decides whether
    // this part suits it.
    parentGO->SetActive(false);
}

void CommonPetInfoTopContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
    // Requests the model of the kept pet again, and does nothing when there is none yet.
    RefreshModel();
    // The hooks may run twice in a row; one subscription is enough.
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
    PetMgr::Instance().OnPetLockStateAction.Add(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
}

void CommonPetInfoTopContainer::OnPreClose() {
    previewWidget->OnPreClose();
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
}

// A position without a record, or whose rows are missing, leaves what the part showed.
void CommonPetInfoTopContainer::Refresh(ePetContainerType container, std::uint32_t slot) {
    // The position is stored before the lookup, so it changes even when no record is found there,
    // while `msgPetInfo` keeps the former pet.
    ePCT = container;
    unIndex = slot;
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfo(container, slot);
    if (!pet) {
        return;
    }
    msgPetInfo = pet;
    // `ShowPet` and `ShowTypes` use these three rows without a check of their own, so each must
    // exist before they run.
    const bool isKnown =
        PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) &&
        PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType)) &&
        CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType);
    if (!isKnown) {
        return;
    }
    // The lock applies to eggs too, so it is set before they are left out.
    ShowLock();
    if (!pet->isEgg) {
        ShowPet(pet);
    }
}

// Needs a pet that is not an egg and has passed the row checks in `Refresh`. The model comes from
// `msgPetInfo`, not from the argument, so that field must already hold the same pet.
void CommonPetInfoTopContainer::ShowPet(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    CommonUITool::SetPetSexSprite(petSexSprite, static_cast<ePetSexType>(pet->sex));
    petNameLabel->SetText(species->Name);
    PetTool::SetPetRankSprite(rankSprite, species, true);
    PetTool::SetPetStarSprite(starSprite, pet->star);
    petLevelLabel->SetText(std::to_string(pet->level));
    // The record holds only the current hit points; the full value is computed from the pet's
    // growth. With 30 of 120 the bar stands at 0.25 and the label reads "30/120".
    const std::uint32_t fullHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    hpProgressBar->SetValue(Fraction(pet->hp, fullHp));
    hpLabel->SetText(Format("{0}/{1}", pet->hp, fullHp));
    CommonUITool::SetPetExpBar(expProgressBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expLabel, pet->level, pet->exp, pet->petCfgId);
    // The species sum depends on the form, so the pet's type picks which one is added up.
    speciesLabel->SetText(std::to_string(species->GetSumValue(PetTool::GetPetTypeByMsgPetInfo(pet))));
    ShowTypes(pet);
    petCharacterLabel->SetText(CharacteristicsConfigMgr::Instance().GetConfig(pet->charactersticType)->Name);
    petFeaturesLabel->SetText(
        PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilityType))->Name);
    // An item id of 0 means that nothing is held. An id without a row also ends as null, and both
    // cases show the same placeholder text.
    const Ref<ItemConfig> held =
        pet->carryItemId == 0 ? nullptr : ItemConfigMgr::Instance().GetConfig(pet->carryItemId);
    petHoldLabel->SetText(held ? held->Name : MsgCfgTool::GetMessage("NpcFightUI_NoRecommendAttr"));
    RefreshModel();
}

// A species of two types shows the second in the first place.
void CommonPetInfoTopContainer::ShowTypes(const Ref<MSG::MsgPetInfo>& pet) {
    const List<ePetAttributeType>& types =
        PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))->Type;
    // Hidden first, and shown again only for exactly two types, so a second type from the former
    // pet does not linger.
    petAttr2Sprite->GetNode()->SetActive(false);
    petAttr1Sprite->GetNode()->SetActive(!types.empty());
    if (types.empty()) {
        return;
    }
    const bool isTwoTypes = types.Count() == kTwoTypes;
    // With types [A, B] the first place shows B and the second A. With any other count above zero
    // only `types[0]` is shown.
    const int first = static_cast<int>(isTwoTypes ? types[1] : types[0]);
    PetTool::SetAttrSprite(petAttr1Sprite, first);
    petAttr1Label->SetText(MsgCfgTool::GetAttributeTypeName(first));
    if (isTwoTypes) {
        const int second = static_cast<int>(types[0]);
        PetTool::SetAttrSprite(petAttr2Sprite, second);
        petAttr2Label->SetText(MsgCfgTool::GetAttributeTypeName(second));
        petAttr2Sprite->GetNode()->SetActive(true);
    }
}

// Runs both on opening and after a pet is shown. An egg or a missing record leaves the preview as
// it was.
void CommonPetInfoTopContainer::RefreshModel() {
    if (!msgPetInfo || msgPetInfo->isEgg) {
        return;
    }
    auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, msgPetInfo->petCfgId,
                                                msgPetInfo->sex, msgPetInfo->isShiny, 0);
    info->maxSize = kModelTextureSize;
    previewWidget->Refresh(info, kModelScale);
}

// Reads `msgPetInfo` unchecked, so callers set it and make sure that it is not null.
void CommonPetInfoTopContainer::ShowLock() {
    lockSprite->SetActive(msgPetInfo->isLock);
    unLockSprite->SetActive(!msgPetInfo->isLock);
}

// Only the slot is compared; the record is read at the event's own container.
void CommonPetInfoTopContainer::OnPetLockStateAction(ePetContainerType container, std::uint32_t slot) {
    if (slot != unIndex) {
        return;
    }
    // Fetched again so that the sprites follow the new lock state. If the record has gone, the
    // field becomes null and sharing does nothing.
    msgPetInfo = PetMgr::Instance().GetPetInfo(container, slot);
    if (msgPetInfo) {
        ShowLock();
    }
}

CommonPetInfoMiddleContainer::CommonPetInfoMiddleContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (const ePetValueType stat : kPetValueTypes) {
        // The stat's number picks the node, while the label's place in the list follows the loop.
        // `Refresh` finds it by `StatIndex`, so that index must match the order of
        // `kPetValueTypes`.
        attrLabels.push_back(
            Bind<Label>(Format("AttrContainer/AttrLabel{0}/ValueLabel", static_cast<int>(stat))));
    }
    OnClick("AttrContainer/TitleContainer/InfoButton", [this] { ShowAttrInfo(); });
    for (int line = 1; line <= kSkillLines; ++line) {
        const Handle<Label> label = Bind<Label>(Format("SkillContainer/SkillNameLabel{0}", line));
        // Nodes are numbered from 1 but the list from 0, so `SkillNameLabel1` is `skillLines[0]`.
        // The icon is looked up below its label, and only if the label exists.
        skillLines.push_back({label, label ? label->GetNode()->Get<Sprite>("AttrSprite") : nullptr});
    }
    petAttrMoreInfoContainer =
        MakeRef<PetAttrMoreInfoContainer>(BindNode("AttrContainer/AttrMoreInfoContainer"));
    petAttrMoreInfoContainer->SetVisible(false);
}

// The details panel starts closed each time. The header uses this same method for closing.
void CommonPetInfoMiddleContainer::OnPreOpen() {
    petAttrMoreInfoContainer->SetVisible(false);
}

void CommonPetInfoMiddleContainer::Refresh(ePetContainerType container, std::uint32_t slot) {
    msgPetInfo = PetMgr::Instance().GetPetInfo(container, slot);
    if (!msgPetInfo) {
        return;
    }
    // The panel gets the new pet even while hidden, so `ShowAttrInfo` only has to make it visible.
    petAttrMoreInfoContainer->ShowPetMoreInfo(msgPetInfo);
    for (const ePetValueType stat : kPetValueTypes) {
        attrLabels[StatIndex(stat)]->SetText(std::to_string(PetMath::GetAttrValue(stat, msgPetInfo)));
    }
    ShowSkills();
}

void CommonPetInfoMiddleContainer::ShowSkills() {
    for (int line = 0; line < kSkillLines; ++line) {
        const SkillLine& shown = skillLines[line];
        const bool hasSkill = line < static_cast<int>(msgPetInfo->skillInfo.size());
        shown.label->GetNode()->SetActive(hasSkill);
        const Ref<SkillConfig> skill =
            hasSkill
                ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(msgPetInfo->skillInfo[line]->skillId))
                : nullptr;
        if (!skill) {
            continue;
        }
        shown.label->SetText(skill->Name);
        PetTool::SetAttrSprite(shown.sprite, static_cast<int>(skill->Type));
    }
}

void CommonPetInfoMiddleContainer::ShowAttrInfo() {
    // The details stay closed for an egg and before any pet is found.
    if (msgPetInfo && !msgPetInfo->isEgg) {
        petAttrMoreInfoContainer->SetVisible(true);
    }
}

}  // namespace wm
