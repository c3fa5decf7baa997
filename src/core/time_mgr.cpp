#include "core/time_mgr.h"

#include "engine/base/clock.h"

namespace wm {
namespace {

std::int64_t NextBoundary(std::int64_t stamp, int period) {
    return stamp + period - stamp % period;
}

}  // namespace

WM_GAME_MODULE(TimeMgr);

std::int64_t TimeMgr::GetCurrentTimeStamp() {
    return (WallClock::Now().time_since_epoch() + WallClock::UtcOffset()).count();
}

void TimeMgr::Init() {
    const std::int64_t now = GetCurrentTimeStamp();
    nextSecondStamp = NextBoundary(now, MILLIS_PER_SECOND);
    nextMinuteStamp = NextBoundary(now, MILLIS_PER_MINUTE);
    nextHourStamp = NextBoundary(now, MILLIS_PER_HOUR);
    nextDayStamp = NextBoundary(now, MILLIS_PER_DAY);
}

void TimeMgr::Run() {
    const std::int64_t now = GetCurrentTimeStamp();
    RaiseWhenDue(nextSecondStamp, now, MILLIS_PER_SECOND, eTimeEventType::eTET_Second);
    RaiseWhenDue(nextMinuteStamp, now, MILLIS_PER_MINUTE, eTimeEventType::eTET_Minute);
    RaiseWhenDue(nextHourStamp, now, MILLIS_PER_HOUR, eTimeEventType::eTET_Hour);
    RaiseWhenDue(nextDayStamp, now, MILLIS_PER_DAY, eTimeEventType::eTET_Day);
}

// A clock set back raises nothing until it passes the due stamp again.
void TimeMgr::RaiseWhenDue(std::int64_t& dueStamp, std::int64_t now, int period, eTimeEventType eTET) {
    if (dueStamp < now) {
        dueStamp = NextBoundary(now, period);
        Deliver(eTET);
    }
}

void TimeMgr::Register(ITimeModule* module, Watch watch) {
    const auto isSame = [&](const Receiver& receiver) {
        return receiver.watch == watch && receiver.module == module;
    };
    if (!timeModuleList.Any(isSame)) {
        timeModuleList.push_back({module, std::move(watch)});
    }
}

// The entry stays until the next delivery, so that one in progress skips nobody.
void TimeMgr::UnRegisterTimeModule(const ITimeModule* module) {
    for (Receiver& receiver : timeModuleList) {
        if (receiver.module == module) {
            receiver = {};
        }
    }
}

void TimeMgr::Deliver(eTimeEventType eTET) {
    timeModuleList.RemoveAll([](const Receiver& receiver) { return !receiver.watch.Alive(); });
    // A module that registers again from its handler must not be served twice, or the pass would never end.
    // The list is kept between passes, so that a pass allocates nothing; a nested pass takes a list of its
    // own.
    List<const ITimeModule*> served = std::move(spareServed);
    served.clear();
    for (const Receiver receiver : timeModuleList) {
        if (receiver.watch.Alive() && !served.Contains(receiver.module)) {
            served.push_back(receiver.module);
            const auto pinned = receiver.watch.Pin();
            Guard("Clock event", [&] { receiver.module->OnTimeEvent(eTET); });
        }
    }
    spareServed = std::move(served);
}

}  // namespace wm
