#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/list.h"

namespace wm {

enum class eTimeEventType : int { eTET_Second, eTET_Minute, eTET_Hour, eTET_Day };

class ITimeModule {
public:
    virtual ~ITimeModule() = default;
    virtual void OnTimeEvent(eTimeEventType eTET) = 0;
};

/// Tells its modules when a second, minute, hour or day of the device's local clock has passed. Missed events
/// are not replayed.
class TimeMgr : public Singleton<TimeMgr>, public IGameModule {
public:
    static constexpr int MINUTE_PER_SECOND = 60;
    static constexpr int HOUR_PER_MINUTE = 60;
    static constexpr int DAY_PER_HOUR = 24;
    static constexpr int MILLIS_PER_SECOND = 1000;
    static constexpr int MILLIS_PER_MINUTE = MINUTE_PER_SECOND * MILLIS_PER_SECOND;
    static constexpr int MILLIS_PER_HOUR = HOUR_PER_MINUTE * MILLIS_PER_MINUTE;
    static constexpr int MILLIS_PER_DAY = DAY_PER_HOUR * MILLIS_PER_HOUR;

    /// Milliseconds since 1970 as the local clock reads, so that a whole number of days is a local midnight.
    static std::int64_t GetCurrentTimeStamp();

    void Init() override;
    void Run() override;

    /// The module is `Tracked` too, and is dropped when it dies.
    template <class Module>
    void RegisterTimeModule(Module* module) {
        Register(module, Watch(module));
    }

    void UnRegisterTimeModule(const ITimeModule* module);

private:
    struct Receiver {
        ITimeModule* module;
        Watch watch;
    };

    void RaiseWhenDue(std::int64_t& dueStamp, std::int64_t now, int period, eTimeEventType eTET);
    void Register(ITimeModule* module, Watch watch);
    void Deliver(eTimeEventType eTET);

    List<Receiver> timeModuleList;
    List<const ITimeModule*> spareServed;

    /// When each kind of event is next due.
    std::int64_t nextSecondStamp = 0;
    std::int64_t nextMinuteStamp = 0;
    std::int64_t nextHourStamp = 0;
    std::int64_t nextDayStamp = 0;
};

}  // namespace wm
