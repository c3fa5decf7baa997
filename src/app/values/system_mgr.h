/*
 * Answers whether a system is switched on, from a dictionary that syncs fill and a disconnect
 * empties.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgSystemValueInfo;
struct MsgSystemValueSync;
}  // namespace MSG

namespace wm {

enum class eSystemValueType : int { eSVT_None, eSVT_Share };

/// The server's switches of whole systems. One that it has not sent is off.
class SystemMgr : public Singleton<SystemMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetValueNumber(std::uint32_t type) const;
    // Any number but 0 counts as on, so 1 and 5 both open a system.
    bool IsOpen(std::uint32_t type) const { return GetValueNumber(type) != 0; }
    bool IsOpen(eSystemValueType type) const { return IsOpen(static_cast<std::uint32_t>(type)); }

    // Raised after a sync has been stored; the clearing on a disconnect does not raise it.
    Event<> OnSystemValueAction;

    void OnDisConnecAction() { valueInfoDict.clear(); }

private:
    void OnSystemValueSync(Ref<MSG::MsgSystemValueSync> sync);

    OrderedMap<std::uint32_t, Ref<MSG::MsgSystemValueInfo>> valueInfoDict;
};

}  // namespace wm
