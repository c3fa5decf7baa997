#pragma once

#include "world/players/player_base_object.h"

namespace MSG {
struct PlayerSelfInfoSync;
}

namespace wm {

/// The own player in the world.
class PlayerObject : public PlayerBaseObject {
public:
    explicit PlayerObject(const MSG::PlayerSelfInfoSync& info);

    /// The pet that the player has chosen, unless one of its species follows already.
    void CreateFollowPetImpl() override;

    /// Any species in its place; 0 for none.
    void CreateFollowPetByCfgId(std::uint32_t petCfgId);

    /// The own player has no robot walker.
    void CheckAndUpdateRobotNavigate() {}
    bool IsRobotNavigateEnable() const { return false; }

private:
    std::uint32_t lastFollowPetCfgId = 0;
};

}  // namespace wm
