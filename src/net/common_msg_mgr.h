#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace MSG {
struct MsgCommonMsgRes;
struct MsgCommonMsgSync;
}  // namespace MSG

namespace wm {

/// Numbered commands that need no record of their own. What they mean is between the server and the
/// subscribers; a body that does not decode raises nothing.
class CommonMsgMgr : public Singleton<CommonMsgMgr>, public IGameModule {
public:
    Event<Ref<MSG::MsgCommonMsgSync>> OnCommonMsgSyncAction;
    Event<Ref<MSG::MsgCommonMsgRes>> OnCommonMsgResAction;

    void Init() override;
    void Release() override;

    void SendMsg(std::uint32_t type, std::uint32_t param1, std::uint32_t param2, std::uint32_t param3,
                 std::uint32_t param4);

private:
    void onCommonMsgSync(Ref<MSG::MsgCommonMsgSync> sync);
    void onCommonMsgRes(Ref<MSG::MsgCommonMsgRes> res);
};

}  // namespace wm
