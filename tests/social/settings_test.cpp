/*
 * Checks how the settings react to server pushes, replies and stage switches: which events are
 * raised, what reaches the local save, and what state audio and render quality are left in. Data
 * enters as a message through Receive, SettingMgr turns it into its record, the saved values and
 * the engine state, and the tests read each of these separately. Two further tests cover the
 * replies to the redeem and bug-report windows, and a gallery walks through the windows and takes
 * pictures.
 */
#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "engine/audio/audio.h"
#include "engine/gui/label.h"
#include "engine/render/quality_settings.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/redeem.pb.h"
#include "protocol/system/report_bug.pb.h"
#include "protocol/system/setting.pb.h"
#include "social/settings/redeem_code_ui.h"
#include "social/settings/report_bug_ui.h"
#include "social/settings/setting_mgr.h"
#include "social/settings/setting_ui.h"
#include "support/game/window_test.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "world/game_stage.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Mind the order: effects come before music, so Info(2, 0, 80) is quality 2, effects 0 and music
// 80. The pet and bike flags are left unset and read false, which later checks rely on.
MSG::MsgSettingInfo Info(std::uint32_t quality, std::uint32_t effect = 50, std::uint32_t music = 50) {
    MSG::MsgSettingInfo info;
    info.musicVolume = music;
    info.effectVolume = effect;
    info.showPlayerCnt = 12;
    info.graphicsQuality = quality;
    info.isNotify = true;
    return info;
}

class Settings : public test::WindowTest, public Tracked {
protected:
    // The counters let a test tell a push that only synced from one that also changed the quality.
    Settings() {
        SettingMgr::Instance().OnSettingAction.Add(this, [this] { ++synced; });
        SettingMgr::Instance().OnChangeGraphicsAction.Add(this, [this] { ++qualityChanges; });
    }

    // The quality level is engine-wide and outlives the fixture, so it is put back to the highest
    // for whatever runs next.
    ~Settings() override { QualitySettings::SetQualityLevel(QualitySettings::kHighestLevel); }

    void Sync(const MSG::MsgSettingInfo& info) {
        MSG::MsgSettingSync sync;
        sync.msgSettingInfo = MakeRef<MSG::MsgSettingInfo>(info);
        Receive(MSG_SETTING_SYNC, sync);
    }

    // Raises the stage-switch event by hand, so that its listeners run without a real change of
    // stage.
    static void SwitchStage() {
        StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Main, eGameStage::eGS_Login);
    }

    SettingMgr& settings = SettingMgr::Instance();
    int synced = 0;
    int qualityChanges = 0;
};

using SettingsGallery = Settings;

/// The newest floating hint, or "" when none shows.
std::string LastHint() {
    // A hidden hint window counts as no hint, whatever labels it still holds.
    if (!HintsUI::Instance().IsVisible()) {
        return {};
    }
    const auto labels = HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false);
    return labels.empty() ? std::string() : labels.back()->Text();
}

// Only -1, 1 and 2 are refusals; any other code shows what the reply carries.
TEST_F(Settings, ARedeemReplyOfAnotherCodeShowsItsRewardsOrNothing) {
    RedeemCodeUI::Instance().CheckLoadResource();
    static_cast<BaseUI&>(RedeemCodeUI::Instance()).Init();
    // Not at once: the reward window waits its turn among the world's pop-ups.
    const auto isRewardComing = [] { return MainSceneOpenUIMgr::Instance().Holds(&RewardUI::Instance()); };
    MSG::MsgRedeemCodeRes reply;
    reply.errorCode = 5;
    Receive(MSG_REDEEMCODE_RES, reply);
    RunFor(1);
    EXPECT_FALSE(isRewardComing());
    EXPECT_EQ(LastHint(), "");

    // The same reply goes out again with its code still 5; the diamonds alone bring the reward
    // window.
    reply.diamond = 50;
    Receive(MSG_REDEEMCODE_RES, reply);
    RunFor(1);
    EXPECT_TRUE(isRewardComing());
    EXPECT_EQ(LastHint(), "");
    static_cast<BaseUI&>(RedeemCodeUI::Instance()).Release();
}

TEST_F(Settings, TheThanksForABugReportShowOnlyWhileItsWindowIsOpen) {
    Show<ReportBugUI>();
    Receive(MSG_REPORT_BUG_RES, MSG::MsgReportBugRes());
    Settle();
    EXPECT_EQ(LastHint(), MsgCfgTool::GetMessage("ReportBugUI_Success"));
    RunFor(5);
    // The first thanks must be gone by now, or the last check would find the old hint and fail for
    // the wrong reason.
    ASSERT_EQ(LastHint(), "");

    ReportBugUI::Instance().SetVisible(false);
    Settle();
    Receive(MSG_REPORT_BUG_RES, MSG::MsgReportBugRes());
    Settle();
    EXPECT_EQ(LastHint(), "");
}

// With no record yet, both flags answer true, whereas a pushed record that leaves them out makes
// them false. The stage switch still sets the volumes, each to one half.
TEST_F(Settings, BeforeTheFirstPushTheDeviceDefaultsHold) {
    EXPECT_FALSE(settings.GetSettingInfo());
    EXPECT_TRUE(settings.IsPlayBikeSound());
    EXPECT_TRUE(settings.IsOtherShowPlayerPet());
    EXPECT_FALSE(settings.IsEqualCurrentSettinf(Info(2)));
    EXPECT_EQ(settings.GetPersonalNote(), "");
    EXPECT_EQ(SettingMgr::GetQualityLevel(), 2);
    SwitchStage();
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.5F);
    EXPECT_FLOAT_EQ(Audio::ListenerVolume(), 0.5F);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.5F);
}

// Choices 1, 2 and 3 map to levels 0, 2 and 5; the choices 0 and 7 lie outside that range and get
// 5 as well.
TEST_F(Settings, QualityChoicesMapToEngineLevels) {
    const struct {
        int choice;
        int level;
    } cases[] = {{0, 5}, {1, 0}, {2, 2}, {3, 5}, {7, 5}};
    for (const auto& [choice, level] : cases) {
        LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, choice);
        EXPECT_EQ(SettingMgr::GetQualityLevel(), level) << choice;
        // As at start-up, before any record.
        SettingMgr::ApplyQualityLevel();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level) << choice;
    }
}

// The `qualityChanges` column is a running total. The first push replaces the saved choice 1 with
// 3 and sets level 5, yet raises no event, because there is no earlier record to differ from.
// After that only a change counts: 3 to 1 makes the total one, 1 to 2 makes it two, and repeats
// add nothing.
TEST_F(Settings, OnlyALaterPushThatChangesQualityRaisesItsEvent) {
    const struct {
        std::uint32_t quality;
        int qualityChanges;
        int savedChoice;
        int engineLevel;
    } pushes[] = {{3, 0, 3, 5}, {3, 0, 3, 5}, {1, 1, 1, 0}, {1, 1, 1, 0}, {2, 2, 2, 2}};
    LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, 1);
    int count = 0;
    for (const auto& [quality, changes, savedChoice, engineLevel] : pushes) {
        Sync(Info(quality));
        EXPECT_EQ(synced, ++count);
        EXPECT_EQ(qualityChanges, changes) << "push " << count;
        EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY), savedChoice) << "push " << count;
        EXPECT_EQ(QualitySettings::GetQualityLevel(), engineLevel) << "push " << count;
    }
}

TEST_F(Settings, APushSetsAndSavesTheVolumesAndAStageSwitchRestoresThem) {
    // Volumes are pushed as percentages and applied as fractions, so music 80 becomes 0.8, while
    // the local save keeps the 80.
    Sync(Info(2, 0, 80));
    EXPECT_FLOAT_EQ(Audio::ListenerVolume(), 0) << "the effects volume silences everything";
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8F);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME), 0);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE), 80);

    // A preview that the server never confirmed.
    SettingMgr::ApplyEffectVolume(0.9F);
    SettingMgr::ApplyMusicVolume(0.1F);
    // The previews of 0.9 and 0.1 differ from the pushed 0 and 0.8, so what is heard after the
    // switch shows that the pushed values came back.
    SwitchStage();
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8F);
}

TEST_F(Settings, ThePushedRecordAnswersAndIsComparedWithoutItsNote) {
    MSG::MsgSettingInfo pushed = Info(2);
    pushed.personalNote = "Gone fishing";
    Sync(pushed);
    EXPECT_FALSE(settings.IsPlayBikeSound()) << "a flag left out reads false";
    EXPECT_FALSE(settings.IsOtherShowPlayerPet());
    EXPECT_EQ(settings.GetPersonalNote(), "Gone fishing");

    // Each case but the first alters one field of the pushed record. A difference of one is enough
    // to be unequal, as with music 51 against 50; of the fields tried, only the note is ignored.
    const struct {
        const char* change;
        void (*apply)(MSG::MsgSettingInfo&);
        bool equal;
    } cases[] = {
        {"nothing", [](MSG::MsgSettingInfo&) {}, true},
        {"the note", [](MSG::MsgSettingInfo& info) { info.personalNote = "Back soon"; }, true},
        {"music", [](MSG::MsgSettingInfo& info) { info.musicVolume = 51; }, false},
        {"effects", [](MSG::MsgSettingInfo& info) { info.effectVolume = 49; }, false},
        {"players", [](MSG::MsgSettingInfo& info) { info.showPlayerCnt = 0; }, false},
        {"quality", [](MSG::MsgSettingInfo& info) { info.graphicsQuality = 3; }, false},
        {"notify", [](MSG::MsgSettingInfo& info) { info.isNotify = false; }, false},
        {"pets", [](MSG::MsgSettingInfo& info) { info.isShowOtherPlayerPet = true; }, false},
        {"bike", [](MSG::MsgSettingInfo& info) { info.isPlayBikeSound = true; }, false},
    };
    for (const auto& [change, apply, equal] : cases) {
        // A fresh copy for each case keeps the changes from piling up.
        MSG::MsgSettingInfo other = pushed;
        apply(other);
        EXPECT_EQ(settings.IsEqualCurrentSettinf(other), equal) << change;
    }
}

TEST_F(SettingsGallery, Window) {
    MSG::MsgSettingInfo pushed = Info(3, 70, 40);
    pushed.isPlayBikeSound = true;
    Sync(pushed);
    Show<SettingUI>();
    // The 12 and the bike's check mark come from the pushed record; the pet's mark is off because
    // its flag was left out.
    EXPECT_EQ(TextOf("SettingUI/PlayerCntWidget/PlayerCntLabel"), "12");
    EXPECT_EQ(TextOf("SettingUI/ProxyPlayerFollowPetCntWidget/FollowPetCntLabel"), "5");
    EXPECT_TRUE(IsShown("SettingUI/RideBikeMusic/CheckMark"));
    EXPECT_FALSE(IsShown("SettingUI/ProxyPlayerFollowPet/CheckMark"));
    ShotAtEveryShape("settings_game");
    Tap("SettingUI/TabButton2");
    Settle();
    EXPECT_FALSE(IsShown("SettingUI/SettingContainer"));
    Shot("settings_services");
    Tap("SettingUI/RedeemCodeButton");
    Settle();
    ASSERT_TRUE(IsShown("RedeemCodeUI"));
    Shot("redeem_code");
    Tap("RedeemCodeUI/NoButton");
    Settle();
    Tap("SettingUI/ReportBugButton");
    Settle();
    ASSERT_TRUE(IsShown("ReportBugUI"));
    Shot("report_bug");
    // The emoji lie beyond the 16-bit range of Unicode, so each takes a surrogate pair in UTF-16
    // and four bytes in UTF-8.
    Type("ReportBugUI/CodeInput", "The bag \U0001F392 will not close after I sort it.");
    for (const char* line : {"It happens every time \U0001F61E", "even after a restart.", "I sorted by kind,",
                             "then by name,", "and it still sticks.", "Thank you! \U0001F43E"}) {
        PressKey(Key::Return);
        TypeText(line);
    }
    Shot("report_bug_typed");
}

}  // namespace
}  // namespace wm
