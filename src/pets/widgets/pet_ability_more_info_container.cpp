/*
 * Fills a pop-up with an ability's name and description, and hides it on a tap or when the guide
 * passes a certain step. A pet record is reduced to its ability type, which is then looked up in
 * the ability table. Filling the labels does not make the panel visible, so the owner also calls
 * SetVisible.
 */
#include "pets/widgets/pet_ability_more_info_container.h"

#include "engine/gui/label.h"
#include "pets/tables/pet_ability_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kHidePanelGuideStep = 10;

}  // namespace

PetAbilityMoreInfoContainer::PetAbilityMoreInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    abilityNameLabel = Bind<Label>("PetAbilityContainer/AbilityNameLabel");
    abilityInfoLabel = Bind<Label>("PetAbilityContainer/AbilityLabel");
    OnClick("BlurButton", [this] { SetVisible(false); });
    // Passing the guide's step 10 hides the panel.
    GuideMgr::Instance().OnPassedGuideConfig.Add(this, [this](Ref<GuideConfig> step) {
        if (step->ID == kHidePanelGuideStep) {
            SetVisible(false);
        }
    });
}

void PetAbilityMoreInfoContainer::ShowPetAbility(const Ref<MSG::MsgPetInfo>& pet) {
    if (pet) {
        ShowPetAbility(static_cast<ePetAbilityType>(pet->abilityType));
    }
}

void PetAbilityMoreInfoContainer::ShowPetAbility(ePetAbilityType type) {
    // Both texts come from the same row, so name and description change together or not at all.
    if (const auto ability = PetAbilityConfigMgr::Instance().GetConfig(type)) {
        abilityNameLabel->SetText(ability->Name);
        abilityInfoLabel->SetText(ability->Describe);
    }
}

}  // namespace wm
