#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class SceneObject;

/// How an object's view takes it to a target: by default in a straight line.
class IMove {
public:
    /// The mover that suits the object; empty for a kind that has none.
    static Ref<IMove> CreateMove(Handle<SceneObject> object);

    explicit IMove(Handle<SceneObject> sceneObject) : sceneObject(std::move(sceneObject)) {}
    virtual ~IMove() = default;

    virtual bool IsReachTargetPos() const;
    virtual Vec3 GetTargetPosition() const { return targetPos; }
    virtual void SetTargetPosition(Vec3 target) { targetPos = target; }

    /// Does not stop at the target.
    virtual void Move(float distance);

protected:
    Handle<SceneObject> sceneObject;
    Vec3 targetPos;
};

}  // namespace wm
