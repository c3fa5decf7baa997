/*
 * Defines the commands that make an object walk or stop, for use in its command queue.
 */
#pragma once

#include "world/objects/command_mgr.h"
#include "world/objects/scene_object.h"

namespace wm {

// `ICommandMgr::Clear` looks for "Move" in the class name, so a rename can change how a walk is
// replaced.
class ObjectCommandMove : public ICommandBase<SceneObject> {
public:
    ObjectCommandMove(Handle<SceneObject> object, Vec3 targetPos)
        : ICommandBase(std::move(object)), targetPos(targetPos) {}

    void Start() override { sceneObject->Walk(targetPos); }
    // The queue calls this right after `Start`, so the view must already be in its run state by
    // then, or the command ends at once.
    bool Run() override { return !IsRunning(); }
    void Cancel() override;

private:
    bool IsRunning() const;

    Vec3 targetPos;
};

// The inherited `Run` returns true, so this finishes in the turn it starts.
class ObjectCommandStopMove : public ICommandBase<SceneObject> {
public:
    using ICommandBase::ICommandBase;

    void Start() override;
};

}  // namespace wm
