#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class HatchSelectPetComputerContainer;
class HatchSelectPetDetailContainer;
class HatchSelectPetMainInfoContainer;
class HatchSelectPetTeamWidget;

/// Choosing a pet of the team or the storage to leave at the hatch NPC as a parent. Eggs are not offered.
class HatchSelectPetUI : public TBaseUI<HatchSelectPetUI> {
public:
    static constexpr int kTeamSlots = 6;

    void SelectPet(ePetContainerType container, std::uint32_t index, const Ref<MSG::MsgPetInfo>& pet);
    const Ref<HatchSelectPetDetailContainer>& GetPetDetaiContainer() const {
        return selectPetDetailContainer;
    }

    const Ref<MSG::MsgPetInfo>& GetSelectedPet() const { return msgPetInfo; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Refresh();
    void Clear();
    void Give();

    Ref<HatchSelectPetComputerContainer> petComputerContainer;
    List<Ref<HatchSelectPetTeamWidget>> petTeamIconWidgetList;
    Ref<HatchSelectPetMainInfoContainer> selectPetMainInfoContainer;
    Ref<HatchSelectPetDetailContainer> selectPetDetailContainer;
    ePetContainerType petContainerType = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t petIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
