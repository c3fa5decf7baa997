#include "engine/base/event.h"

#include <algorithm>
#include <iterator>

namespace wm {
namespace {

constexpr auto kLives = [](const auto& subscriber) { return !subscriber.owner.Died(); };

}  // namespace

EventCore::operator bool() const {
    return std::ranges::any_of(All(), kLives);
}

std::vector<EventCore::Subscriber> EventCore::Living() const {
    std::vector<Subscriber> living;
    std::ranges::copy_if(All(), std::back_inserter(living), kLives);
    return living;
}

void EventCore::Replace(std::span<const Subscriber> next) {
    std::shared_ptr<Subscriber[]> list = std::make_shared<Subscriber[]>(next.size());
    std::ranges::copy(next, list.get());
    subscribers = std::move(list);
    count = next.size();
}

void EventCore::AddSubscriber(Subscriber subscriber) {
    // Sized to hold exactly the living and the new one: a list is replaced, never grown in place, so room
    // to spare would only be memory kept for nothing.
    const auto size = static_cast<std::size_t>(std::ranges::count_if(All(), kLives)) + 1;
    std::shared_ptr<Subscriber[]> next = std::make_shared<Subscriber[]>(size);
    *std::ranges::copy_if(All(), next.get(), kLives).out = std::move(subscriber);
    subscribers = std::move(next);
    count = size;
}

void EventCore::RemoveSubscriber(const Tracked* owner, const MethodKey& method) {
    const Watch watch(owner);
    const auto isTheOne = [&](const Subscriber& one) { return one.owner == watch && one.method == method; };
    if (std::ranges::none_of(All(), isTheOne)) {
        return;
    }
    std::vector<Subscriber> next = Living();
    const auto last = std::find_if(next.rbegin(), next.rend(), isTheOne);
    if (last != next.rend()) {
        next.erase(std::next(last).base());
        Replace(next);
    }
}

void EventCore::RemoveAll(const Tracked* owner) {
    const Watch watch(owner);
    const auto isOwned = [&](const Subscriber& one) { return one.owner == watch; };
    // Often there is nothing to take away, and then nothing is copied: a world at rest allocates nothing.
    if (std::ranges::none_of(All(), isOwned)) {
        return;
    }
    std::vector<Subscriber> next = Living();
    std::erase_if(next, isOwned);
    Replace(next);
}

bool EventCore::HasSubscriber(const Tracked* owner, const MethodKey& method) const {
    const Watch watch(owner);
    return std::ranges::any_of(
        All(), [&](const Subscriber& one) { return one.owner == watch && one.method == method; });
}

}  // namespace wm
