#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgBrocastInfo;
struct MsgBrocastSync;
struct MsgBrocastCachedSync;
struct MsgBrocastDeleteSync;
}  // namespace MSG

namespace wm {

enum eBrocastConstType : std::uint32_t {
    /// One-time broadcasts kept for the lists.
    eBCT_MaxCachedCnt = 20,
};

/// The server's broadcasts: a history of one-time ones, the standing ones that repeat until deleted, and a
/// queue of those still to be shown on the marquee.
class BrocastMgr : public Singleton<BrocastMgr>, public IGameModule {
public:
    using BrocastList = List<Ref<MSG::MsgBrocastInfo>>;

    void Init() override;
    void Release() override;

    /// At most 20, newest first.
    BrocastList GetBrocastInfoList() const;
    bool IsHaveBrocastInfo() const {
        return !waitingBrocastInfoList.empty() || !repeatedBrocastInfoList.empty();
    }

    /// The next waiting one, else the next standing one in turn, else empty.
    Ref<MSG::MsgBrocastInfo> GetNextShowBrocastInfo();

    /// After a live sync; the marquee listens.
    Event<> OnBrocastAction;

    /// After a live sync and after a cached sync; the chat lists listen.
    Event<> OnBrocastInfoUpdateAction;

private:
    void OnBrocastSync(Ref<MSG::MsgBrocastSync> sync);
    void OnBrocastCachedSync(Ref<MSG::MsgBrocastCachedSync> sync);
    void OnBrocastDeleteSync(Ref<MSG::MsgBrocastDeleteSync> sync);
    void OnDisConnecAction();

    BrocastList cacheBrocastInfoList;
    BrocastList repeatedBrocastInfoList;
    BrocastList waitingBrocastInfoList;
    int repBrocastListIndex = 0;
};

/// Type 1 is not shown in the build of channel 17.
bool isValidType(std::uint32_t type, std::uint32_t channelId);

}  // namespace wm
