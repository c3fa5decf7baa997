#pragma once

#include <gmock/gmock.h>

#include "protocol/system/common_msg.pb.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm::test {

/// A client that is connected to the sandbox's login server over loopback, and notes what it hears.
class ConnectedTest : public testing::Test, public Tracked {
public:
    static constexpr std::uint32_t kStartTime = 1'700'000'000;

    void SetUp() override {
        WallClock::StepFrom(WallClock::TimePoint(std::chrono::seconds(kStartTime)));
        net.Init();
        net.OnConnectSuccEvent.Add(this, [this] { heard.push_back("connected"); });
        net.OnDisconnectAction.Add(this, [this] { heard.push_back("disconnected"); });
        net.OnNetworkErrorAction.Add(this, [this](const std::string&) { heard.push_back("box"); });
        net.RegMsgAction(MSG_COMMONMSG_SYNC, this, &ConnectedTest::OnCommand);
        Connect(sandbox::ServerRole::Login);
        ASSERT_THAT(Heard(), testing::ElementsAre("connected"));
    }

    // The manager outlives the test: left connected to this test's server, it would drop in the next one,
    // which would handle that as a lost connection; and its handlers would be registered once more.
    void TearDown() override {
        net.OnApplicationQuitEvent();
        net.Release();
    }

    void Connect(sandbox::ServerRole role) { net.Connect(server.kAddress, server.Port(role)); }

    void OnCommand(Ref<MSG::MsgCommonMsgSync> sync) { heard.push_back(ToString(sync->type)); }

    static MSG::MsgCommonMsgSync Command(std::uint32_t type) {
        MSG::MsgCommonMsgSync sync;
        sync.type = type;
        return sync;
    }

    /// What has happened since the last call, once the wire is quiet.
    std::vector<std::string> Heard() {
        Settle(server);
        return std::exchange(heard, {});
    }

    void RunFor(double seconds) {
        constexpr double kFrame = 0.25;
        for (; seconds > 0; seconds -= kFrame) {
            Time::BeginFrame(kFrame);
            net.Run();
            Settle(server);
        }
    }

    sandbox::GameServer server;
    NetMgr& net = NetMgr::Instance();
    std::vector<std::string> heard;
};

}  // namespace wm::test
