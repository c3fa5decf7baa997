#pragma once

#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgRedeemCodeRes;
}

namespace wm {

/// Gift codes. The server's reply names a refusal or lists what the code gave; the syncs credit it.
class RedeemCodeMgr : public Singleton<RedeemCodeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// The game-server form of a redeem; the redeem window goes through the web back end instead.
    void SendRedeemCodeReq(const std::string& code);

    Event<Ref<MSG::MsgRedeemCodeRes>> OnRedeemCodeResAction;

private:
    /// The redeem reply, under the name that the bug report module's handler has too.
    void onReportBugRes(Ref<MSG::MsgRedeemCodeRes> reply);
};

}  // namespace wm
