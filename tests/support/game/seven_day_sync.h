#pragma once

#include <cstdint>
#include <initializer_list>

#include "protocol/activity/open_server.pb.h"

namespace wm::test {

/// A seven-day task as the server tells it.
struct TaskState {
    std::uint32_t id;
    std::uint32_t finishCnt;
    bool isGetRwd;
};

/// The server's record of one day's tasks.
inline MSG::MsgOpenServAtyDayInfoSync DaySync(std::uint32_t day, std::initializer_list<TaskState> states) {
    MSG::MsgOpenServAtyDayInfoSync sync;
    const auto info = MakeRef<MSG::MsgOpenServAtyDayInfo>();
    info->day = day;
    for (const TaskState& state : states) {
        const auto made = MakeRef<MSG::MsgOpenServRwdAtyState>();
        made->id = state.id;
        made->finishCnt = state.finishCnt;
        made->isGetRwd = state.isGetRwd;
        info->atyRwdState.push_back(made);
    }
    sync.dayInfo.push_back(info);
    return sync;
}

}  // namespace wm::test
