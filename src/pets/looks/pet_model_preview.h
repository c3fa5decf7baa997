#pragma once

#include "world/preview/model_base_preview.h"

namespace wm {

/// A pet standing still. The request gives species, sex and whether it is shiny.
class PetModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;

    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;

    /// As the pets of the world are tinted: white gives the model its own colours back.
    void SetColor(Color color) override;

    /// At the pet's feet.
    Handle<Node> AddEffect(const Ref<Prefab>& effect) override;

private:
    void AddShinyEffect();

    std::uint32_t lastShinyPetCfgId = 0;
};

}  // namespace wm
