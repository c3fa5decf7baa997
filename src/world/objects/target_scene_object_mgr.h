#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "world/objects/scene_object.h"

namespace wm {

/// Turns a touch on the world into a selected player, NPC or scene pet. The collider must be on the model's
/// own node.
class TargetSceneObjectMgr : public Singleton<TargetSceneObjectMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    const Ref<SceneObject>& GetTargetObject() const { return targetObject; }
    void ClearTargetObject() { targetObject = nullptr; }

    /// For other features to raise: a touch that selects nothing raises no event here.
    Event<> OnClickedEmptyAction;

    /// With the point that was touched.
    Event<Ref<SceneObject>, Vec3> OnSelectedTargetAction;

private:
    void OnTouchSceneObjectAction(Vec3 hitPoint, Handle<Node> hitNode);

    Ref<SceneObject> targetObject;
};

}  // namespace wm
