#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgChannelInfo;
struct MsgChannelInfoSync;
}  // namespace MSG

namespace wm {

/// What the server allows this channel. Until it says otherwise, everything.
class ChannelMgr : public Singleton<ChannelMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsCanLogin() const;
    bool IsCanRegister() const;
    bool IsCanPay() const;
    Ref<MSG::MsgChannelInfo> getMsgChannelInfo() const;

private:
    void onChannelInfoSync(Ref<MSG::MsgChannelInfoSync> sync);

    std::unordered_map<std::uint32_t, Ref<MSG::MsgChannelInfo>> channelInfoDict;
};

}  // namespace wm
