#pragma once

#include "core/date_time.h"
#include "core/time_mgr.h"
#include "engine/base/time_zone.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/session.h"

// The server keeps the time zone of the device that it runs on.
namespace wm::sandbox {

/// A number that rises at each midnight, for what is counted by the day.
inline std::int64_t Today(const GameServer& server) {
    const std::chrono::seconds local =
        std::chrono::seconds(server.Now()) + WallClock::UtcOffsetAt(server.Now());
    return std::chrono::floor<std::chrono::days>(local).count();
}

/// A role's counts by the day, started again with `startDay` when the day has changed since they were last
/// touched.
template <class Counts, class StartDay>
Counts& ForToday(Counts& counts, const GameServer& server, StartDay startDay) {
    const std::int64_t today = Today(server);
    if (counts.day != today) {
        startDay(counts);
        counts.day = today;
    }
    return counts;
}

/// A record that holds nothing but the day's counts, made afresh when the day has changed.
template <class Counts>
Counts& ForToday(Counts& counts, const GameServer& server) {
    return ForToday(counts, server, [](Counts& stale) { stale = Counts(); });
}

/// Seconds from now to the next midnight of the server's clock.
inline double SecondsToMidnight(const GameServer& server) {
    constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
    const std::int64_t local =
        static_cast<std::int64_t>(server.Now()) + WallClock::UtcOffsetAt(server.Now()).count();
    return static_cast<double>(kSecondsPerDay - local % kSecondsPerDay);
}

/// Runs `tell` at each midnight from now on for as long as the session lasts, for what starts again by the
/// day.
inline void AtEveryMidnight(Session& session, void (*tell)(Session&)) {
    session.After(SecondsToMidnight(session.Server()), [tell](Session& later) {
        tell(later);
        AtEveryMidnight(later, tell);
    });
}

inline std::uint32_t HourOfDay(const GameServer& server) {
    return static_cast<std::uint32_t>(DateTime::FromUnixSeconds(server.Now()).Hour());
}

}  // namespace wm::sandbox
