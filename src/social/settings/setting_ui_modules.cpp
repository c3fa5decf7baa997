/*
 * Fills the pages of the settings window. The settings page loads the server's record, or the
 * device's values before a push, into its controls and gathers edits there until its close step.
 * That step builds a new record from the controls and sends it if something changed; SettingMgr's
 * record stays as it is until the server pushes. Volume sliders reach the audio at once, and the
 * follow-pet count goes straight to the device's save. The other page only opens two further
 * windows.
 */
#include "social/settings/setting_ui_modules.h"

#include <string>
#include <utility>

#include "core/local_save.h"
#include "engine/base/checked.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "protocol/system/setting.pb.h"
#include "social/settings/redeem_code_ui.h"
#include "social/settings/report_bug_ui.h"
#include "social/settings/setting_mgr.h"
#include "ui/widgets/lumo_toggle_group.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

constexpr float kPercentScale = 100;
constexpr float kMostShownPlayers = 30;
constexpr float kMostFollowPets = 10;
constexpr int kDefaultFollowPetCnt = 5;

/// Before the first push the page shows what the device holds.
constexpr std::uint32_t kDefaultShownPlayers = 10;

// Turns a slider position from 0 to 1 into a count. Fractions are cut, not rounded: 0.55 with a
// scale of 30 gives 16.5 and so 16.
std::uint32_t Scaled(const Slider& slider, float scale) {
    return Truncate<std::uint32_t>(slider.Value() * scale);
}

float Share(std::uint32_t count, float scale) {
    return static_cast<float>(count) / scale;
}

std::uint32_t Saved(const char* key, int fallback) {
    return static_cast<std::uint32_t>(LocalSave::GetInt(key, fallback));
}

// The fields not set here keep the message's defaults; refresh takes the two flags from SettingMgr
// instead, which answers true for both while there is no record.
MSG::MsgSettingInfo DeviceSettings() {
    MSG::MsgSettingInfo info;
    info.effectVolume = Saved(LocalSaveDef::SFX_VOLUME, SettingMgr::kDefaultVolumePercent);
    info.musicVolume = Saved(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, SettingMgr::kDefaultVolumePercent);
    info.graphicsQuality = Saved(LocalSaveDef::GRAPHICS_QUALITY, SettingMgr::kDefaultQualityChoice);
    info.showPlayerCnt = kDefaultShownPlayers;
    return info;
}

/// Makes `action` the button's only click handler, with no sound.
void OnPlainClick(const Handle<Button>& button, const Tracked* owner, Action<> action) {
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(owner, std::move(action));
    }
}

}  // namespace

// The step runs before the node changes state, so a page is filled before it appears and reads its
// controls before it is hidden.
void ISettingUIModule::SetVisible(bool visible) {
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

ChooseSettingUIModule::ChooseSettingUIModule(Handle<Node> node) : ISettingUIModule(std::move(node)) {
    sfxSlider = Bind<Slider>("SfxWidget/SfxSlider");
    bgSlider = Bind<Slider>("BgWidget/BgSlider");
    playerCntSlider = Bind<Slider>("PlayerCntWidget/PlayerCntSlider");
    playerCntLabel = Bind<Label>("PlayerCntWidget/PlayerCntLabel");
    followPetCntSlider = Bind<Slider>("ProxyPlayerFollowPetCntWidget/FollowPetCntSlider");
    followPetCntLabel = Bind<Label>("ProxyPlayerFollowPetCntWidget/FollowPetCntLabel");
    qualityGroup = Bind<LumoToggleGroup>("QualityWidget/Container");
    rideBikeMusicMark = BindNode("OtherWidget/Container/RideBikeMusic/CheckMark");
    proxyPlayerFollowPetMark = BindNode("OtherWidget/Container/ProxyPlayerFollowPet/CheckMark");

    sfxSlider->onChange.Add(this, [this](float value) {
        SettingMgr::ApplyEffectVolume(value);
        MarkChanged();
    });
    bgSlider->onChange.Add(this, [this](float value) {
        SettingMgr::ApplyMusicVolume(value);
        MarkChanged();
    });
    playerCntSlider->onChange.Add(this, &ChooseSettingUIModule::OnPlayerCntChange);
    followPetCntSlider->onChange.Add(this, &ChooseSettingUIModule::OnFollowPetCntChange);
    qualityGroup->Init();
    qualityGroup->OnValueChangeAction = {this, &ChooseSettingUIModule::onGraphicsQualityValueChange};
    OnPlainClick(Bind<Button>("OtherWidget/Container/RideBikeMusic"), this, [this] { FlipRideBikeMusic(); });
    OnPlainClick(Bind<Button>("OtherWidget/Container/ProxyPlayerFollowPet"), this,
                 [this] { FlipProxyPlayerFollowPet(); });
}

void ChooseSettingUIModule::OnPreOpen() {
    refresh();
    // Cleared after refresh, since any change handler that runs while the controls are being
    // loaded sets it.
    isChanged = false;
    isOpen = true;
}

void ChooseSettingUIModule::OnPreClose() {
    // SettingUI closes all its pages at every tab switch, so a page may be closed twice or without
    // having been opened. Lowering isOpen in the same step lets only the first close after an open
    // send.
    if (!std::exchange(isOpen, false)) {
        return;
    }
    if (CountsAsChanged()) {
        SendChange();
        // Pets are shown only if the mark is on and the count is above zero; a slider at 0.05
        // gives 0.5, cut to 0, and so turns them off.
        ProxyPlayerMgr::Instance().EnableFollowPet(proxyPlayerFollowPet && FollowPetCount() > 0);
    }
    isChanged = false;
}

void ChooseSettingUIModule::refresh() {
    const SettingMgr& settings = SettingMgr::Instance();
    const Ref<MSG::MsgSettingInfo> synced = settings.GetSettingInfo();
    const MSG::MsgSettingInfo info = synced ? *synced : DeviceSettings();
    rideBikeMusic = settings.IsPlayBikeSound();
    proxyPlayerFollowPet = settings.IsOtherShowPlayerPet();
    sfxSlider->SetValue(Share(info.effectVolume, kPercentScale));
    bgSlider->SetValue(Share(info.musicVolume, kPercentScale));
    playerCntSlider->SetValue(Share(info.showPlayerCnt, kMostShownPlayers));
    playerCntLabel->SetText(std::to_string(info.showPlayerCnt));
    // The saved count is read before the slider moves, as the slider's handler writes that same
    // key. The label comes after both because FollowPetCount reads the slider. With 5 saved, the
    // slider stands at 0.5 and the label says 5.
    const int followPets = LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT, kDefaultFollowPetCnt);
    followPetCntSlider->SetValue(static_cast<float>(followPets) / kMostFollowPets);
    followPetCntLabel->SetText(std::to_string(FollowPetCount()));
    qualityGroup->SetToggle(static_cast<int>(info.graphicsQuality));
    rideBikeMusicMark->SetActive(rideBikeMusic);
    proxyPlayerFollowPetMark->SetActive(proxyPlayerFollowPet);
}

void ChooseSettingUIModule::onGraphicsQualityValueChange(int) {
    MarkChanged();
}

void ChooseSettingUIModule::OnPlayerCntChange(float) {
    playerCntLabel->SetText(std::to_string(Scaled(*playerCntSlider, kMostShownPlayers)));
    MarkChanged();
}

void ChooseSettingUIModule::OnFollowPetCntChange(float) {
    const int count = FollowPetCount();
    followPetCntLabel->SetText(std::to_string(count));
    // This count lives on the device: it is saved at every move, and SendChange does not send it.
    LocalSave::SetInt(LocalSaveDef::FOLLOW_PET_CNT, count);
}

void ChooseSettingUIModule::FlipRideBikeMusic() {
    rideBikeMusic = !rideBikeMusic;
    rideBikeMusicMark->SetActive(rideBikeMusic);
}

void ChooseSettingUIModule::FlipProxyPlayerFollowPet() {
    proxyPlayerFollowPet = !proxyPlayerFollowPet;
    proxyPlayerFollowPetMark->SetActive(proxyPlayerFollowPet);
}

// The two flags are compared with SettingMgr instead of raising isChanged, so flipping one twice
// counts as no change. A slider moved away and back does count.
bool ChooseSettingUIModule::CountsAsChanged() const {
    const SettingMgr& settings = SettingMgr::Instance();
    return isChanged || rideBikeMusic != settings.IsPlayBikeSound() ||
           proxyPlayerFollowPet != settings.IsOtherShowPlayerPet();
}

void ChooseSettingUIModule::SendChange() const {
    MSG::MsgSettingChangeReq request;
    request.msgSettingInfo = MakeRef<MSG::MsgSettingInfo>();
    MSG::MsgSettingInfo& info = *request.msgSettingInfo;
    info.effectVolume = Scaled(*sfxSlider, kPercentScale);
    info.musicVolume = Scaled(*bgSlider, kPercentScale);
    info.showPlayerCnt = Scaled(*playerCntSlider, kMostShownPlayers);
    info.graphicsQuality = static_cast<std::uint32_t>(qualityGroup->GetToogleIndex());
    info.isPlayBikeSound = rideBikeMusic;
    info.isShowOtherPlayerPet = proxyPlayerFollowPet;
    // The page has no control for this flag, so every record it sends carries true.
    info.isNotify = true;
    NetMgr::Instance().SendMsg(MSG_SETTING_CHANGE_REQ, request);
}

int ChooseSettingUIModule::FollowPetCount() const {
    return Truncate<int>(followPetCntSlider->Value() * kMostFollowPets);
}

// Both buttons act through the singletons of other windows, so the page keeps no state and uses
// the base's empty open and close steps.
OtherSettingUIModule::OtherSettingUIModule(Handle<Node> node) : ISettingUIModule(std::move(node)) {
    OnClick("RedeemCodeContainer/RedeemCodeButton", [] { RedeemCodeUI::Instance().SetVisible(true); });
    OnClick("ReportBugContainer/ReportBugButton", [] { ReportBugUI::Instance().SetVisible(true); });
}

}  // namespace wm
