/*
 * Gives world objects their shared behaviour: a turn runs the command queue and then the view, and
 * visibility covers the node and its head widgets. `Init` must come before `Run`, `Walk` and
 * `RideBike`, which use the view or the queue unchecked.
 */
#include "world/objects/scene_object.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "world/movement/actor_view.h"
#include "world/objects/command_mgr.h"
#include "world/objects/head_widgets.h"

namespace wm {
namespace {

constexpr char kHeadName[] = "HEAD";
// Measured from the model's origin in its local space, so a scaled model scales it too.
constexpr float kHeadHeight = 2.1F;

}  // namespace

void SceneObject::Init() {
    actorView = MakeRef<ActorView>(*this);
    commandMgr = MakeRef<ICommandMgr<SceneObject>>(this);
}

void SceneObject::Run() {
    // Commands go first, so a walk that starts in this turn reaches the view in the same turn.
    commandMgr->Run();
    actorView->Run();
}

void SceneObject::Release() {
    // The widgets hang in the HUD's panels and not under the model, so destroying the node would
    // not take them along.
    if (nameWidget) {
        std::exchange(nameWidget, nullptr)->Release();
    }
    if (titleWidget) {
        std::exchange(titleWidget, nullptr)->Release();
    }
    if (sceneNode) {
        std::exchange(sceneNode, nullptr)->Destroy();
    }
}

void SceneObject::SetPosition(Vec3 position) {
    if (sceneNode) {
        sceneNode->SetPosition(position);
    }
}

void SceneObject::FaceTo(Vec3 point) {
    if (sceneNode) {
        // The point is brought to the object's own height, or a higher or lower target would tilt
        // the model.
        sceneNode->LookAt({point.x, GetPosition().y, point.z});
    }
}

void SceneObject::StopWalk() {
    // Kinds that skip `Init` have no view, yet they too are stopped when the manager stops
    // everything.
    if (actorView) {
        actorView->Stop();
    }
}

Handle<Node> SceneObject::GetHeadSceneNode() {
    Handle<Node> head = sceneNode->FindByName(kHeadName);
    // The new node bears the searched name, so the next call finds it instead of adding another.
    if (!head) {
        head = Node::Create(kHeadName, sceneNode);
        head->SetLocalPosition(kUp * kHeadHeight);
    }
    return head;
}

Vec3 SceneObject::GetPosition() const {
    return sceneNode ? sceneNode->Position() : Vec3();
}

Quat SceneObject::GetRotation() const {
    return sceneNode->Rotation();
}

void SceneObject::SetRotation(Quat rotation) {
    sceneNode->SetRotation(rotation);
}

void SceneObject::SetVisible(bool visible) {
    if (!sceneNode) {
        return;
    }
    // The guard keeps an error in the node from leaving the head widgets in their old state.
    Guard(Format("destory sceneobject exception type -> {0}", eObjectType),
          [&] { sceneNode->SetActive(visible); });
    if (nameWidget) {
        nameWidget->SetVisible(visible);
    }
    if (titleWidget) {
        titleWidget->SetVisible(visible);
    }
}

void SceneObject::RideBike(std::uint32_t bikeId) {
    actorView->RideBike(bikeId);
}

void SceneObject::Walk(Vec3 target) {
    actorView->MoveTo(target);
}

}  // namespace wm
