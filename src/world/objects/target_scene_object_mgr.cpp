/*
 * Finds the object that owns a touched node by comparing it with the scene node of each player,
 * NPC and scene pet, then stores it as the target and announces it.
 */
#include "world/objects/target_scene_object_mgr.h"

#include "world/input_mgr.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

Ref<SceneObject> FindSelectable(const Handle<Node>& model) {
    using enum eSceneNodeType;
    for (const eSceneNodeType type : {eGOT_Player, eGOT_Npc, eGOT_ScenePet}) {
        for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(type)) {
            // The node itself must match; a hit on a child node finds nothing.
            if (object->GetSceneNode() == model) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace

WM_GAME_MODULE(TargetSceneObjectMgr);

void TargetSceneObjectMgr::Init() {
    InputMgr::Instance().OnTouchSceneObjectAction.Add(this, &TargetSceneObjectMgr::OnTouchSceneObjectAction);
}

void TargetSceneObjectMgr::Release() {
    InputMgr::Instance().OnTouchSceneObjectAction.RemoveAll(this);
}

void TargetSceneObjectMgr::OnTouchSceneObjectAction(Vec3 hitPoint, Handle<Node> hitNode) {
    // Stored even when nothing was found, so a touch elsewhere clears the earlier target.
    targetObject = FindSelectable(hitNode);
    if (targetObject) {
        OnSelectedTargetAction(targetObject, hitPoint);
    }
}

}  // namespace wm
