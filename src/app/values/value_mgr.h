#pragma once

#include <cstdint>

#include "app/values/value_type.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFloatValueInfoSync;
struct MsgValueInfoSync;
}  // namespace MSG

namespace wm {

/// The player's numbered counters and flags. Only the server changes them; one that it has not sent reads 0.
class ValueMgr : public Singleton<ValueMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetValueNumber(eValueType type) const { return valueNumberDict.Get(type); }
    float GetFloatValueNumber(eFloatValueType type) const { return floatValueNumberDict.Get(type); }

    /// Once for each sync.
    Event<> OnValueChangeAction;

    /// Once for each value of a sync.
    Event<eFloatValueType> OnFloatValueChangeAction;

    void OnDisConnecAction();

private:
    void OnValueInfoSync(Ref<MSG::MsgValueInfoSync> sync);
    void OnFloatValueInfoSync(Ref<MSG::MsgFloatValueInfoSync> sync);

    OrderedMap<eValueType, std::uint32_t> valueNumberDict;
    OrderedMap<eFloatValueType, float> floatValueNumberDict;
};

}  // namespace wm
