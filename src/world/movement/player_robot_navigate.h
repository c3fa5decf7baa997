#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wm {

/// A developer's recorder of the own player's route, as "x,y,z;x,y,z". When the recording is switched off,
/// the route goes to the log and the clipboard.
class PlayerRobotNavigate : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    bool isNavigateEnable = false;

    /// Set it to record where the player stands.
    bool addPoint = false;

private:
    void RecordPoint();
    void FinishRoute();

    bool lastStateIsEnable = false;
    std::string sBuilder;
};

}  // namespace wm
