/*
 * Turns a table of steps into an activity's reward entries, pays out single steps on claim, and
 * counts rewards bought at a set price. Nothing is stored here: the caller passes in the running
 * total, the taken list and the counters, and keeps them.
 */
#include "sandbox/features/activity_steps.h"

#include <cmath>

#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"

namespace wm::sandbox {
namespace {

constexpr float kCent = 0.01F;

}  // namespace

void ListTotalSteps(Session& session, MSG::MsgActivityInfoRes& list, eActivityType type,
                    std::span<const TotalStep> steps) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, type);
    for (const TotalStep& step : steps) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = step.id;
        entry->condition1 = static_cast<float>(step.needed);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, step.diamonds));
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, step.itemId, step.count));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

const TotalStep* ClaimTotalStep(Session& session, std::span<const TotalStep> steps, std::uint32_t id,
                                std::uint32_t total, List<std::uint32_t>& taken) {
    for (const TotalStep& step : steps) {
        // An unknown id, a second claim and a total that is too low all end in the same null
        // result, with nothing paid or marked.
        if (step.id == id && !taken.Contains(step.id) && total >= step.needed) {
            taken.push_back(step.id);
            GiveCurrency(session, eCurrencyType::eCT_Diamond, step.diamonds);
            GiveItem(session, step.itemId, step.count);
            return &step;
        }
    }
    return nullptr;
}

void EarnAtPrice(OrderedMap<std::uint32_t, std::uint32_t>& canGet,
                 const OrderedMap<std::uint32_t, std::uint32_t>& hadGet, std::uint32_t id, float price,
                 std::uint32_t limit, float paid) {
    const std::uint32_t earned = canGet.Get(id) + hadGet.Get(id);
    // Prices are floats, so they match within a cent. Rewards already taken count too: with a
    // limit of 3, one waiting and two taken, a further payment adds nothing.
    if (std::fabs(price - paid) <= kCent && earned < limit) {
        canGet.Set(id, canGet.Get(id) + 1);
    }
}

}  // namespace wm::sandbox
