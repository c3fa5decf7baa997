#pragma once

#include "engine/base/callback.h"
#include "engine/base/clock.h"

namespace wm {

/// Lets an action through at most once in an interval of scaled time.
class TimeIntervalHandle {
public:
    explicit TimeIntervalHandle(float secondInverval = 5) : secondInverval(secondInverval) {}

    void Check(const Action<>& watingAction, const Action<>& handleAction) {
        if (Time::Now() - lastTime <= secondInverval) {
            watingAction();
            return;
        }
        lastTime = Time::Now();
        handleAction();
    }

private:
    float secondInverval;
    double lastTime = 0;
};

}  // namespace wm
