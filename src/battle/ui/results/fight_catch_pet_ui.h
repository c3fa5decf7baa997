#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct FightFinished;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class ModelPreviewWidget;
struct PetConfig;

/// Presents the pet that was just caught, and leads on to the result or back to the world.
class FightCatchPetUI : public TBaseUI<FightCatchPetUI> {
public:
    /// Without a pet of a known species, only the way on is shown.
    void RefreshUI(Ref<MSG::MsgPetInfo> pet, Ref<MSG::FightFinished> finished);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ShowPet(const PetConfig& species);
    void ShowTypes(const PetConfig& species);
    void Next();
    void OpenDex();

    Ref<ModelPreviewWidget> modelPreview;
    Ref<MSG::MsgPetInfo> petInfo;
    Ref<MSG::FightFinished> fightFinished;
};

}  // namespace wm
