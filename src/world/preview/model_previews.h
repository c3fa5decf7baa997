/*
 * Declares the kinds of preview that ModelPreviewMgr chooses from by type. They share the base
 * class's constructor and differ in how CreateModelPreview fills the stage.
 */
#pragma once

#include "world/preview/model_base_preview.h"

namespace wm {

class ActorAvatar;
struct PetPreviewConfig;

class RideModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

class NpcModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

// Uses the same model lookup as NpcModelPreview, but lowers the model, by default by 2.5, to bring
// its upper part into view.
class NpcUpperModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

class PlayerModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;

private:
    // Stays null when the role has no model.
    Ref<ActorAvatar> actorAvatar;
};

class AvatarPartModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

class PlayerAndPetModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;

private:
    // May throw; CreateModelPreview catches Error, so that the player remains visible without the
    // pet.
    void AddPet(const PetPreviewConfig& placement);

    Ref<ActorAvatar> actorAvatar;
};

}  // namespace wm
