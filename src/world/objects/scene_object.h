#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "world/objects/scene_node_type.h"

namespace wm {

class ActorView;
class Node;
class SceneObjectNameWidget;
class SceneObjectTitleWidget;
template <class T>
class ICommandMgr;

/// Something that stands in the world and that the server knows by an id. `SceneObjectMgr` makes and owns
/// them.
class SceneObject : public Tracked {
public:
    SceneObject(std::uint32_t objectId, eSceneNodeType type) : objectId(objectId), eObjectType(type) {}

    /// Makes the view and the command queue. Kinds that never move do without, and override `Run`.
    virtual void Init();
    virtual void Run();
    virtual void Release();

    virtual void SetSpeed(float value) { speed = value; }
    virtual void SetPosition(Vec3 position);

    /// Turns about the vertical axis only.
    virtual void FaceTo(Vec3 point);
    virtual void StopWalk();

    /// The own player has come next to this object, or has left it.
    virtual void OnTriggerEnter() {}
    virtual void OnTriggerExit() {}

    std::uint32_t GetID() const { return objectId; }
    eSceneNodeType GetObjectType() const { return eObjectType; }
    const Ref<ActorView>& GetActorView() const { return actorView; }
    float GetSpeed() const { return speed; }
    const Handle<Node>& GetSceneNode() const { return sceneNode; }

    /// What names and effects float over. A model that has none is given one.
    Handle<Node> GetHeadSceneNode();

    /// Zero without a node.
    Vec3 GetPosition() const;
    Quat GetRotation() const;
    void SetRotation(Quat rotation);

    /// The model with its head widgets.
    void SetVisible(bool visible);

    /// 0 dismounts.
    void RideBike(std::uint32_t bikeId);
    void Walk(Vec3 target);

protected:
    Handle<Node> sceneNode;
    Ref<ActorView> actorView;
    Ref<ICommandMgr<SceneObject>> commandMgr;
    Ref<SceneObjectNameWidget> nameWidget;
    Ref<SceneObjectTitleWidget> titleWidget;

private:
    std::uint32_t objectId;
    eSceneNodeType eObjectType;
    float speed = 5.5F;
};

}  // namespace wm
