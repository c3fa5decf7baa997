/*
 * Shares items through ChatTool in a sandbox world and reads the requests that reach the server's
 * wire.
 */
#include "protocol/activity/chat.pb.h"
#include "sandbox/server/game_server.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_tool.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

constexpr std::uint32_t kWingedSeed = 100001;
constexpr std::uint32_t kNoSuchItem = 999999;

class ChatShare : public test::SandboxWindowTest {
protected:
    ChatShare() {
        EnterWorld();
        // Only what the client sends matters here.
        server.Override(MSG_TALK_SEND_MSG_REQ, [](sandbox::Session&, const Frame&) {});
    }

    List<Ref<MSG::MsgTalkSendMsgReq>> Sent() {
        // Settling first lets a request still under way reach the wire before it is read.
        test::Settle(server);
        return server.Wire().All<MSG::MsgTalkSendMsgReq>(MSG_TALK_SEND_MSG_REQ);
    }
};

TEST_F(ChatShare, AnItemGoesToThisServerAndOneTheTablesLackGoesNowhere) {
    ChatTool::ShareItemId(kNoSuchItem);
    // An item id without a config entry logs one error. The single request counted below shows
    // that nothing was sent for it.
    EXPECT_EQ(test::ExpectError("no config key 999999"), 1);
    ChatTool::ShareItemId(kWingedSeed);
    const List<Ref<MSG::MsgTalkSendMsgReq>> sent = Sent();
    ASSERT_EQ(sent.Count(), 1);
    const MSG::MsgTalkContent& talk = *sent.front()->talkContent;
    EXPECT_EQ(talk.type, eCCT_ThisServer);
    EXPECT_EQ(talk.chatTalkType, eCTT_Item);
    EXPECT_EQ(talk.targetPlayerId, 0U);
    EXPECT_EQ(talk.itemId, kWingedSeed);
}

}  // namespace
}  // namespace wm
