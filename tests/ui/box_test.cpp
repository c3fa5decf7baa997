/*
 * Drives the game's message, update and privacy boxes through their real buttons and checks which
 * action each answer runs. Actions made by `Note` add a word to `answers`, so one comparison shows
 * which ran, in what order and how often. The boxes are shared instances that are used again from
 * one request to the next, and several tests check that nothing of an earlier request is left. The
 * `BoxGallery` tests take pictures of the same boxes.
 */
#include "app/game_data_center.h"
#include "app/version/agreement_cfg_data.h"
#include "app/version/game_version_mgr.h"
#include "core/local_save.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/boxes/confirm_box_ui.h"
#include "ui/boxes/hot_update_ui.h"
#include "ui/boxes/message_box2_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/pre_ui_mgr.h"
#include "ui/boxes/privacy_ui.h"
#include "ui/boxes/version_box_ui.h"

namespace wm {
namespace {

using enum eMessageBoxType;

class BoxTest : public test::WindowTest {
protected:
    // The first wait lets a box that was just requested come up, since a tap on a hidden button
    // throws. The second lets the effects of the answer finish before the test looks at them.
    void Answer(const test::Target& button) {
        Settle();
        Tap(button);
        Settle();
    }

    // Appends and does not assign, so an action that ran twice shows as "okok". The word is
    // copied, but `answers` belongs to the fixture, so the action must not run after the test.
    Action<> Note(std::string word) {
        return [this, word] { answers += word; };
    }

    // Plays the result of a version check at login. The update tag goes into the client's data
    // before the result is handed on, so that it is in place when the handler runs.
    void AnnounceVersion(LoginVersionError error, QNSDKEnumUpdateClientTag tag, const std::string& url = {}) {
        PreUIMgr::Instance().Init();
        GameDataCenter::Instance().GameClientInfo().updateClientTag = tag;
        GameVersionMgr::Instance().OnCheckLoginVersionAction(error, url);
        Settle();
    }

    std::string answers;
};

using BoxGallery = BoxTest;

TEST_F(BoxTest, TheLatestRequestWinsAndItsActionMayAskAgain) {
    MessageBoxUI& box = MessageBoxUI::Instance();
    box.ShowMsgBoxUI(eMBT_Ok, "Replaced", Note("replaced"));
    // There is no wait after the request before, so this one replaces it at once. Its action asks
    // again while its own answer is still being handled, and the new question must survive the
    // closing of the old one.
    box.ShowMsgBoxUI(eMBT_YesNo, "First",
                     [&] { box.ShowMsgBoxUI(eMBT_YesNo, "Second", Note("yes"), Note("no")); });
    Answer("MessageBoxUI/YesButton");
    EXPECT_TRUE(Shows("Second"));
    EXPECT_FALSE(IsShown("MessageBoxUI/OkButton"));

    Answer("MessageBoxUI/NoButton");
    // Also proves that the action of the replaced request never ran, as "replaced" would stand in
    // front.
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(BoxTest, AnUntitledBoxHasNoEmptyRibbon) {
    // The title comes and goes on the same box: the third case fails if the ribbon of the second
    // is left showing.
    const std::pair<std::string, bool> titles[] = {{"", false}, {"Oops", true}, {"", false}};
    for (const auto& [title, ribbon] : titles) {
        ConfirmBoxUI::Instance().ShowMsgBoxUI(eMBT_Ok, title, "That code is not known.", "OK", "", nullptr);
        Settle();
        EXPECT_EQ(IsShown("ConfirmBoxUI/TitleSprite"), ribbon) << title;
        EXPECT_EQ(IsShown("ConfirmBoxUI/TitleLabel"), ribbon) << title;
    }
}

TEST_F(BoxTest, ACloseThatHadToWaitDoesNotWipeTheNextRequest) {
    MessageBoxUI& box = MessageBoxUI::Instance();
    box.ShowMsgBoxUI(eMBT_Ok, "First");
    // Nothing steps between the close and the next request, so the close may still be under way
    // when "Second" arrives.
    box.SetVisible(false);
    box.ShowMsgBoxUI(eMBT_Ok, "Second", Note("ok"));
    Answer("MessageBoxUI/OkButton");
    EXPECT_EQ(answers, "ok");
}

TEST_F(BoxTest, ANetworkErrorRepeatedEveryFrameLeavesItsButtonPressable) {
    MessageBoxUI::Instance().Init();
    NetMgr::Instance().OnNetworkErrorAction("Damaged");
    Settle();
    EXPECT_TRUE(Shows("Damaged"));

    const Vec2 point = TouchPoint("MessageBoxUI/OkButton");
    TouchDown(point);
    // The same message arrives between press and release, as it does when an error repeats each
    // frame. The press must still count, and since only this request has an action, "ok" shows
    // that the newest one is run.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMBT_Ok, "Damaged", Note("ok"));
    TouchUp(point);
    EXPECT_EQ(answers, "ok");
}

TEST_F(BoxTest, TheBlockNoticeCountsStartedMinutesAndQuits) {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // A block that ends right now is already over, so no box appears.
    MessageBoxUI::Instance().OnBlockTimeAction(now, "Over");
    EXPECT_FALSE(MessageBoxUI::Instance().IsVisible());

    // 61 seconds are one full minute and one second of the next, and a started minute counts
    // whole, so the notice says 2.
    MessageBoxUI::Instance().OnBlockTimeAction(now + 61, "");
    Settle();
    EXPECT_TRUE(Shows("in 2 min"));
    Tap("MessageBoxUI/OkButton");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(BoxTest, OnlyANewerBigOrSmallVersionWithATagIsAskedAbout) {
    using enum LoginVersionError;
    // Neither may open the box: the first has a forcing tag but the wrong kind of error, the
    // second the right kind of error but a tag that asks for no update.
    AnnounceVersion(LoginVersionError_BugVersionError, QNSDKEnumUpdateClientTag::FORCE_UPDATE);
    AnnounceVersion(LoginVersionError_BigVersionError, QNSDKEnumUpdateClientTag::NOT_UPDATE);
    EXPECT_FALSE(VersionBoxUI::Instance().IsVisible());

    // Takes the place of the real browser, and notes each address that would have been opened.
    Browser::SetOpener([this](const std::string& url) { answers += url; });
    AnnounceVersion(LoginVersionError_SmallVersionError, QNSDKEnumUpdateClientTag::FORCE_UPDATE,
                    "file:///bin/sh");
    Answer("VersionBoxUI/OkButton");
    // Takes the logged refusal, which would otherwise fail the test at its end.
    test::ExpectError("not a web address");
    EXPECT_TRUE(Application::IsQuitting());

    AnnounceVersion(LoginVersionError_BigVersionError, QNSDKEnumUpdateClientTag::TIP_UPDATE,
                    "https://example.org");
    Answer("VersionBoxUI/YesButton");
    // Only the web address is there, so the file address before it never reached the opener.
    EXPECT_EQ(answers, "https://example.org");
}

TEST_F(BoxTest, TheDownloadSizeChoosesItsUnitAndTheWifiAdvice) {
    // With nothing to download no box appears. The action is not run either, or "never" would
    // stand in `answers` at the end.
    HotUpdateUI::Instance().ShowABSize(0, Note("never"));
    EXPECT_FALSE(HotUpdateUI::Instance().IsVisible());

    // The cases lie on both sides of each limit. The unit is chosen before rounding: 1048575 bytes
    // are just under 1 MB and so read "1024.00KB". The advice goes by the bytes and not by the
    // text: 5242879 and 5242880 both read "5.00MB", but only the second, exactly 5 * 1024 * 1024,
    // brings it.
    const std::tuple<std::int64_t, const char*, bool> cases[] = {
        {1023, "1023B", false},     {1024, "1.00KB", false},    {1048575, "1024.00KB", false},
        {1048576, "1.00MB", false}, {5242879, "5.00MB", false}, {5242880, "5.00MB", true},
    };
    for (const auto& [bytes, text, advisesWifi] : cases) {
        HotUpdateUI::Instance().ShowABSize(bytes, Note("download"));
        Settle();
        EXPECT_EQ(TextOf("ABSizeTitleLabel"), text);
        EXPECT_EQ(IsShown("WifiLabel"), advisesWifi) << bytes;
    }
    Answer("HotUpdateUI/YesButton");
    // Six requests and one answer give one "download", so replaced requests do not run their
    // actions.
    EXPECT_EQ(answers, "download");
}

TEST_F(BoxTest, AcceptingTheAgreementIsSavedAndGoesOnOnce) {
    PrivacyUI::Instance().PreLoginShowUI(Note("accepted"));
    Answer("PrivacyUI/AgreementButton");
    Answer("PrivacyUI/ConsentButton");
    EXPECT_TRUE(LocalSave::GetBool("ACCEPT_AGREEMENT_SIGN"));

    // Opens the window again without a new action. Consenting once more must not repeat the first
    // one, so `answers` keeps a single "accepted".
    Show<PrivacyUI>();
    EXPECT_TRUE(IsShown("PrivateContainer"));
    Answer("PrivacyUI/ConsentButton");
    EXPECT_EQ(answers, "accepted");
}

TEST_F(BoxGallery, MessageBoxes) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMBT_YesNo,
                                          "Release Brookle into the wild? It will not come back.");
    Settle();
    Shot("box_message");
    // Each box is answered before the next opens, so that the next picture does not show both.
    Answer("MessageBoxUI/NoButton");

    MessageBox2UI::Instance().ShowMsgBoxUI(eMBT_Ok, "Your account is ready. Welcome to Wildmere!");
    Settle();
    Shot("box_message2");
    Answer("MessageBox2UI/OkButton");

    ConfirmBoxUI::Instance().ShowMsgBoxUI(eMBT_Ok, "", "This gift code has already been used.", "OK", "",
                                          nullptr);
    Settle();
    Shot("box_untitled");
}

TEST_F(BoxGallery, RetryOrQuit) {
    ConfirmBoxUI::Instance().ShowRetryOrQuit("The server could not be reached.", Note("retry"));
    Settle();
    Shot("box_retry");
    // Finds the button by its label, so this also checks the wording that the player sees.
    TapText("Retry");
    EXPECT_EQ(answers, "retry");
}

TEST_F(BoxGallery, Updates) {
    AnnounceVersion(LoginVersionError::LoginVersionError_BigVersionError,
                    QNSDKEnumUpdateClientTag::TIP_UPDATE);
    Shot("box_version");
    VersionBoxUI::Instance().SetVisible(false);

    // 12,900,000 bytes are about 12.30 MB, which is over the limit of 5 MB, so the picture
    // includes the Wi-Fi advice. No button is pressed, so no action is needed.
    HotUpdateUI::Instance().ShowABSize(12'900'000, nullptr);
    Settle();
    Shot("box_download");
}

TEST_F(BoxGallery, Privacy) {
    // The window's texts are static data, set before it opens so that the picture shows known
    // wording, with a paragraph break in it.
    AgreementCfgDataMgr::agreementCfgData = AgreementCfgData{
        .privacyAgrement =
            "We keep your account name and your progress, so that you can go on where you stopped."
            "\n\nWe pass nothing on to anyone else.",
        .userAgreement = "Be kind to other players.",
        .copyRights = ""};
    Show<PrivacyUI>();
    Shot("box_privacy");
}

}  // namespace

}  // namespace wm
