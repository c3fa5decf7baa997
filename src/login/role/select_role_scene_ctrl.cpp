/*
 * Finds the camera and the two models by name in the loaded scenes, then plays the camera's moves
 * and hands out the models' animators for SelectRoleMgr. Init needs the models in place; Release
 * drops the handles again.
 */
#include "login/role/select_role_scene_ctrl.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace wm {

using enum ePlayerRoleType;

void SelectRoleSceneCtrl::Init() {
    camera = Node::FindInScenes("SelectRoleCamera");
    const Handle<Node> stand = Node::FindInScenes("SelectRolePlayerPos");
    models = {{ePST_RoleMale, stand->Find("MalePos/MaleGO")},
              {ePST_RoleFemale, stand->Find("FemalePos/FeMaleGO")}};
}

void SelectRoleSceneCtrl::Release() {
    camera = nullptr;
    models.clear();
}

Handle<Animator> SelectRoleSceneCtrl::GetRoleAnimator(ePlayerRoleType role) const {
    return models.At(role)->Get<Animator>();
}

void SelectRoleSceneCtrl::CameraTrigger(ePlayerRoleType role, std::string_view trigger) const {
    // For "Done" this gives "MaleDone" or "FemaleDone", and plain "Done" while no role is chosen.
    const char* pattern = role == ePST_None ? "{0}" : role == ePST_RoleMale ? "Male{0}" : "Female{0}";
    camera->Get<Animator>()->Play(Format(pattern, trigger));
}

}  // namespace wm
