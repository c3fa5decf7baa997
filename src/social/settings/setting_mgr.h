#pragma once

#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgSettingInfo;
struct MsgSettingSync;
}  // namespace MSG

namespace wm {

enum class eGameStage : int;

/// The settings that the server keeps for the role. A value changes only when the server pushes the whole
/// record again; graphics quality and volumes are also saved on the device, so they apply before login.
class SettingMgr : public Singleton<SettingMgr>, public IGameModule {
public:
    /// What the device holds before the first push.
    static constexpr int kDefaultVolumePercent = 50;
    static constexpr int kDefaultQualityChoice = 2;

    void Init() override;
    void Release() override;

    /// Empty until the first push.
    Ref<MSG::MsgSettingInfo> GetSettingInfo() const { return settingInfo; }

    /// True until the first push.
    bool IsOtherShowPlayerPet() const;
    bool IsPlayBikeSound() const;

    /// Whether `info` holds what the server last pushed, the personal note aside. False before the first
    /// push.
    bool IsEqualCurrentSettinf(const MSG::MsgSettingInfo& info) const;

    /// The engine's level for the saved choice, so it works before login.
    static int GetQualityLevel();

    /// Gives the engine the level of the saved choice.
    static void ApplyQualityLevel();

    /// Empty before the first push.
    std::string GetPersonalNote() const;

    /// The effects volume, from 0 to 1, is also the listener's, so it scales every sound.
    static void ApplyEffectVolume(float volume);
    static void ApplyMusicVolume(float volume);

    /// Raised after every push, once the record is stored.
    Event<> OnSettingAction;

    /// Raised when a push changes the quality choice that an earlier one brought.
    Event<> OnChangeGraphicsAction;

private:
    void onSettingSync(Ref<MSG::MsgSettingSync> sync);
    void OnSwitchGameStageSuccessAction(eGameStage stage, eGameStage previous);

    /// Applies the saved volumes.
    static void onSettingSound();

    Ref<MSG::MsgSettingInfo> settingInfo;
};

}  // namespace wm
