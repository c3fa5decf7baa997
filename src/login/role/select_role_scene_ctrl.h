#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "world/player_role_type.h"

namespace wm {

class Animator;
class Node;

/// The camera and the two models of the role creation's scene.
class SelectRoleSceneCtrl {
public:
    void Init();
    void Release();

    Handle<Animator> GetRoleAnimator(ePlayerRoleType role) const;

    /// Plays the camera's move "To", "Done", "Back" or "Cancel" for that role.
    void CameraTrigger(ePlayerRoleType role, std::string_view trigger) const;

private:
    Handle<Node> camera;
    OrderedMap<ePlayerRoleType, Handle<Node>> models;
};

}  // namespace wm
