#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "world/player_role_type.h"

namespace wm {

class ActorAvatar;

/// Dresses the role model that it is on in a random outfit, for show.
class PlayerAvatar : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// Another outfit.
    void Refresh();

    const Ref<ActorAvatar>& Avatar() const { return actorAvatar; }

    ePlayerRoleType playerRoleType = ePlayerRoleType::ePST_RoleMale;

private:
    Ref<ActorAvatar> actorAvatar;
    bool refresh = false;
};

}  // namespace wm
