/*
 * Keeps a feature's rounds by comparing the end in each role's record with the server's clock.
 * Join and the timers set by Arm lead to SettleDue, which finds the ends that have passed and has
 * Close pay them and move their members on. EndIn brings the running end forward in both the
 * schedule and the records.
 */
#include "sandbox/features/rounds.h"

#include <algorithm>
#include <set>

#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {
namespace {

// Every kind of round counts its rounds from 2024-01-01 00:00 UTC.
constexpr std::uint32_t kCalendarStart = 1704067200;

// The result is later than `now` from the calendar's start on: with a length of 100, 250 after the
// start gives 300, and exactly 300 gives 400. The length must not be 0.
std::uint32_t CalendarEnd(std::uint32_t now, std::uint32_t length) {
    if (now < kCalendarStart) {
        return kCalendarStart;
    }
    return kCalendarStart + ((now - kCalendarStart) / length + 1) * length;
}

}  // namespace

Rounds::Rounds(GameServer& server, RoundSchedule& schedule, const RoundRules& rules)
    : server(server), schedule(schedule), rules(rules) {}

Round Rounds::Running() const {
    const std::uint32_t now = server.Now();
    const std::uint32_t calendarEnd = CalendarEnd(now, rules.length);
    // An early end counts only while it lies ahead. After a cut, the next round starts at the cut
    // and still ends with the calendar.
    const std::uint32_t end = schedule.earlyEnd > now ? schedule.earlyEnd : calendarEnd;
    const std::uint32_t lastEnd = schedule.lastEnd <= now ? schedule.lastEnd : 0;
    return {std::max(calendarEnd - rules.length, lastEnd), end};
}

void Rounds::Join(Role& role) {
    SettleDue();
    std::uint32_t& end = rules.endOf(role);
    const Round running = Running();
    if (end == 0) {
        end = running.end;
    }
    // A round cut short outlasts a restart of the server in its members' records.
    if (server.Now() < end && end < running.end) {
        schedule.earlyEnd = end;
    }
    Arm(end);
}

void Rounds::SettleDue() {
    const std::uint32_t now = server.Now();
    // Ends are gathered first, since Close rewrites the records; the set closes each once, oldest
    // first.
    std::set<std::uint32_t> due;
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        const std::uint32_t end = rules.endOf(*role);
        if (end != 0 && end <= now) {
            due.insert(end);
        }
    }
    for (const std::uint32_t end : due) {
        Close(end);
    }
}

void Rounds::EndIn(std::uint32_t seconds) {
    const std::uint32_t running = Running().end;
    const std::uint32_t end = server.Now() + seconds;
    if (end >= running) {
        return;
    }
    schedule.earlyEnd = end;
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        std::uint32_t& roleEnd = rules.endOf(*role);
        if (roleEnd == running) {
            roleEnd = end;
        }
    }
    Arm(end);
    SettleDue();
}

// The schedule is updated first so that Running() gives the next round, and `settle` runs before
// the loop that restarts members and overwrites their ends.
void Rounds::Close(std::uint32_t end) {
    schedule.lastEnd = std::max(schedule.lastEnd, end);
    if (schedule.earlyEnd == end) {
        schedule.earlyEnd = 0;
    }
    rules.settle(server, {end - std::min(end, rules.length), end});
    const std::uint32_t next = Running().end;
    List<Ref<Session>> told;
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        std::uint32_t& roleEnd = rules.endOf(*role);
        if (roleEnd == end) {
            if (rules.restart) {
                rules.restart(*role);
            }
            roleEnd = next;
            const Ref<Session> session = FindOnline(server, role->id);
            if (session && rules.tell) {
                told.push_back(session);
            }
        }
    }
    Arm(next);
    // Only once every member has moved on, since telling one looks for rounds to settle.
    for (const Ref<Session>& session : told) {
        rules.tell(*session);
    }
}

// One timer per end; an end already past waits 0 seconds. The timer holds pointers to the schedule
// and rules, not to this short-lived Rounds, so those must outlive it.
void Rounds::Arm(std::uint32_t end) {
    if (!schedule.armed.insert(end).second) {
        return;
    }
    const std::uint32_t now = server.Now();
    server.After(end - std::min(end, now), [server = &server, schedule = &schedule, rules = &rules] {
        Rounds(*server, *schedule, *rules).SettleDue();
    });
}

}  // namespace wm::sandbox
