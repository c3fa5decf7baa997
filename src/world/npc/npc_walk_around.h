#pragma once

#include <string>

#include "core/value_triggers.h"
#include "engine/scene/component.h"

namespace wm {

class ActorNavMesh;
class Animator;
class NpcConfigInfo;

/// An NPC's moving and its talk pose. Anyone who must keep the NPC still holds it under a name.
class NpcWalkAround : public Component {
public:
    static constexpr float WALK_TIME_INTERVAL = 5;
    static constexpr const char* kTalkHolder = "TALK";

    void Start() override;
    void Update() override;

    /// Also for a model that comes back from the pool.
    void Init(bool isEmptyNpc);

    const Ref<ActorNavMesh>& GetActoreNavMesh() const { return actorNavMesh; }
    bool IsCanWalk() const { return isCanWalk; }

    /// Holds the NPC still while the line is shown, and plays the talk animation once.
    void SetTalk(bool value);

    void AddTalkIntegeterValue(const std::string& key);
    void SubTalkIntegeterValue(const std::string& key);

    /// Zero when no one holds it, or for an empty NPC.
    int HoldCount() const;

    /// Ends an idle walk.
    void Stop();

    /// Drops every hold without a word.
    void Clear();

private:
    void FirstSetUp();
    void ResetMover();
    void OnHoldChanged(int total);
    void SetAnimatorBool(const char* name, bool value);

    Handle<NpcConfigInfo> npcCfgInfo;
    Handle<Animator> animator;
    Vec3 initPos;
    bool isWalking = false;
    float nextWalkingTime = 0;
    bool isCanWalk = true;
    Ref<ActorNavMesh> actorNavMesh;
    Handle<Node> blobGO;
    Ref<IntegerValueTrigger> canWalkTrigger;
    bool isEmptyNpc = false;
};

}  // namespace wm
