/*
 * Keeps the balls made for a battle and turns drags into a throw. Between Init and Release the
 * input's three drag events reach this module, which passes them to the shared ThrowBall gesture
 * while throwBallInfo is set and ignores them otherwise. Balls from CreateVKBallInfo stay in the
 * list until RemoveVKBallInfo releases them.
 */
#include "battle/ball/fight_vk_ball_room_module.h"

#include "battle/ball/throw_ball.h"
#include "battle/ball/vk_ball_info.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/trainer_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fighting_resource_mono.h"
#include "battle/ui/fight_ui.h"
#include "engine/scene/prefab.h"
#include "world/input_mgr.h"

namespace wm {
namespace {

/// Made on first use, unless a scene has brought one with limits of its own.
ThrowBall& Gesture() {
    if (!ThrowBall::IsValid()) {
        Node::Create("ThrowBall")->Add<ThrowBall>();
    }
    return ThrowBall::Instance();
}

}  // namespace

void FightVKBallRoomModule::Init() {
    InputMgr& input = InputMgr::Instance();
    input.OnDragStartAction.Add(this, &FightVKBallRoomModule::OnDragStart);
    input.OnDraggingAction.Add(this, &FightVKBallRoomModule::OnDragging);
    input.OnDragEndAction.Add(this, &FightVKBallRoomModule::OnDragEnd);
}

// The input manager is a singleton, so without this its events would still call the module after
// the battle.
void FightVKBallRoomModule::Release() {
    InputMgr& input = InputMgr::Instance();
    input.OnDragStartAction.RemoveAll(this);
    input.OnDraggingAction.RemoveAll(this);
    input.OnDragEndAction.RemoveAll(this);
}

void FightVKBallRoomModule::StartUseBallCatch(std::uint32_t itemId) {
    SendBallCommand(*fightRoom, itemId, eVKBallHitType::ePBHT_Greate);
}

Ref<VKBallInfo> FightVKBallRoomModule::CreateVKBallInfo(std::uint32_t itemId, bool isSpriteTips) {
    const Ref<Prefab> model = VKBallInfo::LoadModel(itemId);
    if (!model) {
        return nullptr;
    }
    vkBallInfoList.push_back(
        MakeRef<VKBallInfo>(itemId, *model, fightRoom->GetOppositeCampPetObject(1), isSpriteTips));
    return vkBallInfoList.back();
}

// The parameter holds a reference of its own, so the ball outlives its removal from the list and
// can still be released. A ball that is not in the list, such as one removed before, changes
// nothing.
void FightVKBallRoomModule::RemoveVKBallInfo(Ref<VKBallInfo> ball) {
    if (!vkBallInfoList.Contains(ball)) {
        return;
    }
    if (throwBallInfo == ball) {
        throwBallInfo = nullptr;
    }
    vkBallInfoList.Remove(ball);
    ball->Release();
}

void FightVKBallRoomModule::RemoveThrowBallInfo() {
    if (!throwBallInfo) {
        return;
    }
    // The field is emptied first, so drags stop reaching the ball before it is released.
    RemoveVKBallInfo(std::exchange(throwBallInfo, nullptr));
    fightRoom->GetRoomModule<FightReourceMonoRoomModule>()->GetCameraCtrl()->SetTrigger("Reset");
    if (fightRoom->GetFightRoomType() == eFightRoomType::eFRT_Hunting) {
        fightRoom->GetRoomModule<FightObjectRoomModule>()->GetTrainerObject(1)->SetVisible(true);
    } else {
        fightRoom->GetPlayerCampPetObject(1)->SetVisible(true);
    }
}

void FightVKBallRoomModule::OnDragStart(Vec3 position) {
    if (throwBallInfo) {
        // Set again at each drag, as the gesture outlasts a single ball. OnMouseDown reads the
        // ball's position, so the ball has to come first.
        Gesture().SetBall(throwBallInfo->GetBallGO());
        Gesture().SetTarget(fightRoom->GetOppositeCampPetObject(1)->GetSceneNode());
        Gesture().OnMouseDown(Vec2(position));
    }
}

void FightVKBallRoomModule::OnDragging(Vec3 position, float, float) {
    if (throwBallInfo) {
        Gesture().OnMouseDrag(Vec2(position));
    }
}

void FightVKBallRoomModule::OnDragEnd(Vec3) {
    if (throwBallInfo) {
        Gesture().OnMouseUp();
        FightUI::Instance().SetExcepPetInfoVisible(false);
    }
}

}  // namespace wm
