#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "pets/skill_enums.h"

namespace wm {

/// Below 10 it selects pets, and from 10 on fixed points of the battle scene.
enum class eSkillEffectPosType : int {
    eSEPT_None = -1,
    eSEPT_Caster = 1,
    eSEPT_Targeter = 2,
    eSEPT_CasterCamp = 3,
    eSEPT_TargeterCamp = 4,
    eSEPT_SceneMiddle = 10,
    eSEPT_SceneSelf = 11,
    eSEPT_SceneEnemy = 12,
};

enum class eSkillPetAnimateType : int { eSPAT_Model = 1, eSPAT_Body = 2 };

// In files, a record is its fields as "Name=value" with spaces between. `Time` is when the step starts, in
// seconds from the start of the show.

/// An effect, played once at each point.
struct SkillEffectInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_Caster;
    eSkillEffectPos EffectPos = eSkillEffectPos::eSEP_Center;
    std::string EffectFolder;
    std::string EffectName;
    bool IsRotate = false;
    bool IsFaceTarget = false;
    bool IsFollowPet = false;
};

struct SkillEffectInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillEffectInfo> effectInfo;
};

/// An effect that waits for `Delay`, then flies for `Duration`.
struct SkillFlyEffectInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    float Delay = 0;
    std::string EffectFolder;
    std::string EffectName;
    eSkillEffectPosType StartEffectPosType = eSkillEffectPosType::eSEPT_Caster;
    eSkillEffectPos StartEffectPos = eSkillEffectPos::eSEP_Center;
    eSkillEffectPosType EndEffectPosType = eSkillEffectPosType::eSEPT_Caster;
    eSkillEffectPos EndEffectPos = eSkillEffectPos::eSEP_Center;
    float Duration = 1;
    bool IsRotate = false;
    bool IsFaceTarget = false;
};

struct SkillFlyEffectInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillFlyEffectInfo> flyEffectInfo;
};

/// A trigger of the pets' animators.
struct SkillPetBodyMoveInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillPetAnimateType PetAnimateType = eSkillPetAnimateType::eSPAT_Body;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    std::string AnimName;
};

struct SkillPetBodyMoveInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillPetBodyMoveInfo> bodyMoveInfo;
};

/// A tint that fades in and out within `LastTime`.
struct SkillPetColorInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    Color TargetColor;
    float ToColorDuration = 0;
    float BackColorDuration = 0;
    float LastTime = 0;
};

struct SkillPetColorInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillPetColorInfo> petColorInfo;
};

/// Freezes the pets.
struct SkillPetStopInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    float LastTime = 0;
};

struct SkillPetStopInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillPetStopInfo> petStopInfo;
};

/// Holds until another step undoes it, even after the show.
struct SkillPetVisibleInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    bool Visible = false;
};

struct SkillPetVisibleInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillPetVisibleInfo> petVisibleInfo;
};

/// An effect in front of the camera.
struct SkillCameraEffectInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    std::string EffectFolder;
    std::string EffectName;
};

struct SkillCameraEffectInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillCameraEffectInfo> cameraEffectInfo;
};

/// Puts the camera's root on a point, or back at rest for `eSEPT_None`.
struct SkillCameraPositionInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    eSkillEffectPos EffectPos = eSkillEffectPos::eSEP_Center;
};

struct SkillCameraPositionInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillCameraPositionInfo> cameraMoveInfo;
};

/// A trigger of the camera's animator; the enemy's shows take its "_Reverse".
struct SkillCameraMoveInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    std::string TriggerName;
};

struct SkillCameraMoveInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillCameraMoveInfo> cameraMoveInfo;
};

/// See `Vibration` for what the values do.
struct SkillCameraShakeInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    float DistanceX = 0;
    float DistanceY = 0;
    float DistanceZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float RotationW = 0;
    float ShakeSpeed = 0;
    float DecreaseMultiplier = 0;
    int ShakeNumber = 0;
    int LoopTimes = 0;
};

struct SkillCameraShakeInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillCameraShakeInfo> cameraShakeInfo;
};

/// Hides the scenery.
struct SkillNoShowSceneInfo {
    void DescribeRecord(Fields& fields);

    float Time = 0;
    float TotalTime = 0;
};

struct SkillNoShowSceneInfoMono : Component {
    void Describe(Fields& fields) override;

    List<SkillNoShowSceneInfo> noShowSceneInfo;
};

/// On a pet's model: its own trigger for the show whose spawned node is named `SkillName`.
struct SkillPetSpeficMove {
    void DescribeRecord(Fields& fields);

    std::string SkillName;
    eSkillEffectPosType EffectPosType = eSkillEffectPosType::eSEPT_None;
    std::string BodyAnimName;
};

struct SkillPetSpeficMoveMono : Component {
    void Describe(Fields& fields) override;

    List<SkillPetSpeficMove> petSpeficMove;
};

}  // namespace wm
