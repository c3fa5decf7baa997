#include "core/local_save.h"
#include "engine/gui/controls/slider.h"
#include "engine/render/quality_settings.h"
#include "protocol/system/setting.pb.h"
#include "sandbox/roles/access_tokens.h"
#include "social/settings/setting_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;
using SettingsJourneyGallery = Journey;

TEST_F(Journey, Settings_AreKeptByTheServer) {
    const auto changes = [this] { return Server().Wire().Count(MSG_SETTING_CHANGE_REQ); };
    EnterWorld();
    WaitFor("PlayerHeadUI");
    ASSERT_TRUE(SettingMgr::Instance().GetSettingInfo());

    // The companion count stays on the device, and the check buttons count only for what they end at.
    OpenSettings();
    Drag("SettingUI/FollowPetCntSlider", Vec2(-120, 0));
    EXPECT_EQ(TextOf("SettingUI/FollowPetCntLabel"),
              std::to_string(LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT)));
    EXPECT_NE(TextOf("SettingUI/FollowPetCntLabel"), "5");
    Tap("SettingUI/RideBikeMusic");
    Tap("SettingUI/RideBikeMusic");
    CloseSettings();
    EXPECT_EQ(changes(), 0);

    // Leaving the page sends the change at once; closing the window then sends nothing more.
    OpenSettings();
    Drag("SettingUI/SfxSlider", Vec2(150, 0));
    Tap("SettingUI/HighToggle");
    Tap("SettingUI/ProxyPlayerFollowPet");
    const float effects = Get<Slider>("SettingUI/SfxSlider")->Value();
    Tap("SettingUI/TabButton2");
    WaitFor("SettingUI/RedeemCodeButton");
    Settle();
    EXPECT_EQ(changes(), 1);
    CloseSettings();
    EXPECT_EQ(changes(), 1);

    const Ref<MSG::MsgSettingInfo> sent =
        Server().Wire().Last<MSG::MsgSettingChangeReq>(MSG_SETTING_CHANGE_REQ)->msgSettingInfo;
    EXPECT_EQ(sent->effectVolume, static_cast<std::uint32_t>(effects * 100));
    EXPECT_NE(sent->effectVolume, 50U);
    EXPECT_EQ(sent->graphicsQuality, 3U);
    EXPECT_FALSE(sent->isShowOtherPlayerPet);
    EXPECT_TRUE(sent->isPlayBikeSound);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY), 3) << "from the server's push";

    // A new login brings them back from the server.
    Server().Run([&] { sandbox::RevokeAccessTokens(Server()); });
    Server().Drop();
    WaitForLoginStage();
    LogIn();
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitFor("PlayerHeadUI");
    Settle();
    const Ref<MSG::MsgSettingSync> pushed = Server().Wire().Last<MSG::MsgSettingSync>(MSG_SETTING_SYNC);
    EXPECT_EQ(Server().Wire().Count(MSG_SETTING_SYNC), 3);
    EXPECT_EQ(pushed->msgSettingInfo->effectVolume, sent->effectVolume);
    EXPECT_TRUE(SettingMgr::Instance().IsEqualCurrentSettinf(*sent));

    OpenSettings();
    EXPECT_FALSE(IsShown("SettingUI/ProxyPlayerFollowPet/CheckMark"));
    EXPECT_TRUE(IsShown("SettingUI/RideBikeMusic/CheckMark"));
    Shot("settings_kept");
    CloseSettings();
    EXPECT_EQ(changes(), 1);
}

// The village at the lowest level and the highest, each chosen in the window and taken from the server's
// push.
TEST_F(SettingsJourneyGallery, QualityTakesHoldAsSoonAsTheServerAgrees) {
    const struct {
        const char* toggle;
        int level;
        const char* shot;
    } choices[] = {{"SettingUI/LowToggle", QualitySettings::kLowestLevel, "village_quality_lowest"},
                   {"SettingUI/HighToggle", QualitySettings::kHighestLevel, "village_quality_highest"}};
    EnterWorld();
    for (const auto& [toggle, level, shot] : choices) {
        OpenSettings();
        Tap(toggle);
        CloseSettings();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level) << toggle;
        WaitFor("MainIconUI/BagButton");
        Shot(shot);
    }
}

}  // namespace
}  // namespace wm
