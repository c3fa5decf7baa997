/*
 * Fills a panel with a model preview, star, rank and name, either from a species row or from one
 * pet, which adds level and fight power. Both refresh methods empty the panel, store their source
 * and tint, and let RefreshModel build the preview from the stored fields. The open hook builds it
 * again from them, so the panel can be filled while hidden.
 */
#include "pets/species/pet_container.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr float kModelScale = 1.2F;
constexpr Color kInColour = Color::FromBytes(255, 255, 255);
constexpr Color kSilhouette = Color::FromBytes(0, 0, 0);

}  // namespace

PetContainer::PetContainer(Handle<Node> node) : UIView(std::move(node)) {
    // Layouts nest these nodes at different depths. Only the first path is tested, so a layout
    // without it must have the second wherever the result is used without a null check, as the
    // star and name are.
    const auto either = [this](std::string_view first, std::string_view second) {
        return parentGO->Find(first) ? first : second;
    };
    starSprite = Bind<Sprite>(either("TopContainer/StarContainer/StarSprite", "StarContainer/StarSprite"));
    rankSprite = parentGO->Get<Sprite>(either("TopContainer/StarContainer/RankSprite", "RankSprite"));
    petNameLabel = Bind<Label>(either("TopContainer/NameLabel", "NameLabel"));
    lvLabel = parentGO->Get<Label>("TopContainer/LvLabel/NumberLabel");
    fightPowerLabel = parentGO->Get<Label>("TopContainer/FightLabel/Num");
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
    // Starting inactive makes the first SetVisible(true) count as a change, so the open hook runs.
    parentGO->SetActive(false);
}

void PetContainer::SetVisible(bool visible) {
    if (visible == parentGO->ActiveSelf()) {
        return;
    }
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

void PetContainer::RefreshBaseContainer(const Ref<PetInfoContainerData>& data, bool isColourWhite) {
    Clear();
    petColorWhite = isColourWhite;
    petContainerData = data;
    if (!data || !data->petCfg) {
        return;
    }
    PetTool::SetPetStarSprite(starSprite, data->petCfg->PetStar);
    RefreshModel();
    if (rankSprite) {
        PetTool::SetPetRankSprite(rankSprite, data->petCfg, true);
    }
    petNameLabel->SetText(data->petCfg->Name);
}

void PetContainer::RefreshContainer(const Ref<MSG::MsgPetInfo>& pet, bool isColourWhite) {
    Clear();
    petColorWhite = isColourWhite;
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        return;
    }
    petContainerData = MakeRef<PetInfoContainerData>(species, PetTool::GetPetTypeByMsgPetInfo(pet));
    petInfo = pet;
    // The star is the pet's own, which may differ from the PetStar of its species.
    PetTool::SetPetStarSprite(starSprite, pet->star);
    RefreshModel();
    if (rankSprite) {
        PetTool::SetPetRankSprite(rankSprite, species, true);
    }
    petNameLabel->SetText(PetTool::GetPetName(pet, true));
    if (lvLabel) {
        lvLabel->SetText(std::to_string(pet->level));
    }
    if (fightPowerLabel) {
        fightPowerLabel->SetText(std::to_string(PetMath::GetPetFightPower(pet)));
    }
}

// Both sources must go: RefreshModel prefers petInfo, so a pet left from an earlier call would be
// drawn in place of a newly given species.
void PetContainer::Clear() {
    petContainerData = nullptr;
    petInfo = nullptr;
    starSprite->SetSpriteName("");
    if (rankSprite) {
        rankSprite->SetSpriteName("");
    }
    previewWidget->Clear();
    for (const Handle<Label>& label : {petNameLabel, lvLabel, fightPowerLabel}) {
        if (label) {
            label->SetText("");
        }
    }
}

void PetContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
    RefreshModel();
}

void PetContainer::OnPreClose() {
    previewWidget->OnPreClose();
}

// A pet supplies its own sex and shiny flag. A species passes 1 in place of the sex, and its form
// decides the flag: ePT_Shiny gives 1, another form 0. With neither source the preview is left as
// it is.
void PetContainer::RefreshModel() {
    Ref<CreateModelPreviewInfo> info;
    if (petInfo) {
        info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, petInfo->petCfgId, petInfo->sex,
                                               petInfo->isShiny, 0);
    } else if (petContainerData) {
        info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet,
                                               static_cast<std::uint32_t>(petContainerData->petCfg->ID), 1,
                                               petContainerData->petType == ePetType::ePT_Shiny ? 1 : 0, 0);
    }
    if (!info) {
        return;
    }
    info->maxSize = modelTextureSize;
    // The tint is captured by value, so a callback that runs later keeps the colour of this
    // request even if the flag has changed since.
    previewWidget->Refresh(info, kModelScale,
                           [tint = petColorWhite ? kInColour : kSilhouette](ModelBasePreview& preview) {
                               preview.SetColor(tint);
                           });
}

}  // namespace wm
