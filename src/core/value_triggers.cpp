/*
 * Keeps two kinds of running total that report their changes through callbacks. The integer one
 * counts holders, and tracks named holders in a map beside the overall count. The float one sums
 * named contributions, and its per-frame step counts their times down and removes the expired ones
 * the same way a caller would.
 */
#include "core/value_triggers.h"

#include <algorithm>

#include "core/game_tool.h"
#include "engine/base/clock.h"

namespace wm {

void IntegerValueTrigger::InterValueChangeTriggerInfo::AddValue(Action<int> action) {
    // Without a new action the earlier one stays, so later adds under the same name still report
    // to it.
    if (action) {
        onValueChangeAction = std::move(action);
    }
    onValueChangeAction(++number);
}

void IntegerValueTrigger::InterValueChangeTriggerInfo::SubstractValue() {
    onValueChangeAction(--number);
}

void IntegerValueTrigger::AddValue(const std::string& name, Action<int> onHolderChange) {
    if (!name.empty()) {
        // The first use of a name creates its entry at 0. The holder hears its count before the
        // total changes, so `GetValue` still gives the old total inside that callback.
        dict[name].AddValue(std::move(onHolderChange));
    }
    OnChangeValueAction(++nVal);
}

void IntegerValueTrigger::SubtractValue(const std::string& name) {
    // The total can be 0 while a name is still held, because `SetValue` leaves the map alone;
    // nothing is changed then either.
    if (nVal <= 0 || (!name.empty() && !dict.Contains(name))) {
        return;
    }
    if (!name.empty()) {
        dict.At(name).SubstractValue();
        // Looked up again, as the holder's callback may have changed the map.
        if (const InterValueChangeTriggerInfo* holder = dict.Find(name); holder && holder->number == 0) {
            dict.Remove(name);
        }
    }
    OnChangeValueAction(--nVal);
}

void TimesValueTrigger::AddValue(const std::string& name, float amount, float seconds) {
    if (TimesValueTriggerInfo* present = dict.Find(name)) {
        // Takes the old amount out before the new one goes in below: a total of 10 that includes 3
        // becomes 12 when that name changes to 5.
        curValue -= std::exchange(present->addValue, amount);
        if (GameTool::FloatLarge(seconds, present->curTimeValue)) {
            present->curTimeValue = seconds;
        }
    } else {
        dict.Set(name, {amount, seconds});
    }
    curValue += amount;
    onChangeValueAction(curValue);
}

void TimesValueTrigger::RemoveValue(const std::string& name) {
    if (!dict.Contains(name)) {
        return;
    }
    curValue -= dict.At(name).addValue;
    dict.Remove(name);
    if (GameTool::FloatLessAndEquare(curValue, 0)) {
        curValue = 0;
    }
    onChangeValueAction(curValue);
}

void TimesValueTrigger::Run() {
    // Names are collected first, because `RemoveValue` erases from the map that the loop is
    // walking.
    List<std::string> delKeys;
    for (auto& [name, contribution] : dict) {
        contribution.curTimeValue -= Time::DeltaTime();
        if (GameTool::FloatLessAndEquare(contribution.curTimeValue, 0)) {
            delKeys.push_back(name);
        }
    }
    for (const std::string& name : delKeys) {
        RemoveValue(name);
    }
}

double TimesValueTrigger::GetValue() const {
    // The cap applies only on reading. With a maximum of 10 and a sum of 12, this gives 10, and 9
    // once a contribution of 3 is gone.
    return GameTool::RoundToHundredths(std::min(maxValue, curValue));
}

}  // namespace wm
