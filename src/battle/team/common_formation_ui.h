#pragma once

#include "battle/team/common_formation_info.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CommonAllPetContainer;
class CommonFormationRightContainer;

/// Where the player puts pets into the team of a game mode.
class CommonFormationUI : public TBaseUI<CommonFormationUI> {
public:
    void ShowUI(Ref<CommonFormationInfo> info);
    const Ref<CommonFormationInfo>& GetFormationInfo() const { return formationInfo; }

    /// An opener with a team of its own calls this when that changes.
    void Refresh(bool reposition);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<CommonFormationInfo> formationInfo;
    Ref<CommonAllPetContainer> leftContainer;
    Ref<CommonFormationRightContainer> rightContainer;
};

}  // namespace wm
