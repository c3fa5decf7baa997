#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace wm {

class CommonPetInfoDownContainer;
class CommonPetInfoMiddleContainer;
class CommonPetInfoTopContainer;

/// The box beside the storage that shows the pet at one position and moves or releases it. While hidden it
/// only remembers the position, and shows it when it opens.
class CommonPetInfoContainer : public UIView {
public:
    explicit CommonPetInfoContainer(Handle<Node> node);

    void SetVisable(bool visible);
    void Refresh(ePetContainerType container, std::uint32_t slot);
    void onTeamInfoUpdate();

private:
    Ref<CommonPetInfoTopContainer> topContainer;
    Ref<CommonPetInfoMiddleContainer> middleContainer;
    Ref<CommonPetInfoDownContainer> downContainer;
    Handle<Node> eggTipContainer;
    ePetContainerType lastPCT = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t lastIndex = 0;
};

}  // namespace wm
