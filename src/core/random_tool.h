#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

namespace wm {

/// Uniform choices. From an empty collection each gives a default value.
class RandomTool {
public:
    /// Both bounds included; `min` when there is no choice.
    static int GetRandValue(int min, int max) { return Random::Between(min, max); }

    template <class T>
    static T GetListValue(const List<T>& list) {
        return list.empty() ? T() : list[Random::Range(0, list.Count())];
    }

    template <class K, class V>
    static K GetDictKey(const OrderedMap<K, V>& map) {
        return GetListValue(map.Keys());
    }

    template <class K, class V>
    static V GetDictValue(const OrderedMap<K, V>& map) {
        return GetListValue(map.Values());
    }

    /// `number` of the elements, in their order; all of them for 0.
    template <class T>
    static List<T> GetListNumberValue(List<T> list, std::uint32_t number) {
        while (number != 0 && list.size() > number) {
            list.RemoveAt(Random::Range(0, list.Count()));
        }
        return list;
    }

    template <class T>
    static void Shuffle(List<T>& list) {
        for (int open = list.Count(); open > 1; --open) {
            std::swap(list[Random::Range(0, open)], list[open - 1]);
        }
    }
};

/// Draws values in proportion to their weights.
template <class V>
class RandomWeight {
public:
    void AddValue(int weight, V value) {
        weightTotalNum += weight;
        weightList.push_back(weightTotalNum);
        valueList.push_back(std::move(value));
    }

    /// The draw reaches the total itself, which goes to the first value: it wins one time more than its
    /// weight says, even at a weight of 0. Throws when there is no value.
    V NextValue() const {
        const int draw = Random::Between(0, weightTotalNum);
        const int index = weightList.FindIndex([draw](int runningTotal) { return runningTotal > draw; });
        return valueList[index < 0 ? 0 : index];
    }

private:
    int weightTotalNum = 0;
    List<int> weightList;
    List<V> valueList;
};

}  // namespace wm
