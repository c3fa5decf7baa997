// The settings that the server keeps for a role, pushed whole at each login and after each change.
#include "sandbox/features/settings.h"

#include <algorithm>

#include "protocol/system/setting.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

namespace wm::sandbox {
namespace {

// Both limits are inclusive.
constexpr std::uint32_t kMostPercent = 100;
constexpr std::uint32_t kMostShownPlayers = 30;

// The initial values are what a role starts with before it changes anything. SendSettings and
// OnChange copy field by field, so a new setting has to be added in both.
struct Settings {
    static constexpr char kSection[] = "settings";
    std::uint32_t musicVolume = 50;
    std::uint32_t effectVolume = 50;
    std::uint32_t showPlayerCnt = 10;
    std::uint32_t graphicsQuality = 2;
    std::string personalNote;
    bool isShowOtherPlayerPet = true;
    bool isPlayBikeSound = true;
};
WM_SANDBOX_SAVED(Settings, musicVolume, effectVolume, showPlayerCnt, graphicsQuality, personalNote,
                 isShowOtherPlayerPet, isPlayBikeSound);

// Builds the message from the stored section and not from a request, so the client sees what was
// really kept.
void SendSettings(Session& session) {
    const Settings& settings = RoleOf(session).Section<Settings>();
    MSG::MsgSettingSync sync;
    sync.msgSettingInfo = MakeRef<MSG::MsgSettingInfo>();
    MSG::MsgSettingInfo& info = *sync.msgSettingInfo;
    info.musicVolume = settings.musicVolume;
    info.effectVolume = settings.effectVolume;
    info.showPlayerCnt = settings.showPlayerCnt;
    info.graphicsQuality = settings.graphicsQuality;
    // Not a stored setting: the client is told true each time, and OnChange does not read it.
    info.isNotify = true;
    info.personalNote = settings.personalNote;
    info.isShowOtherPlayerPet = settings.isShowOtherPlayerPet;
    info.isPlayBikeSound = settings.isPlayBikeSound;
    session.Send(MSG_SETTING_SYNC, sync);
}

/// Takes everything but the note, which has a request of its own. Values out of range are held at the limits.
void OnChange(Session& session, const MSG::MsgSettingChangeReq& request) {
    // A request without settings is dropped with no answer.
    if (!request.msgSettingInfo) {
        return;
    }
    const MSG::MsgSettingInfo& info = *request.msgSettingInfo;
    Settings& settings = RoleOf(session).Section<Settings>();
    // The values are unsigned, so only the upper limit needs holding: a volume of 130 is stored as
    // 100.
    settings.musicVolume = std::min(info.musicVolume, kMostPercent);
    settings.effectVolume = std::min(info.effectVolume, kMostPercent);
    settings.showPlayerCnt = std::min(info.showPlayerCnt, kMostShownPlayers);
    settings.graphicsQuality = info.graphicsQuality;
    settings.isShowOtherPlayerPet = info.isShowOtherPlayerPet;
    settings.isPlayBikeSound = info.isPlayBikeSound;
    session.Send(MSG_SETTING_CHANGE_RES, MSG::MsgSettingChangeRes());
    // Follows the bare answer so that the client learns of values that were cut to their limits.
    SendSettings(session);
}

// Replaces the whole note, so an empty text clears it. PersonalNoteOf reads the same field and
// shows the change at once.
void OnChangeNote(Session& session, const MSG::MsgSettingChangePersonalNoteReq& request) {
    RoleOf(session).Section<Settings>().personalNote = request.personalNote;
    session.Send(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES, MSG::MsgSettingChangePersonalNoteRes());
    SendSettings(session);
}

WM_SANDBOX_HANDLER(MSG_SETTING_CHANGE_REQ, OnChange);
WM_SANDBOX_HANDLER(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, OnChangeNote);
WM_SANDBOX_HOOK(BeforeEnterWorld, SendSettings);

}  // namespace

// Takes a role and not a session, so the note can be read for a role other than the one asking.
std::string PersonalNoteOf(Role& role) {
    return role.Section<Settings>().personalNote;
}

}  // namespace wm::sandbox
