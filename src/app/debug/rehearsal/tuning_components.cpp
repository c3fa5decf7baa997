#include "app/debug/rehearsal/tuning_components.h"

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "pets/follow/follow_logic.h"
#include "world/camera/top_down_rig.h"
#include "world/model/player_avatar.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {

WM_COMPONENT(AvatarTest);

void AvatarTest::Describe(Fields& fields) {
    fields.Add("changeSeconds", changeSeconds);
}

void AvatarTest::Start() {
    roleAvatarDict.Set(ePlayerRoleType::ePST_RoleMale, Node::FindInScenes("Hero")->Get<PlayerAvatar>());
    roleAvatarDict.Set(ePlayerRoleType::ePST_RoleFemale, Node::FindInScenes("Heroine")->Get<PlayerAvatar>());
}

void AvatarTest::Update() {
    if (Time::Now() - lastTime > changeSeconds) {
        lastTime = Time::Now();
        for (const auto& [role, avatar] : roleAvatarDict) {
            avatar->Refresh();
        }
    }
}

WM_COMPONENT(EasyFollowTest);

Handle<EasyFollowTest> EasyFollowTest::instance;

void EasyFollowTest::Describe(Fields& fields) {
    fields.Add("PetId", PetId);
    fields.Add("MotionOffsetEnable", MotionOffsetEnable);
    fields.Add("RunOffsetY", RunOffsetY);
    fields.Add("IdleOffsetY", IdleOffsetY);
    fields.Add("FLASH_DISTANCE", FLASH_DISTANCE);
    fields.Add("Y_FLASH_DISTANCE", Y_FLASH_DISTANCE);
    fields.Add("FOLLOW_BACK_DISTANCE", FOLLOW_BACK_DISTANCE);
    fields.Add("HOLD_DISTANCE", HOLD_DISTANCE);
    fields.Add("STOP_DISTANCE", STOP_DISTANCE);
    fields.Add("STANDARD_DISTANCE", STANDARD_DISTANCE);
    fields.Add("SPEED_MAX", SPEED_MAX);
    fields.Add("SPEED_MIN", SPEED_MIN);
}

void EasyFollowTest::Update() {
    if (!playerObj.Lock()) {
        playerObj = PlayerMgr::Instance().GetPlayerObject();
    }
    FollowLogic::FLASH_DISTANCE = FLASH_DISTANCE;
    FollowLogic::Y_FLASH_DISTANCE = Y_FLASH_DISTANCE;
    FollowLogic::FOLLOW_BACK_DISTANCE = FOLLOW_BACK_DISTANCE;
    FollowLogic::HOLD_DISTANCE = HOLD_DISTANCE;
    FollowLogic::STOP_DISTANCE = STOP_DISTANCE;
    FollowLogic::STANDARD_DISTANCE = STANDARD_DISTANCE;
    FollowLogic::SPEED_MAX = SPEED_MAX;
    FollowLogic::SPEED_MIN = SPEED_MIN;
}

void EasyFollowTest::SwitchPet() const {
    if (const Ref<PlayerObject> player = playerObj.Lock()) {
        player->CreateFollowPetByCfgId(PetId);
    }
}

void EasyFollowTest::RefreshPet() const {
    if (const Ref<PlayerObject> player = playerObj.Lock()) {
        player->CreateFollowPet();
    }
}

WM_COMPONENT(UITextureTargetTextureTest);

void UITextureTargetTextureTest::Describe(Fields& fields) {
    fields.Add("targetTextureCamera", targetTextureCamera);
}

void UITextureTargetTextureTest::Start() {
    const Handle<TextureWidget> widget = node->Get<TextureWidget>();
    if (targetTextureCamera && widget) {
        targetTextureCamera->targetTexture = MakeRef<RenderTarget>(widget->Width(), widget->Height());
        widget->SetTexture(targetTextureCamera->targetTexture);
    }
}

WM_COMPONENT(Sound_Test);

void Sound_Test::Describe(Fields& fields) {
    fields.Add("audioClip", audioClip);
}

void Sound_Test::Start() {
    const Handle<AudioSource> source = node->GetOrAdd<AudioSource>();
    source->clip = audioClip;
    source->loop = true;
    source->Play();
}

WM_COMPONENT(ExampleScript);

void ExampleScript::Describe(Fields& fields) {
    fields.Add("heightSlider", heightSlider);
    fields.Add("depthSlider", depthSlider);
}

void ExampleScript::Update() {
    const Handle<TopDownCamera> cam = node->Get<TopDownCamera>();
    cam->height = heightSlider->Value();
    cam->depth = depthSlider->Value();
}

}  // namespace wm
