#pragma once

#include <string_view>

#include "engine/base/handle.h"

namespace wm {

class Animator;
class Node;
class SceneObject;

enum class eAnimState : int { eAS_Idle, eAS_Walk, eAS_Run, eAS_Jump, eAS_Fish, eAS_Swimming };

/// The animation side of a scene object.
class IActorView {
public:
    /// `sceneObject` owns the view, and `node` is its node.
    IActorView(SceneObject& sceneObject, Handle<Node> node);
    virtual ~IActorView() = default;

    virtual void Run() {}

    Handle<Animator> GetAnimator() const { return animator; }
    bool IsAnimState(eAnimState state) const { return eAS == state; }
    void Trigger(std::string_view name);

protected:
    eAnimState eAS = eAnimState::eAS_Idle;
    SceneObject& sceneObject;
    Handle<Animator> animator;
};

}  // namespace wm
