#include "engine/base/event.h"

#include <algorithm>
#include <iterator>

namespace wm {

EventCore::operator bool() const {
    return subscribers &&
           std::ranges::any_of(*subscribers, [](const Subscriber& one) { return !one.owner.Died(); });
}

std::vector<EventCore::Subscriber> EventCore::Living() const {
    std::vector<Subscriber> living = subscribers ? *subscribers : std::vector<Subscriber>();
    std::erase_if(living, [](const Subscriber& one) { return one.owner.Died(); });
    return living;
}

void EventCore::AddSubscriber(Subscriber subscriber) {
    // Sized to hold exactly the living and the new one: a list is replaced, never grown in place, so room
    // to spare would only be memory kept for nothing.
    std::vector<Subscriber> next;
    if (subscribers) {
        next.reserve(subscribers->size() + 1);
        std::ranges::copy_if(*subscribers, std::back_inserter(next),
                             [](const Subscriber& one) { return !one.owner.Died(); });
    }
    next.push_back(std::move(subscriber));
    subscribers = std::make_shared<std::vector<Subscriber>>(std::move(next));
}

void EventCore::RemoveSubscriber(const Tracked* owner, const MethodKey& method) {
    const Watch watch(owner);
    const auto isTheOne = [&](const Subscriber& one) { return one.owner == watch && one.method == method; };
    if (!subscribers || std::ranges::none_of(*subscribers, isTheOne)) {
        return;
    }
    std::vector<Subscriber> next = Living();
    const auto last = std::find_if(next.rbegin(), next.rend(), isTheOne);
    if (last != next.rend()) {
        next.erase(std::next(last).base());
        subscribers = std::make_shared<std::vector<Subscriber>>(std::move(next));
    }
}

void EventCore::RemoveAll(const Tracked* owner) {
    const Watch watch(owner);
    const auto isOwned = [&](const Subscriber& one) { return one.owner == watch; };
    // Often there is nothing to take away, and then nothing is copied: a world at rest allocates nothing.
    if (!subscribers || std::ranges::none_of(*subscribers, isOwned)) {
        return;
    }
    std::vector<Subscriber> next = Living();
    std::erase_if(next, isOwned);
    subscribers = std::make_shared<std::vector<Subscriber>>(std::move(next));
}

bool EventCore::HasSubscriber(const Tracked* owner, const MethodKey& method) const {
    const Watch watch(owner);
    return subscribers && std::ranges::any_of(*subscribers, [&](const Subscriber& one) {
               return one.owner == watch && one.method == method;
           });
}

}  // namespace wm
