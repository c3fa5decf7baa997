/*
 * Puts one capture ball into the scene and, for an aimed ball, turns its flight into a single hit
 * result for the server. LoadModel finds the prefab that the constructor instantiates, and Aim
 * then subscribes to the ball's start, floor and target events. The start of a throw also starts a
 * time limit; the floor, the target and that limit all report through SendMsg. Its first accepted
 * call fixes ballHitType, and later calls send nothing. Release clears itemId, which SendMsg reads
 * as a throw taken back.
 */
#include "battle/ball/vk_ball_info.h"

#include "assets/local_asset_mgr.h"
#include "battle/ball/throw_ball.h"
#include "battle/ball/vk_ball.h"
#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "core/msg_event_type.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"
#include "protocol/battle/fight_command.pb.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kBallBundle = "model/vkb";
const Vec3 INIT_THROW_BALL_POS{-4.1F, 2.02F, -7.13F};
const Vec3 kInitialAngles{0, 30, 0};
// Two ids share the model VKB9. LoadModel relies on Get answering an unlisted id with an empty
// name.
const OrderedMap<std::uint32_t, std::string> BALL_RESOURCE_NAME_DICT = {
    {100000, "VKB9"},  {100099, "VKB9"}, {100001, "VKB2"}, {100002, "VKB11"},
    {100003, "VKB8"},  {100004, "VKB1"}, {100005, "VKB7"}, {100006, "VKB3"},
    {100007, "VKB10"}, {100008, "VKB4"}, {100009, "VKB5"}, {100010, "VKB6"},
};

constexpr int kAimEffectId = 19108;
constexpr float kBallRadius = 0.11F;
constexpr float kTargetSize = 1.8F;
constexpr float kTargetThinness = 0.1F;
constexpr float kLongestFlightSeconds = 1.5F;
constexpr float kDrawInSeconds = 0.5F;
constexpr std::uint32_t kThrowGuideType = 10;

Ref<FightReourceMonoRoomModule> Resources(const FightRoom& room) {
    return room.GetRoomModule<FightReourceMonoRoomModule>();
}

void ClearGesture() {
    if (ThrowBall::IsValid()) {
        ThrowBall::Instance().Clear();
    }
}

}  // namespace

// Takes the room and the item as arguments, so it works without any VKBallInfo in the scene.
void SendBallCommand(const FightRoom& room, std::uint32_t itemId, eVKBallHitType hitType) {
    const auto param = MakeRef<MSG::FightBallCommandParam>();
    param->ballHitType = static_cast<std::uint32_t>(hitType);
    FightSendCommandTool::UseItemCommand(room.GetPlayerFightIndex(), itemId, 1, 0, param);
}

// An unlisted item skips the bundle, since there is no name to load. That case and a failed load
// end in the same log line and a null result, which the caller must rule out because the
// constructor takes the prefab by reference.
Ref<Prefab> VKBallInfo::LoadModel(std::uint32_t itemId) {
    const std::string name = BALL_RESOURCE_NAME_DICT.Get(itemId);
    const Ref<Prefab> model =
        name.empty() ? nullptr : LocalAssetMgr::Instance().LoadABAsset<Prefab>(kBallBundle, name);
    if (!model) {
        Log::Error("Item {0} has no ball model in {1}", itemId, kBallBundle);
    }
    return model;
}

// CreateModel must come first, because Aim subscribes to the vkBall that it sets. An aimed ball
// needs a running battle and a target: Aim uses both without testing them.
VKBallInfo::VKBallInfo(std::uint32_t itemId, const Prefab& model, Ref<PetObject> targetObject,
                       bool isSpriteTips)
    : fightRoom(FightMgr::Instance().GetFightRoom().Get()),
      itemId(itemId),
      targetObject(std::move(targetObject)) {
    CreateModel(model);
    if (isSpriteTips) {
        Aim();
    }
}

void VKBallInfo::Release() {
    itemId = 0;
    ClearGesture();
    // The show would go on acting on the model destroyed below. Its shadow stays for the show's owner.
    StopTasks(vkBallanimation.Get());
    for (const Handle<Node>& owned : {ballGO, petBallColliderGO}) {
        if (owned) {
            owned->Destroy();
        }
    }
    // At the end of the battle the pool has gone first, and the mark with it.
    if (fightRoom && spriteTipEffectGO && Resources(*fightRoom)->GetFightingResMono()) {
        // The exchange empties the handle as the mark goes back to the pool, so a second Release
        // finds nothing to despawn.
        Resources(*fightRoom)->GetResourcePool()->DespawnEffect(std::exchange(spriteTipEffectGO, nullptr));
    }
}

void VKBallInfo::SetVisible(bool visible) {
    ballGO->SetActive(visible);
}

void VKBallInfo::SetPosition(Vec3 position) {
    ballGO->SetPosition(position);
}

// A throw can be reported more than once. If the ball lands after 0.8 s, the floor sends a miss;
// at 1.5 s the time limit reports the same miss. Listeners hear both, but the second finds
// ballHitType already set and sends no command.
void VKBallInfo::SendMsg(eVKBallHitType hitType) {
    MsgEventType::THROW_BALL_HIT_TYPE(hitType);
    // A released ball has forgotten its item: a throw taken back is not sent.
    if (ballHitType != eVKBallHitType::ePBHT_Unknown || itemId == 0 || !fightRoom) {
        return;
    }
    ClearGesture();
    // The target and the mark are only hidden here. Their handles stay set, and Release gives them
    // up.
    for (const Handle<Node>& mark : {petBallColliderGO, spriteTipEffectGO}) {
        if (mark) {
            mark->SetActive(false);
        }
    }
    // Set before the command goes out, so a further report made during the sending would stop at
    // the check above.
    ballHitType = hitType;
    SendBallCommand(*fightRoom, itemId, hitType);
}

void VKBallInfo::CreateModel(const Prefab& model) {
    ballGO = model.Instantiate();
    ballGO->SetName(BALL_RESOURCE_NAME_DICT.Get(itemId));
    ballGO->SetPosition(INIT_THROW_BALL_POS);
    ballGO->SetLocalEulerAngles(kInitialAngles);
    vkBall = ballGO->GetOrAdd<VKBall>();
    vkBallanimation = MakeRef<VKBallAnimation>(ballGO);
    // With gravity on, the physics would pull the waiting ball away from its starting position.
    ballGO->GetOrAdd<Rigidbody>()->useGravity = false;
    ballGO->GetOrAdd<SphereCollider>()->radius = kBallRadius;
    ballGO->SetActive(true);
}

void VKBallInfo::Aim() {
    const Vec3 aim = targetObject->GetEffectPosGO(eSkillEffectPos::eSEP_Hit)->Position();
    // Without its target the ball can only miss, which its flight's time limit then tells.
    if (const Ref<Prefab> collider =
            LocalAssetMgr::Instance().LoadResource<Prefab>("Prefab", "PetBallCollider")) {
        petBallColliderGO = collider->Instantiate();
        // The product is (1.8, 1.8, 0.18): a flat plate, as wide and high as the mark but a tenth
        // as deep.
        petBallColliderGO->SetLocalScale(Vec3(1, 1, kTargetThinness) * kTargetSize);
        petBallColliderGO->SetPosition(aim);
    } else {
        Log::Error("The ball has no target to hit: Prefab/PetBallCollider is missing");
    }
    spriteTipEffectGO = Resources(*fightRoom)->GetResourcePool()->PlayEffect(kAimEffectId, aim);
    if (spriteTipEffectGO) {
        spriteTipEffectGO->SetLocalScale(Vec3(kTargetSize));
    }
    vkBall->OnStartThrowAction.Add(this, &VKBallInfo::OnStartThrow);
    vkBall->OnCollideFloorAction.Add(this, &VKBallInfo::OnCollideFloor);
    vkBall->OnCollideTargetAction.Add(this, &VKBallInfo::OnCollideTarget);
}

void VKBallInfo::OnStartThrow() {
    SoundMgr::Instance().PlaySFX("SFX_THROW");
    // A running guide of type 10, which teaches the throw, ends here.
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    if (guide && guide->IsGuiding(kThrowGuideType)) {
        guide->ForceGuideFinish();
    }
    // The limit counts from the throw and not from the ball's creation, so the player may take any
    // time to aim.
    StartTask(MissWhenLate(RefOf(this)), this);
}

void VKBallInfo::OnCollideFloor() {
    SoundMgr::Instance().PlaySFX("SFX_MISTAKE_GROUND");
    // The sound plays for any contact with the floor, but a ball that has already hit its target
    // is not reported as a miss.
    if (!isHitTarget) {
        SendMsg(eVKBallHitType::ePBHT_Missed);
    }
}

void VKBallInfo::OnCollideTarget() {
    // Set first, so that neither a floor contact nor the time limit can still report a miss.
    isHitTarget = true;
    // The ball's own behaviour and its physics are switched off before it is turned upright, or
    // they could move it again while the capture show plays.
    vkBall->SetEnabled(false);
    ballGO->Get<Rigidbody>()->SetEnabled(false);
    vkBall->StraightenChild();
    ballGO->SetRotation({});
    vkBallanimation->PlayCapureAnima({this, [this] { isCaptureAnimaFinished = true; }});
    StartTask(DrawTargetIn(RefOf(this)), this);
    SendMsg(eVKBallHitType::ePBHT_Greate);
}

// The parameter is never read. As a by-value argument it lives in the coroutine's frame, which
// keeps the ball alive across the wait.
Task VKBallInfo::MissWhenLate(Ref<VKBallInfo> /*self*/) {
    co_await Seconds(kLongestFlightSeconds);
    // Read after the wait, so a hit during the flight makes this a no-op and the task needs no
    // cancelling.
    if (!isHitTarget) {
        SendMsg(eVKBallHitType::ePBHT_Missed);
    }
}

Task VKBallInfo::DrawTargetIn(Ref<VKBallInfo> /*self*/) {
    co_await Seconds(kDrawInSeconds);
    // The animator is fetched after the half second and tested, since the target may have no body
    // by then.
    if (const Handle<Animator> body = targetObject->GetBodyAnimator()) {
        body->SetTrigger("Capture");
    }
}

}  // namespace wm
