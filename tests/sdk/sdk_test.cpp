/*
 * The tests drive the client's SDK layer from both sides: they call its managers, and they act as
 * the host by sending texts or preparing answers. Requests are grouped by kind, a pair of ids, and
 * a reply finds its way back to the continuation kept for that kind. Channels differ in how they
 * log in and pay, so several tests start one channel and follow its messages up to the web back
 * end. Time guards drop early or repeated log-outs and payments, which is why many tests run the
 * clock on before they act.
 */
#include <functional>
#include <map>

#include "core/edition.h"
#include "core/local_save.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "protocol/system/channel.pb.h"
#include "protocol/system/player.pb.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"
#include "sdk/channel_mgr.h"
#include "sdk/channels/hf_sdk_implment.h"
#include "sdk/channels/sdk_implment.h"
#include "sdk/qn_sdk_ad_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "sdk/sdk_fixture.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using namespace sandbox;
using enum QNSDKEnumChannelType;
using Sdk = test::SdkTest;

// Longer than the five seconds within which a log-out is dropped; the payment tests wait as long
// before they buy.
constexpr float kPastTheGuards = 6;

TEST_F(Sdk, BadTextsOfTheHostAreLoggedWithoutTheirPayload) {
    // In order: JSON null, a callback id nobody handles, an id with no handler waiting, a text cut
    // off midway, data that is an object where text is expected, and data whose text is not JSON.
    // Each names a piece of the error that it must log.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "null == returnData"},
        {R"({"callback":-1})", "null == dealer"},
        {R"({"callback":600007,"data":"s3cret"})", "null == dealer"},
        {R"({"data":"s3cret)", "Get SDK Return Data Error! data: "},
        {R"({"callback":600002,"data":{"token":"s3cret"}})", "Get SDK Return Data Error! data: "},
        {R"({"callback":600002,"data":"s3cret"})", "Get SDK Return Data Error! data: "},
    };
    for (const auto& [text, error] : cases) {
        HostBridge::Send("connectSDKToOriel", text);
        // A frame after each text lets its error appear before the next text is sent.
        Step();
        test::ExpectError(error);
    }
    EXPECT_FALSE(Contains(test::LoggedText(), "s3cret"));
}

TEST_F(Sdk, WithoutAHostARequestIsDroppedWithItsLogLine) {
    HostBridge::SetHost(nullptr);
    // FAIL in the continuation means that the caller must hear nothing, not even of a failure.
    EXPECT_NO_THROW(QNSDKMainId001ProtocolMgr::Instance().reqSID004SDKConfig([](bool, auto) { FAIL(); }));
    test::ExpectError("QNSDKErrorLog-----QNSDKAccessMgr-connectOrielToSDK() :null == _m_wSDKAccessInterface");
}

// The pay entry asks nothing of the host: the channel's road runs until the bridge finds none.
TEST_F(Sdk, WithoutAHostAPaymentIsStillOrdered) {
    SDKMgr& sdk = StartChannel(BRANT_0);
    // The host is taken away after the channel has started, so the payment alone has to cope
    // without it.
    HostBridge::SetHost(nullptr);
    RunFor(kPastTheGuards);
    sdk.Pay(1, [](bool) { FAIL(); });
    Exchange();
    // The order goes to the web back end before the bridge looks for a host, so it is placed
    // although the payment cannot go on.
    EXPECT_EQ(web.Requests("order").size(), 1U);
    test::ExpectError("null == _m_wSDKAccessInterface");
}

TEST_F(Sdk, RepliesGoToTheLastContinuationOfTheirKind) {
    auto& requests = QNSDKMainId001ProtocolMgr::Instance();
    List<std::string> failedPaths;
    // The second request replaces this continuation before any reply is handled, so it must not
    // run. The third brings none and leaves the second in place, which therefore hears all three
    // replies.
    requests.reqSID007ReadyStreammingAssetFile("/a", "x", [](bool, auto) { FAIL(); });
    requests.reqSID007ReadyStreammingAssetFile("//b", "x", [&](bool success, auto result) {
        EXPECT_FALSE(success);
        failedPaths.push_back(result->srcFilePath);
    });
    requests.reqSID007ReadyStreammingAssetFile("c", "x");
    Step();
    // One leading slash is taken off each path: "/a" gives "a", "//b" gives "/b", and "c" stays as
    // it is.
    EXPECT_EQ(Join(failedPaths, " "), "a /b c");
}

// Each kind names its ids, its return dealer and its return operation apart: a slip in any of them sends the
// request under another kind or hands its reply to another kind's continuation.
TEST_F(Sdk, EachKindGoesOutUnderItsIdsAndComesBackToItsOwnContinuation) {
    auto& system = QNSDKMainId001ProtocolMgr::Instance();
    auto& userCentre = QNSDKMainId002ProtocolMgr::Instance();
    auto& payment = QNSDKMainId003ProtocolMgr::Instance();
    auto& devices = QNSDKMainId005ProtocolMgr::Instance();
    auto& login = QNSDKMainId011ProtocolMgr::Instance();
    const AccountDataInfo& account = GameDataCenter::Instance().GameInfo();
    std::map<SdkKind, int> answers;
    // The kind is copied into the continuation, which runs long after this call, and auto&&...
    // lets one counter accept the reply type of any request.
    const auto to = [&answers](SdkKind kind) {
        return [&answers, kind](bool, auto&&...) { ++answers[kind]; };
    };
    // Each row gives its kind twice: first as the ids under which the host should see the request,
    // then as the counter that the reply should raise.
    const std::pair<SdkKind, std::function<void()>> kinds[] = {
        {{1, 1}, [&] { system.reqSID001Permessions(to({1, 1})); }},
        {{1, 2}, [&] { system.reqSID002InitSDK(to({1, 2})); }},
        {{1, 3}, [&] { system.reqSID003UpdateSDK(to({1, 3})); }},
        {{1, 4}, [&] { system.reqSID004SDKConfig(to({1, 4})); }},
        {{1, 7}, [&] { system.reqSID007ReadyStreammingAssetFile("a", "b", to({1, 7})); }},
        {{1, 8}, [&] { system.reqSID008DeleteFile("a", to({1, 8})); }},
        {{1, 9}, [&] { system.reqSID009ReadyOBBFile("a", "b", to({1, 9})); }},
        {{1, 11}, [&] { system.reqSID011SDKIsHaveExitGameTipBox(to({1, 11})); }},
        {{1, 13}, [&] { system.reqSID013SDKIsShowExitTipBoxForInGame(to({1, 13})); }},
        {{1, 14}, [&] { system.reqSID014SDKAdfrom(to({1, 14})); }},
        {{2, 6}, [&] { userCentre.reqSID006UserCenterAmount({}, to({2, 6})); }},
        {{2, 7}, [&] { userCentre.reqSID007UserCenterMsgByIndex(0, {}, to({2, 7})); }},
        {{2, 8}, [&] { userCentre.reqSID008ProcessUserCenterByIndex(0, {}, to({2, 8})); }},
        {{3, 1}, [&] { payment.reqSID001IsUsePlatformPayWnd(to({3, 1})); }},
        {{3, 2}, [&] { payment.reqSID002BuyGoods({}, account, to({3, 2})); }},
        {{3, 4}, [&] { payment.reqSID004IsHaveSDKShowPrice(to({3, 4})); }},
        {{3, 5}, [&] { payment.reqSID005SDKShowPrice("a", to({3, 5})); }},
        {{3, 6}, [&] { payment.reqSID006SDKCheckPay("a", account, to({3, 6})); }},
        {{3, 7}, [&] { payment.reqSID007IsGetGameOrderId(to({3, 7})); }},
        {{3, 8}, [&] { payment.reqSID008IsGetSDKRechargeUrl(to({3, 8})); }},
        {{4, 5},
         [&] { QNSDKMainId004ProtocolMgr::Instance().reqSID005ADGameEvent({}, account, to({4, 5})); }},
        {{5, 1}, [&] { devices.reqSID001OpenUrl("a", to({5, 1})); }},
        {{5, 2}, [&] { devices.reqSID002ReStartGame(to({5, 2})); }},
        {{5, 3}, [&] { devices.reqSID003Permessions("a", to({5, 3})); }},
        {{5, 5}, [&] { devices.reqSID005ShowMsgCallBack(1, to({5, 5})); }},
        {{5, 6}, [&] { devices.reqSID006StorageSizeByPath("a", to({5, 6})); }},
        {{5, 7}, [&] { devices.reqSID007ReadyStreammingAssetFile({}, to({5, 7})); }},
        {{5, 8}, [&] { devices.reqSID008ClearAllLocalPush(to({5, 8})); }},
        {{5, 9}, [&] { devices.reqSID009AppInfo(to({5, 9})); }},
        {{11, 1}, [&] { login.reqSID001SDKLogin({}, false, "", to({11, 1})); }},
        {{11, 2}, [&] { login.reqSID002BrantChannelId(to({11, 2})); }},
    };
    // All requests are sent before Exchange runs, so all continuations wait together and a
    // misdirected reply would raise a wrong counter.
    for (const auto& [kind, send] : kinds) {
        send();
    }
    Exchange();
    for (const auto& [kind, send] : kinds) {
        SCOPED_TRACE(Format("{0}/{1}", kind.first, kind.second));
        // The first count finds a request sent under wrong ids, the second a reply that went to
        // the wrong continuation or was lost.
        EXPECT_EQ(host->Requests(kind).size(), 1U);
        EXPECT_EQ(answers[kind], 1);
    }
}

TEST_F(Sdk, AFailedStartOffersARetry) {
    host->channelId = 7;
    host->Fail(kSdkInit);
    bool done = false;
    StartChannel(BRANT_0).InitSDK([&] { done = true; });
    Exchange();
    Settle();
    EXPECT_FALSE(done);
    // The channel id that the host names is taken over even though the start failed.
    EXPECT_EQ(Version().channelId, 7U);
    // The prepared failure is used up by the first try, so the retry succeeds with no further
    // change to the host.
    TapText("Retry");
    Exchange();
    EXPECT_TRUE(done);
}

TEST_F(Sdk, AnUnsupportedChannelIsNoSilentDeadEnd) {
    StartChannel(KZLume).InitSDK([] { FAIL(); });
    Settle();
    EXPECT_TRUE(Shows("Retry"));
}

// With the SDK switched off, both calls run their continuation at once: no frame passes before the
// count is read. Submitting role data must get by without a host too.
TEST_F(Sdk, SwitchedOffItNeedsNoHost) {
    ClientConfig::Current().useSdk = false;
    HostBridge::SetHost(nullptr);
    int done = 0;
    StartChannel(BRANT_0).InitSDK([&] { ++done; });
    QNSDKLogicMgr::Instance().UpdateSDK([&] { ++done; });
    SDKMgr::Instance().SubmitRoleData({QNSDKEnumADGameEventType::GE_UPLEVEL});
    EXPECT_EQ(done, 2);
}

TEST_F(Sdk, OnlyTheFirstLoginAndTheOneAfterAResetAreAutomatic) {
    SDKMgr& sdk = StartChannel(BRANT_0);
    const auto logsInAutomatically = [&] {
        // A cancelled login still uses up the automatic one. The failure is prepared anew for each
        // try, so no login completes and just the flag in the request is compared.
        host->Fail(kSdkLogin, "cancelled");
        sdk.Login();
        Exchange();
        return LastRequest(kSdkLogin)["isAutoLogin"] == 1;
    };
    EXPECT_TRUE(logsInAutomatically());
    EXPECT_FALSE(logsInAutomatically());
    // A change of user on the host's side is the reset after which the next login is automatic
    // again.
    host->SwitchUser("other");
    Step();
    EXPECT_TRUE(logsInAutomatically());
}

TEST_F(Sdk, TheAggregatorsLoginDataIsVerifiedAndNotLogged) {
    StartChannel(BRANT_0).Login();
    Exchange();
    const WebParams sent = web.Requests("account-brant").front();
    EXPECT_EQ(sent.At("channelAccountId"), host->userId);
    // The token that is sent holds more than the session token, so it is searched and not compared
    // as a whole.
    EXPECT_TRUE(Contains(sent.At("token"), host->sessionToken));
    EXPECT_FALSE(Contains(test::LoggedText(), host->sessionToken));
}

// Counted from the start of the game's time, so the first seconds drop one too.
TEST_F(Sdk, LogoutsWithinFiveSecondsAreDropped) {
    StartChannel(BRANT_0);
    // The fixture restarts the clock, so this call comes near second 0 and falls inside the guard.
    EXPECT_FALSE(QNSDKLogicMgr::Instance().Logout());
    RunFor(kPastTheGuards);
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCESSTOKEN, "token");
    // About six seconds in, the host's log-out is accepted, and the saved access token goes with
    // it.
    host->LogOut();
    RunFor(3);
    EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::LOGIN_ACCESSTOKEN));
    // Three seconds after the accepted log-out this one is dropped. It must not restart the count:
    // three seconds later six have passed since the accepted one, and the last call succeeds.
    EXPECT_FALSE(QNSDKLogicMgr::Instance().Logout());
    RunFor(3);
    EXPECT_TRUE(QNSDKLogicMgr::Instance().Logout());
}

TEST_F(Sdk, AUserCentreThatEchoesItsIndexStillEnds) {
    // The reply names index 0 whichever entry was asked for. A walk that took its position from
    // the reply would ask for the same entry without end.
    host->AnswerWith({2, 7}, R"({"msg":"Help","index":0})");
    QNSDKLogicMgr::Instance().GetUserCenterConfig();
    Exchange();
    EXPECT_EQ(Join(QNSDKLogicMgr::Instance().UserCenterList(), ","), "Help");
}

TEST_F(Sdk, APurchaseIsOrderedPaidAndReported) {
    SDKMgr& sdk = StartChannel(BRANT_0);
    QNSDKADMgr::Instance().Init();
    std::string results;
    const auto buy = [&] {
        // One letter is added for each callback, so a purchase that is dropped without a call
        // leaves no trace in the text.
        sdk.Pay(1, [&](bool success) { results += success ? "y" : "n"; });
        Exchange();
    };
    std::string paidProduct;
    web.OnOrderPaid([&](const WebParams& order) { paidProduct += order.At("productId"); });
    RunFor(kPastTheGuards);
    buy();
    // Bought again at once, this one falls inside the guard and is dropped without a callback.
    buy();
    // The number of fields is fixed as well, so a field lost from the purchase or added to it is
    // noticed.
    EXPECT_EQ(LastRequest(kSdkBuy).size(), 29U);
    EXPECT_EQ(LastRequest(kSdkBuy)["rmbMoney"], "0.99");
    EXPECT_EQ(LastRequest(kSdkGameEvent)["sdkProductId"], "101");

    RunFor(kPastTheGuards);
    // Here the order is placed but the host refuses the payment; in the last purchase the order's
    // own reply is unreadable. Both report failure.
    host->Fail(kSdkBuy);
    buy();
    RunFor(kPastTheGuards);
    web.Override("order", "nonsense");
    buy();
    // Four purchases give three letters: success, nothing for the dropped one, then two failures.
    // Only the first was paid, so the product appears once.
    EXPECT_EQ(results, "ynn");
    EXPECT_EQ(paidProduct, "1");
    QNSDKADMgr::Instance().Release();
}

// As when a second game starts in the process: the first one's watch has ended with it.
TEST_F(Sdk, ALogoutIsReportedOnceAfterAnEarlierGame) {
    StartChannel(BRANT_0);
    QNSDKADMgr& watch = QNSDKADMgr::Instance();
    watch.Init();
    // If Release left its watch on the stage changes, the second Init would add another, and the
    // one switch below would be reported twice.
    watch.Release();
    watch.Init();
    // The new stage comes first and the one before it second, so this is a step from the main
    // stage back to the login.
    StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Login, eGameStage::eGS_Main);
    Exchange();
    watch.Release();
    EXPECT_EQ(host->Requests(kSdkGameEvent).size(), 1U);
}

TEST_F(Sdk, EnteringTheWorldIsReportedOnce) {
    using enum eGameStage;
    StartChannel(BRANT_0);
    GameDataCenter::Instance().GameInfo().roleName = "Wren";
    // Each pair is the current stage followed by the previous one. Coming back to the main stage
    // from a fight is among them, since that must not count as entering the world anew.
    const std::pair<eGameStage, eGameStage> switches[] = {{eGS_Login, eGS_Launch},
                                                          {eGS_Main, eGS_SelectRole},
                                                          {eGS_Main, eGS_Fight},
                                                          {eGS_Login, eGS_Main},
                                                          {eGS_Main, eGS_Login}};
    for (const auto& [current, previous] : switches) {
        QNSDKADMgr::Instance().onSwitchGameStageSuccessAction(current, previous);
    }
    std::string events;
    for (const std::string& request : host->Requests(kSdkGameEvent)) {
        events += Json::parse(request)["eventIndex"].dump();
    }
    // The indexes are strung together, so the text fixes both which events went out and their
    // order. Five switches cannot all have reported in three digits.
    EXPECT_EQ(events, "134");
}

TEST_F(Sdk, AChannelWithItsOwnMessagesLogsInThroughItsCallback) {
    StartChannel(MT).Login();
    EXPECT_EQ(host->PublisherTexts().back(), R"({"func":"login"})");
    // Here succ is a JSON boolean, where this channel expects text. The message is logged as an
    // error and starts no verification, so the web sees one request, from the message after it.
    HostBridge::Send("Callback", R"({"type":"loginResult","succ":true})");
    HostBridge::Send("Callback",
                     R"({"type":"loginResult","succ":"true","accountid":"7","sessionID":"s3cret"})");
    Exchange();
    test::ExpectError("succ");
    ASSERT_EQ(web.Requests("account-").size(), 1U);
    EXPECT_EQ(web.Requests("account-").front().At("token"), "s3cret");
    EXPECT_FALSE(Contains(test::LoggedText(), "s3cret"));
}

TEST_F(Sdk, TheIosTwinsVerifyTheSessionThatTheyWereSent) {
    SDKMgr& sdk = StartChannel(BNMS_IOS);
    sdk.InitSDK([] {});
    sdk.Login();
    // ExpectError returns how many lines matched, so this also shows that the start was logged
    // once.
    EXPECT_EQ(test::ExpectError("[PWMark] InitSDK Start"), 1);
    EXPECT_EQ(test::ExpectError("[PWMark] InitSDK finish"), 1);
    HostBridge::Send("Callback", R"({"function":"Login","result":0,"accountid":"7","sessionID":"s"})");
    Exchange();
    // The token is itself a JSON text made from the two values of the callback, with the session's
    // key written in small letters.
    EXPECT_EQ(web.Requests("account-").front().At("token"), R"({"accountid":"7","sessionid":"s"})");
}

TEST_F(Sdk, TheSvIosChannelRemembersWhoLoggedIn) {
    SDKMgr& sdk = StartChannel(SV_IOS);
    sdk.Login();
    HostBridge::Send("Callback", R"({"type":"loginResult","succ":"true","userId":"u7","token":"t"})");
    Exchange();
    // The user id is kept in the channel's own implementation and also sent to the web as the
    // channel account.
    EXPECT_EQ(sdk.GetImplement<HFSDKImplment>()->UserId(), "u7");
    EXPECT_EQ(web.Requests("account-").front().At("channelAccountId"), "u7");
}

// The vest edition's script library has its own player, which this payment does not ask.
TEST_F(Sdk, TheBnmsPaymentNamesThePlayerManagersRole) {
    MSG::PlayerSelfInfoSync self;
    self.dbid = 4021;
    self.name = "Wren";
    self.roleType = 1;
    self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
    // The role must be known to the client before the payment, which reads its name and id from
    // there. The id 4021 goes out as text.
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    SDKMgr& sdk = StartChannel(BNMS_IOS);
    RunFor(kPastTheGuards);
    Edition::SetVest(true);
    sdk.Pay(1, [](bool) { FAIL(); });
    Exchange();
    // The edition is set for the whole process, so it is put back before later tests run.
    Edition::SetVest(false);
    const Json sent = Json::parse(host->PublisherTexts().back());
    EXPECT_EQ(sent["GameRoleName"], "Wren");
    EXPECT_EQ(sent["GameRoleID"], "4021");
}

TEST_F(Sdk, OnlyThisChannelsSwitchesCount) {
    // The entry carries just a channel code; its switches keep their default values, which forbid
    // payment.
    const auto forbid = [&](std::uint32_t channel) {
        MSG::MsgChannelInfoSync sync;
        sync.channelInfos.push_back(MakeRef<MSG::MsgChannelInfo>());
        sync.channelInfos.back()->channelCode = channel;
        Receive(MSG_CHANNEL_INFO_SYNC, sync);
    };
    // An entry for the neighbouring channel must leave payment open, and the same entry under this
    // channel's id must close it.
    forbid(Version().channelId + 1);
    EXPECT_TRUE(ChannelMgr::Instance().IsCanPay());
    forbid(Version().channelId);
    EXPECT_FALSE(ChannelMgr::Instance().IsCanPay());
}

}  // namespace
}  // namespace wm
