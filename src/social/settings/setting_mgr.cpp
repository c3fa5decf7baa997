/*
 * Holds the last settings record that the server pushed and turns it into sound and render state.
 * A push replaces the record, tells the subscribers, saves volumes and quality on the device and
 * then applies them from those saved values, not from the record. As applying reads only the
 * device, it also works before a push. Each successful stage switch applies the volumes again.
 */
#include "social/settings/setting_mgr.h"

#include "core/local_save.h"
#include "engine/audio/audio.h"
#include "engine/render/quality_settings.h"
#include "net/net_mgr.h"
#include "protocol/system/setting.pb.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kPercent = 0.01F;

constexpr int kLowQualityChoice = 1;
constexpr int kMiddleQualityChoice = 2;
constexpr int kLowQualityLevel = 0;
constexpr int kMiddleQualityLevel = 2;
constexpr int kHighQualityLevel = 5;

// Volumes are saved as whole percents: with nothing saved, the default of 50 becomes 0.5.
float SavedVolume(const char* key) {
    return static_cast<float>(LocalSave::GetInt(key, SettingMgr::kDefaultVolumePercent)) * kPercent;
}

}  // namespace

WM_GAME_MODULE(SettingMgr);

void SettingMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_SETTING_SYNC, this, &SettingMgr::onSettingSync);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this,
                                                            &SettingMgr::OnSwitchGameStageSuccessAction);
}

void SettingMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

bool SettingMgr::IsOtherShowPlayerPet() const {
    return !settingInfo || settingInfo->isShowOtherPlayerPet;
}

bool SettingMgr::IsPlayBikeSound() const {
    return !settingInfo || settingInfo->isPlayBikeSound;
}

bool SettingMgr::IsEqualCurrentSettinf(const MSG::MsgSettingInfo& info) const {
    if (!settingInfo) {
        return false;
    }
    const MSG::MsgSettingInfo& held = *settingInfo;
    return info.musicVolume == held.musicVolume && info.effectVolume == held.effectVolume &&
           info.showPlayerCnt == held.showPlayerCnt && info.graphicsQuality == held.graphicsQuality &&
           info.isNotify == held.isNotify && info.isShowOtherPlayerPet == held.isShowOtherPlayerPet &&
           info.isPlayBikeSound == held.isPlayBikeSound;
}

// The saved choices 1 and 2 become engine levels 0 and 2; any other saved number becomes level 5.
int SettingMgr::GetQualityLevel() {
    switch (LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY, kDefaultQualityChoice)) {
        case kLowQualityChoice:
            return kLowQualityLevel;
        case kMiddleQualityChoice:
            return kMiddleQualityLevel;
        default:
            return kHighQualityLevel;
    }
}

void SettingMgr::ApplyQualityLevel() {
    QualitySettings::SetQualityLevel(GetQualityLevel());
}

std::string SettingMgr::GetPersonalNote() const {
    return settingInfo ? settingInfo->personalNote : std::string();
}

void SettingMgr::ApplyEffectVolume(float volume) {
    Audio::SetEffectsVolume(volume);
    Audio::SetListenerVolume(volume);
}

void SettingMgr::ApplyMusicVolume(float volume) {
    Audio::SetMusicVolume(volume);
}

void SettingMgr::onSettingSync(Ref<MSG::MsgSettingSync> sync) {
    if (!sync->msgSettingInfo) {
        return;
    }
    // Worked out before the record is replaced, while the old quality is still at hand. The first
    // push has nothing to compare with, so it counts as no change.
    const bool qualityChanged =
        settingInfo && settingInfo->graphicsQuality != sync->msgSettingInfo->graphicsQuality;
    settingInfo = sync->msgSettingInfo;
    // Subscribers run here with the new record in place but before the device values are written,
    // so a handler that reads LocalSave still gets the former ones.
    OnSettingAction();
    LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, static_cast<int>(settingInfo->graphicsQuality));
    if (qualityChanged) {
        // Raised after the choice is saved, so GetQualityLevel already gives the new level, though
        // the engine receives it only at the end of the push.
        OnChangeGraphicsAction();
    }
    LocalSave::SetInt(LocalSaveDef::SFX_VOLUME, static_cast<int>(settingInfo->effectVolume));
    LocalSave::SetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, static_cast<int>(settingInfo->musicVolume));
    onSettingSound();
    ApplyQualityLevel();
}

void SettingMgr::OnSwitchGameStageSuccessAction(eGameStage, eGameStage) {
    onSettingSound();
}

void SettingMgr::onSettingSound() {
    ApplyEffectVolume(SavedVolume(LocalSaveDef::SFX_VOLUME));
    ApplyMusicVolume(SavedVolume(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE));
}

}  // namespace wm
