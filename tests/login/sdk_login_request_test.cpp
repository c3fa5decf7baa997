/*
 * Sends login requests through the login manager to the sandbox server and reads the last one back
 * from the wire. The channel is held in data shared by the whole process, so the fixture keeps the
 * value it found and puts it back after each test.
 */
#include "app/game_data_center.h"
#include "login/login_mgr.h"
#include "net/connected_test.h"
#include "protocol/system/sdk.pb.h"

namespace wm {
namespace {

class SdkLoginRequest : public test::ConnectedTest {
protected:
    void SetUp() override {
        ConnectedTest::SetUp();
        // What the login server makes of the token is not what these cases are about.
        server.Override(MSG_SDK_PHP_LOGIN_REQ, [](sandbox::Session&, const Frame&) {});
    }

    void TearDown() override {
        Channel() = kept;
        ConnectedTest::TearDown();
    }

    static QNSDKEnumChannelType& Channel() { return GameDataCenter::Instance().GetVersionInfo().channelType; }

    // Copied while the fixture is constructed, before a test can assign through the reference that
    // Channel() returns.
    const QNSDKEnumChannelType kept = Channel();
};

TEST_F(SdkLoginRequest, AMissingExtraValueTravelsAsZeroAndOneChannelAsTheFirst) {
    using enum QNSDKEnumChannelType;
    // An empty extra value is sent as "0", but a single space is not empty and travels unchanged.
    const struct {
        QNSDKEnumChannelType channel;
        std::string extValue;
        std::string sentExtValue;
        std::uint32_t sentChannel;
    } cases[] = {{DREX5, "", "0", 0}, {DREX5_IOS, " ", " ", 5}, {SV, "zone=3", "zone=3", 8}};
    for (const auto& [channel, extValue, sentExtValue, sentChannel] : cases) {
        Channel() = channel;
        // The token differs from case to case, so a request left over from the case before cannot
        // pass for this one.
        LoginMgr::Instance().SDKPHPLoginReq("token-" + extValue, extValue);
        test::Settle(server);
        const auto sent = server.Wire().Last<MSG::MsgSdkPHPLoginReq>(MSG_SDK_PHP_LOGIN_REQ);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->phpToken, "token-" + extValue);
        EXPECT_EQ(sent->extValue, sentExtValue) << static_cast<int>(channel);
        EXPECT_EQ(sent->channel, sentChannel) << static_cast<int>(channel);
    }
}

}  // namespace
}  // namespace wm
