#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/game_module.h"
#include "core/singleton.h"

namespace MSG {
struct MsgServerTimeStampSync;
}

namespace wm {

/// The server's clock, against which all that the server decides is compared. Until the first time sync it is
/// the device's.
class ServerTimeMgr : public Singleton<ServerTimeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// In Unix seconds.
    std::uint32_t GetServerTimestamp() const;

    /// In the device's time zone: the client does not know the server's.
    DateTime GetDateTime() const;

    /// Seconds since the midnight of `GetDateTime`.
    std::uint32_t GetDateTimeValue() const;

private:
    void onServerTimeSync(Ref<MSG::MsgServerTimeStampSync> sync);

    std::int32_t clientServerDiff = 0;
};

}  // namespace wm
