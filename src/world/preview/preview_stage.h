#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

class ActorAvatar;
class Camera;
class Node;
class TextureWidget;
enum class ePlayerRoleType : int;

/// What every stage that shows a model in a window needs.
namespace PreviewStage {

inline constexpr Vec3 kFacingCamera{0, 180, 0};

/// Has the camera draw into a new texture of the widget's size, which the widget shows.
void Project(Camera& camera, TextureWidget& picture);

/// Puts a dressed role model under `parent`. Empty for a role type without a model.
Ref<ActorAvatar> AddRole(Handle<Node> parent, ePlayerRoleType roleType,
                         const Ref<MSG::MsgPlayerAvatarInfo>& outfit, Vec3 localPosition,
                         Vec3 angles = kFacingCamera);

}  // namespace PreviewStage
}  // namespace wm
