#include "support/game/wire.h"

namespace wm::test {

void Settle(sandbox::GameServer& server) {
    constexpr std::chrono::seconds kPatience{60};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!server.IsIdle(NetMgr::Instance().Status())) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("The client and the sandbox never came to rest");
        }
        Time::BeginFrame(0);
        NetMgr::Instance().Run();
    }
}

void Deliver(MsgTypes type, const Record& record) {
    NetMgr::Instance().Dispatch(Frame(type, EncodeRecord(record)));
}

}  // namespace wm::test
