/*
 * Builds a motionless pet model for a preview, placed by its species' preview row, and lets
 * callers tint it or attach effects. Creation runs first; without a model, tinting does nothing
 * and adding an effect returns null.
 */
#include "pets/looks/pet_model_preview.h"

#include "assets/local_asset_mgr.h"
#include "config/effect_config.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "pets/looks/pet_color.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_preview_config.h"

namespace wm {
namespace {

constexpr int kShinyEffectId = 19200;

}  // namespace

void PetModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    const std::uint32_t petCfgId = info->param1;
    const bool isShiny = info->param3 != 0;
    const Ref<PetPreviewConfig> placement = PetPreviewConfigTool::SafeGet(petCfgId);
    // Set outside the try block, so the scale holds even when building the model fails.
    baseScale = placement->Scale;
    // The preview keeps whatever got built before a failure.
    try {
        modelGO = PetTool::CreatePetObjectSkin(petCfgId, static_cast<ePetSexType>(info->param2), isShiny);
        if (!modelGO) {
            return;
        }
        modelGO->SetActive(true);
        modelGO->SetParent(parentGO);
        // Stops the model from animating.
        modelGO->GetOrAdd<Animator>()->SetEnabled(false);
        modelGO->SetLocalPosition(placement->Position);
        modelGO->SetLocalEulerAngles(placement->Euler);
        // The effect is not repeated while the same shiny species is requested again, even with a
        // plain pet in between. The id is stored only after the effect call, so an exception there
        // leaves it to be tried next time.
        if (isShiny && lastShinyPetCfgId != petCfgId) {
            AddShinyEffect();
            lastShinyPetCfgId = petCfgId;
        }
    } catch (const std::exception& error) {
        Log::Debug("Pet preview {0} left as built: {1}", petCfgId, error.what());
    }
}

void PetModelPreview::SetColor(Color color) {
    if (modelGO) {
        modelGO->GetOrAdd<PetColor>()->SetColor(color);
    }
}

void PetModelPreview::AddShinyEffect() {
    // A missing row or effect is skipped and the model stays as it is.
    const Ref<EffectConfig> row = EffectConfigMgr::Instance().GetConfig(kShinyEffectId);
    const Ref<Prefab> effect =
        row ? LocalAssetMgr::Instance().LoadSkillEffect(row->EffectFolder, row->EffectName) : nullptr;
    if (effect) {
        effect->Instantiate(PetTool::GetPetEffectPosGO(modelGO, eSkillEffectPos::eSEP_Hit));
    }
}

Handle<Node> PetModelPreview::AddEffect(const Ref<Prefab>& effect) {
    return effect && modelGO
               ? effect->Instantiate(PetTool::GetPetEffectPosGO(modelGO, eSkillEffectPos::eSEP_Origin))
               : nullptr;
}

}  // namespace wm
