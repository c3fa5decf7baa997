#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgTestNetRes;
}

namespace wm {

/// While started, floods the connection with numbered requests and logs how many were answered.
class TestNetMgr : public Singleton<TestNetMgr>, public IGameModule, public ITimeModule {
public:
    static constexpr int ONE_SEND_MAX_CNT = 500;

    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    void Start() { isStart = true; }
    void Stop() { isStart = false; }

private:
    void sendTestNumber();
    void onTestNetRes(Ref<MSG::MsgTestNetRes> reply);

    std::uint32_t unNumber = 1;
    bool isStart = false;
};

}  // namespace wm
