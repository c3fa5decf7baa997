#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class ModelPreviewWidget;
class Sprite;
struct PetConfig;

/// A species in one of its forms, as the species window and its tabs take it.
struct PetInfoContainerData {
    PetInfoContainerData(Ref<PetConfig> petCfg, ePetType petType)
        : petCfg(std::move(petCfg)), petType(petType) {}

    const Ref<PetConfig> petCfg;
    const ePetType petType;
};

/// A turnable model with star, rank, name and, for a pet, level and fight power. Windows that show a species
/// or one pet reuse it.
class PetContainer : public UIView {
public:
    static constexpr std::uint32_t kDefaultTextureSize = 512;

    explicit PetContainer(Handle<Node> node);

    /// Runs the open or close hook only when the visibility changes.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetModelTextureSize(std::uint32_t size) { modelTextureSize = size; }

    /// A species never caught shows as a black silhouette when `petColorWhite` is false.
    void RefreshBaseContainer(const Ref<PetInfoContainerData>& data, bool petColorWhite);
    void RefreshContainer(const Ref<MSG::MsgPetInfo>& pet, bool petColorWhite);
    void Clear();
    void OnPreOpen();
    void OnPreClose();

private:
    void RefreshModel();

    Handle<Sprite> starSprite;
    Handle<Sprite> rankSprite;
    Ref<ModelPreviewWidget> previewWidget;
    Handle<Label> petNameLabel;
    Handle<Label> lvLabel;
    Handle<Label> fightPowerLabel;
    Ref<PetInfoContainerData> petContainerData;
    Ref<MSG::MsgPetInfo> petInfo;
    bool petColorWhite = true;
    std::uint32_t modelTextureSize = kDefaultTextureSize;
};

}  // namespace wm
