/*
 * Makes the capture balls of a battle available to scripts, which can create a ball through the
 * room module, set it as the one to be thrown and play its animations. The quoted names are what
 * scripts call, so they have to stay as they are spelled here, even when a C++ method is renamed.
 */
#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/ball/vk_ball_info.h"
#include "engine/scene/node.h"
#include "engine/script/script_class.h"

namespace wm {

WM_SCRIPT_CLASS(FightVKBallRoomModule) {
    type.Method("CreateVKBallInfo", &FightVKBallRoomModule::CreateVKBallInfo);
    type.Method("RemoveVKBallInfo", &FightVKBallRoomModule::RemoveVKBallInfo);
    type.Method("GetVKBallInfo", &FightVKBallRoomModule::GetVKBallInfo);
    type.Method("SetThrowBallInfo", &FightVKBallRoomModule::SetThrowBallInfo);
    type.Method("RemoveThrowBallInfo", &FightVKBallRoomModule::RemoveThrowBallInfo);
}

WM_SCRIPT_CLASS(VKBallInfo) {
    type.Method("GetBallGO", &VKBallInfo::GetBallGO);
    type.Method("GetVKBallAnimation", &VKBallInfo::GetVKBallAnimation);
    type.Method("SetPosition", &VKBallInfo::SetPosition);
}

WM_SCRIPT_CLASS(VKBallAnimation) {
    type.Method("TriggerAnimator", &VKBallAnimation::TriggerAnimator);
    type.Method("PlayCapureAnima", &VKBallAnimation::PlayCapureAnima);
    type.Method("Release", &VKBallAnimation::Release);
    type.Enum<eVKBallAnimaType>("eVKBallAnimaType");
}

}  // namespace wm
