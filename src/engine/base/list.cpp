#include "engine/base/list.h"

#include <numeric>

namespace wm {

// A bottom-up merge: unlike std::stable_sort, it never reads past the ends when `less` contradicts itself.
std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& less) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(count);
    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            const auto first = order.begin() + start;
            const auto middle = order.begin() + std::min(start + width, count);
            const auto last = order.begin() + std::min(start + 2 * width, count);
            std::merge(first, middle, middle, last, merged.begin() + start, std::cref(less));
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace wm
