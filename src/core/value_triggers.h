#pragma once

#include <string>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"

namespace wm {

/// A count of holders, which may have names: the reasons that keep an NPC from walking, say.
class IntegerValueTrigger {
public:
    explicit IntegerValueTrigger(Action<int> onChangeValAction)
        : OnChangeValueAction(std::move(onChangeValAction)) {}

    int GetValue() const { return nVal; }

    /// Calls nobody, and leaves the named holders as they are.
    void SetValue(int value) { nVal = value; }

    /// A named holder may have a callback of its own, which gets that name's count.
    void AddValue(const std::string& name = {}, Action<int> onHolderChange = {});

    /// Does nothing at 0, or for a name that holds nothing.
    void SubtractValue(const std::string& name = {});

private:
    struct InterValueChangeTriggerInfo {
        /// A given action replaces the holder's own.
        void AddValue(Action<int> action = {});
        void SubstractValue();

        int number = 0;
        Action<int> onValueChangeAction;
    };

    int nVal = 0;
    Action<int> OnChangeValueAction;
    OrderedMap<std::string, InterValueChangeTriggerInfo> dict;
};

/// A sum of named contributions, each of which runs out after its time.
class TimesValueTrigger {
public:
    TimesValueTrigger(float originVal, float maxVal, Action<float> onChange = {})
        : curValue(originVal), maxValue(maxVal), onChangeValueAction(std::move(onChange)) {}

    /// A name that is present gets the new amount, and the longer of the two times.
    void AddValue(const std::string& name, float amount, float seconds);
    void RemoveValue(const std::string& name);

    /// The owner calls it once a frame.
    void Run();

    /// Capped, and rounded to two places.
    double GetValue() const;

private:
    struct TimesValueTriggerInfo {
        float addValue = 0;
        float curTimeValue = 0;
    };

    float curValue;
    float maxValue;
    Action<float> onChangeValueAction;
    OrderedMap<std::string, TimesValueTriggerInfo> dict;
};

/// Calls back only when a different value is set.
template <class T>
class ChangeValueTrigger {
public:
    explicit ChangeValueTrigger(Action<T> onChange = {}) : OnValueChangeAction(std::move(onChange)) {}

    void SetVal(const T& value) {
        if (value != lastVal) {
            lastVal = value;
            OnValueChangeAction(value);
        }
    }

private:
    T lastVal{};
    Action<T> OnValueChangeAction;
};

}  // namespace wm
