/*
 * Prepares an NPC's mover, animator and shadow, and tracks whether it may walk. Init sets up a new
 * model or refreshes a used one, and reads NpcConfigInfo from the node, which must be filled by
 * then. After that, holds are counted in canWalkTrigger, whose total reaches OnHoldChanged: 1 or
 * more halts the mover, less frees it. Talking is one such hold, with a pose played beside it. An
 * empty NPC gets none of this.
 */
#include "world/npc/npc_walk_around.h"

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "world/decoration/animator_tool.h"
#include "world/movement/actor_nav_mesh.h"
#include "world/npc/npc_config_info.h"

namespace wm {

WM_COMPONENT(NpcWalkAround);

namespace {

constexpr float kPauseSpread = 0.3F;
constexpr float kShadowWidthPerRange = 1.3F;
constexpr Vec3 kShadowPosition{0, 0.1F, 0};

}  // namespace

void NpcWalkAround::Start() {
    if (!isEmptyNpc && !animator) {
        FirstSetUp();
    }
}

void NpcWalkAround::Update() {
    if (!isEmptyNpc && actorNavMesh) {
        actorNavMesh->Run();
    }
}

void NpcWalkAround::Init(bool isEmpty) {
    // Set before the branches below, since both of them read it. The animator serves as the sign
    // that the first set-up has been done.
    isEmptyNpc = isEmpty;
    if (!animator) {
        FirstSetUp();
    } else {
        ResetMover();
    }
    isCanWalk = true;
    initPos = node->Position();
}

void NpcWalkAround::FirstSetUp() {
    if (isEmptyNpc) {
        return;
    }
    npcCfgInfo = node->Get<NpcConfigInfo>();
    animator = node->GetInChildren<Animator>();
    node->GetOrAdd<NavMeshAgent>();
    actorNavMesh = MakeRef<ActorNavMesh>(Handle<Node>(node));
    actorNavMesh->SetSpeed(npcCfgInfo ? npcCfgInfo->walkSpeed : 1);
    // A model without an Animator comes through here on each Init, so this keeps it from getting a
    // second shadow.
    if (!blobGO) {
        const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadResource<Prefab>("Prefab", "BlobShadow");
        blobGO = prefab->Instantiate(Handle<Node>(node));
    }
    // A range of 2 gives a shadow scaled to 2.6 along x and z; without config info the scale is 0.
    const float across = (npcCfgInfo ? npcCfgInfo->range : 0) * kShadowWidthPerRange;
    blobGO->SetLocalPosition(kShadowPosition);
    blobGO->SetLocalScale(Vec3(across, 1, across));
    canWalkTrigger =
        MakeRef<IntegerValueTrigger>(Action<int>(this, [this](int total) { OnHoldChanged(total); }));
    Clear();
}

void NpcWalkAround::ResetMover() {
    if (isEmptyNpc) {
        return;
    }
    npcCfgInfo = node->Get<NpcConfigInfo>();
    // A model from the pool forgets the path of its last NPC.
    node->GetOrAdd<NavMeshAgent>()->ResetPath();
    actorNavMesh = MakeRef<ActorNavMesh>(Handle<Node>(node));
    actorNavMesh->SetSpeed(npcCfgInfo ? npcCfgInfo->walkSpeed : 1);
    // This halt is brief: Clear calls Stop, which lets the new mover go again.
    actorNavMesh->SetStop(true);
    Clear();
}

void NpcWalkAround::SetTalk(bool value) {
    if (isEmptyNpc) {
        return;
    }
    if (value) {
        AddTalkIntegeterValue(kTalkHolder);
    } else {
        SubTalkIntegeterValue(kTalkHolder);
    }
    SetAnimatorBool("IsTalk", value);
    // Each call ends its own pose, so a later one does not put off an earlier one's end.
    const float seconds = animator ? AnimatorTool::GetAnimationTime(animator, "Talk") : 0;
    // Ends only the pose. The hold taken above lasts until SetTalk(false) gives it back. Without
    // an animator the delay is 0.
    CoDelegator::DelaySecondsAction(seconds, {this, [this] { SetAnimatorBool("IsTalk", false); }});
}

void NpcWalkAround::AddTalkIntegeterValue(const std::string& key) {
    if (canWalkTrigger) {
        canWalkTrigger->AddValue(key);
    }
}

void NpcWalkAround::SubTalkIntegeterValue(const std::string& key) {
    if (canWalkTrigger) {
        canWalkTrigger->SubtractValue(key);
    }
}

int NpcWalkAround::HoldCount() const {
    return canWalkTrigger ? canWalkTrigger->GetValue() : 0;
}

void NpcWalkAround::OnHoldChanged(int total) {
    if (total < 1) {
        // Makes Stop take its walking branch even if the NPC stood still, so a new pause is drawn
        // once the last hold ends. Clear does the same.
        isWalking = true;
        Stop();
        isCanWalk = true;
        return;
    }
    isCanWalk = false;
    if (actorNavMesh) {
        actorNavMesh->SetStop(true);
    }
}

void NpcWalkAround::Stop() {
    if (isWalking) {
        SetAnimatorBool("IsWalk", false);
        isWalking = false;
        // The factor runs from 0.7 to 1.3, so with an interval of 5 the pause is between 3.5 and
        // 6.5 seconds.
        const float pause = WALK_TIME_INTERVAL * Random::Range(1 - kPauseSpread, 1 + kPauseSpread);
        nextWalkingTime = static_cast<float>(Time::Now()) + pause;
    }
    if (actorNavMesh) {
        // Lifts a halt on the mover, so Stop leaves it free to take a new path.
        actorNavMesh->SetStop(false);
    }
}

void NpcWalkAround::Clear() {
    if (isEmptyNpc) {
        return;
    }
    isWalking = true;
    Stop();
    if (canWalkTrigger) {
        canWalkTrigger->SetValue(0);
    }
}

void NpcWalkAround::SetAnimatorBool(const char* name, bool value) {
    if (animator) {
        animator->SetBool(name, value);
    }
}

}  // namespace wm
