/*
 * The client's web requests are put to a sandbox back end, and the tests check what is sent, how
 * replies are read and what reaches the log. Most tests follow one pattern: override or break an
 * endpoint, start a request, run Exchange for the frames it needs, then look at the result.
 * Failures come back in different ways, such as a failure value, an empty pointer, a message box,
 * or no call at all, and each way is pinned here. The last two tests rebuild a back end or an
 * account store on the same file to show what outlives a restart.
 */
#include "core/local_save.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "login/web/web_req_mgr.h"
#include "login/web/web_requests.h"
#include "sdk/channels/halvor_sdk_implment.h"
#include "sdk/sdk_fixture.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

class BackEnd : public test::SdkTest {
protected:
    /// What one call of the request is answered with.
    template <class Result, class Request>
    Result Ask(Request request) {
        // Collecting the results in a list lets the size check catch a second answer as well as a
        // missing one.
        List<Result> results;
        request([&](const Result& result) { results.push_back(result); });
        Exchange();
        EXPECT_EQ(results.size(), 1U);
        return results.front();
    }

    // The data is pasted in as raw JSON text between a head that reports success, so a failure
    // afterwards comes from the data itself.
    void AnswerData(const std::string& endpoint, const std::string& data) {
        web.Override(endpoint, R"({"code":0,"message":"","data":)" + data + "}");
    }
};

TEST_F(BackEnd, SendsItsKeysInOrderAndKeepsSecretsOutOfTheLog) {
    const auto params = Ask<Ref<WebReqSdkParamRet>>(WebReqSdkParam::Req);
    EXPECT_FALSE(Contains(test::LoggedText(), params->sdkSecret));
    // Joined into one text, the keys are compared with their order, so a swapped pair fails as a
    // missing one would.
    EXPECT_EQ(Join(web.Requests("sdk-params").front().Keys(), " "),
              "platformId channelId version ip languageCode packageName packageVersion packageVersionCode");
}

TEST_F(BackEnd, GarbageIsAFailure) {
    // Each reply breaks one thing. The 100,000 open brackets would exhaust the stack of a parser
    // that recurses without a limit. The code 4294967296 is 2 to the power of 32: cut to 32 bits
    // it becomes 0 and would pass for success. The others have a wrong type, a missing field or a
    // code other than 0.
    const List<std::string> replies = {
        "",
        "<html>",
        "null",
        "[1]",
        std::string(100'000, '['),
        R"({"code":"0","message":"","data":{"languageCode":1}})",
        R"({"code":4294967296,"message":"","data":{"languageCode":1}})",
        R"({"code":0,"data":{"languageCode":1}})",
        R"({"code":5,"message":"","data":{"languageCode":1}})",
        R"({"code":0,"message":""})",
        R"({"code":0,"message":"","data":[]})",
        R"({"code":0,"message":"","data":{"languageCode":"1"}})",
    };
    for (const std::string& reply : replies) {
        web.Override("language", reply);
        EXPECT_EQ(Ask<int>(WebReqLanguage::Req), WebReqLanguage::kFailed) << reply.substr(0, 80);
    }
    // With the override gone the back end gives its own answer, 10, which shows that the bad
    // replies left no lasting mark on the request.
    web.Override("language", std::nullopt);
    EXPECT_EQ(Ask<int>(WebReqLanguage::Req), 10);
}

TEST_F(BackEnd, ABrokenOrMissingBackEndIsAFailure) {
    using enum sandbox::WebFault;
    test::AllowErrors("/api/v1/language");
    for (const auto fault : {Refuse, Corrupt, Truncate, Drop}) {
        web.Host().SetFault(fault, "language", 1);
        EXPECT_EQ(Ask<int>(WebReqLanguage::Req), WebReqLanguage::kFailed);
    }
    // Expected before the address changes, so the 503 must stem from one of the faults in the
    // loop.
    test::ExpectError("http fail error code: 503");
    // Nothing is expected to listen on this port, so here the connection fails, not the reply.
    Version().GamePHPURL = "http://127.0.0.1:1";
    EXPECT_EQ(Ask<int>(WebReqLanguage::Req), WebReqLanguage::kFailed);
}

// Without an address there is nobody to ask, and nobody answers: not even with a failure.
TEST_F(BackEnd, AnEmptyAddressSendsNothingAndNeverCallsBack) {
    // The callback takes any arguments, so one probe serves requests with different results. It
    // reports whether the callback ran within the frames of one Exchange.
    const auto tries = [&](auto request) {
        bool called = false;
        request([&](auto&&...) { called = true; });
        Exchange();
        return called;
    };
    Version().GamePHPURL = "";
    EXPECT_FALSE(tries(WebReqLanguage::Req));
    // The base address is good again here, so it is this kind of request that has nowhere to go.
    Version().GamePHPURL = web.Url() + "/";
    EXPECT_FALSE(tries([](auto done) {
        WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_ChannelPayNotifyUrl, {}, WebReqMgr::Handler(done));
    }));
    // This must be read before the last request, which does reach the endpoint. That request also
    // proves that the probe can return true.
    EXPECT_TRUE(web.Requests("language").empty());
    EXPECT_TRUE(tries(WebReqLanguage::Req));
}

TEST_F(BackEnd, ARefusalIsShownBeforeTheCallerHearsOfIt) {
    bool done = false;
    WebReqGiftCode::Req("NONSENSE", [&] { done = true; });
    Exchange();
    Settle();
    EXPECT_TRUE(Shows("no such gift code"));
    // The reply has arrived and its message is on screen, yet the caller waits: the callback runs
    // when the box is confirmed.
    EXPECT_FALSE(done);
    TapText("OK");
    EXPECT_TRUE(done);
}

TEST_F(BackEnd, ListsKeepTheirWholeElements) {
    const auto askServers = [&] {
        return Ask<Ref<QNPHPReturn_GameServerInfoList>>([](auto done) { WebReqGameServers::Req(1, done); });
    };
    EXPECT_TRUE(askServers()->getServerInfo(1)->isRecommend);

    // Of three elements one is kept. The id "12" is accepted as text and found as the number 12,
    // and an isRecommended of 2 does not count as recommended. The second element has no port, and
    // the third is not an object.
    AnswerData("servers",
               R"({"servers":[{"id":"12","ip":"a","port":7,"isRecommended":2},{"id":2,"ip":"a"},3]})");
    const auto list = askServers();
    EXPECT_EQ(list->allServerInfoList.size(), 1U);
    EXPECT_FALSE(list->getServerInfo(12)->isRecommend);

    // A null list is read as an empty one and the request succeeds. An id that is no number, as in
    // the next reply, fails the whole request, and the caller gets an empty pointer.
    AnswerData("servers", R"({"servers":null})");
    EXPECT_TRUE(askServers()->allServerInfoList.empty());
    AnswerData("servers", R"({"servers":[{"id":"x","ip":"a","port":7}]})");
    EXPECT_FALSE(askServers());

    // The second announcement has no type and is left out, while the first one is kept.
    AnswerData("announcements",
               R"({"annnouncements":[{"title":"a","content":"b","type":"1"},{"title":"a","content":"b"}]})");
    EXPECT_EQ(Ask<List<Ref<QNPHPReturn_GameBeforeNoticeItem>>>(WebReqBeforceNotice::Req).size(), 1U);
}

TEST_F(BackEnd, VerifiesOnlyTheRightPassword) {
    const auto account = accounts.Register("wren", "hunter-two");
    std::string token;
    WebReqLoginVerify::Req(5000, "", "", R"({"userName":"wren","userPassword":"hunter-two"})",
                           [&](auto, Ref<QNPHPReturn_SDKLoginVerify> result) { token = result->token; });
    Exchange();
    // The token is checked against the same account store that the back end uses, and must lead to
    // the account registered above.
    EXPECT_EQ(accounts.VerifyToken(token).value().id, account->id);

    // The channel logs in with the saved name and password, and the saved password is deliberately
    // not the registered one.
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, "wren");
    LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, "hunter-three");
    HalvorSDKImplment().Login();
    Exchange();
    Settle();
    EXPECT_TRUE(Shows("could not be verified"));
    EXPECT_FALSE(Contains(test::LoggedText(), token));
    // Both passwords begin with this text, so one check covers the right and the wrong one.
    EXPECT_FALSE(Contains(test::LoggedText(), "hunter-"));
}

TEST_F(BackEnd, AFailedVerificationShowsTheReplysMessageAndNoWordsOfItsOwn) {
    bool isCalled = false;
    // The empty message is the telling case: the box must still open, with an empty label and no
    // default words.
    for (const std::string message : {"Try the other door.", ""}) {
        // Doubled braces come out of Format as single ones; {0} alone is replaced by the message.
        web.Override("account-brant", Format(R"({{"code":0,"message":"{0}","data":{{}}}})", message));
        WebReqLoginVerify::Req(5000, "", "", "{}", [&](auto, auto) { isCalled = true; });
        Exchange();
        Settle();
        ASSERT_TRUE(IsShown("MessageBoxUI"));
        EXPECT_EQ(TextOf("MessageBoxUI/ContentLabel"), message);
        Tap("MessageBoxUI/OkButton");
        Settle();
    }
    // Confirming the box does not bring the callback, unlike the refused gift code, whose caller
    // is called after OK.
    EXPECT_FALSE(isCalled);
}

TEST_F(BackEnd, APlayersServersSurviveARestart) {
    const test::TempFolder folder;
    // The address stays on the back end that was asked last, so the report below goes to that one
    // too.
    const auto askRecent = [&](const sandbox::WebBackEnd& backEnd) {
        Version().GamePHPURL = backEnd.Url() + "/";
        return Ask<Ref<QNPHPReturn_GameRecentServerInfoList>>(WebReqPlayerServers::Req)->recentServers;
    };
    LocalSave::SetString(LocalSaveDef::WEB_ACCOUNTID, "7");
    {
        // The block ends this back end before the next is built, so the file is the only thing
        // that passes from one to the other.
        sandbox::WebBackEnd before(accounts, kKey, kIv, folder / "role_reports.json");
        EXPECT_TRUE(askRecent(before).empty());
        WebParams report = ChannelParams();
        for (const auto& [key, value] : {std::pair{"accountId", "7"},
                                         {"serverId", "2"},
                                         {"playerName", "Wren"},
                                         {"playerLevel", "3"},
                                         {"playerHeadId", "1"},
                                         {"playerVip", "0"}}) {
            report.Set(key, value);
        }
        WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_GameRoleInfo, report);
        Exchange();
    }
    sandbox::WebBackEnd after(accounts, kKey, kIv, folder / "role_reports.json");
    const auto recent = askRecent(after);
    ASSERT_EQ(recent.size(), 1U);
    // The server id was reported as the text "2" and comes back as a number.
    EXPECT_EQ(recent.front()->id, 2);
    EXPECT_EQ(recent.front()->player_name, "Wren");
}

TEST(SandboxAccounts, SurviveARestartWithoutTheirPasswords) {
    const test::TempFolder folder;
    const auto file = folder / "accounts.json";
    // The temporary store is gone at the end of this statement, so what follows depends on the
    // file alone.
    sandbox::Accounts(file).Register("wren", "hunter-two");
    EXPECT_FALSE(Contains(Files::Read(file), "hunter-two"));

    sandbox::Accounts accounts(file);
    // A name that is taken is refused after the restart as well, and the attempt does not replace
    // the password.
    EXPECT_FALSE(accounts.Register("wren", "other"));
    EXPECT_FALSE(accounts.CheckPassword("wren", "other"));
    // A channel's user and a registered account may share a name, but they are two accounts with
    // separate ids.
    EXPECT_NE(accounts.OfChannelUser("wren").id, accounts.CheckPassword("wren", "hunter-two").value().id);
}

}  // namespace
}  // namespace wm
