#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "world/player_role_type.h"

namespace wm {

class AudioClip;
class Camera;
class PlayerObject;
class PlayerAvatar;
class Slider;

/// Dresses the scene's "Hero" and "Heroine" anew every `changeSeconds`.
class AvatarTest : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    float changeSeconds = 1;

private:
    OrderedMap<ePlayerRoleType, Handle<PlayerAvatar>> roleAvatarDict;
    double lastTime = 0;
};

/// Puts its values in place of those of `FollowLogic`, in every frame.
class EasyFollowTest : public Component {
public:
    /// The last one that woke.
    static Handle<EasyFollowTest> Instance() { return instance; }

    void SwitchPet() const;
    void RefreshPet() const;

    void Describe(Fields& fields) override;
    void Awake() override { instance = this; }
    void Update() override;

    std::uint32_t PetId = 0;

    // Kept for the layouts that set them; the follow logic does not read them.
    bool MotionOffsetEnable = false;
    float RunOffsetY = 0;
    float IdleOffsetY = 0;

    float FLASH_DISTANCE = 20;
    float Y_FLASH_DISTANCE = 6;
    float FOLLOW_BACK_DISTANCE = -2.5F;
    float HOLD_DISTANCE = 2.5F;
    float STOP_DISTANCE = 1.5F;
    float STANDARD_DISTANCE = 10;
    float SPEED_MAX = 1.1F;
    float SPEED_MIN = 0.75F;

private:
    /// Taken from `PlayerMgr` in the first frame in which the own player exists.
    Weak<PlayerObject> playerObj;

    static Handle<EasyFollowTest> instance;
};

/// Shows what a camera sees in the texture widget of its node.
class UITextureTargetTextureTest : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Handle<Camera> targetTextureCamera;
};

/// Loops a clip.
class Sound_Test : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Ref<AudioClip> audioClip;
};

/// Sets the `TopDownCamera` of its node from two sliders.
class ExampleScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Slider> heightSlider;
    Handle<Slider> depthSlider;
};

}  // namespace wm
