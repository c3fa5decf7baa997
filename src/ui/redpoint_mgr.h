#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "ui/redpoint_type.h"

namespace wm {

/// The badges that tell the player that something waits. Features set the leaves of a fixed tree, and a type
/// with children is lit when any of them is.
class RedpointMgr : public Singleton<RedpointMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void SetValue(eRedpointType type, bool value, bool includParent = true);
    bool GetValue(eRedpointType type) const;
    eRedpointType GetParentType(eRedpointType type) const;

    /// Clears the type and its direct children; neither grandchildren nor ancestors.
    void DisableRedpoint(eRedpointType type);

    /// Raised for every stored value, changed or not: the child first, then each ancestor.
    Event<eRedpointType, bool> OnChangeStateAction;

private:
    OrderedMap<eRedpointType, bool> redpointDict;
    OrderedMap<eRedpointType, List<eRedpointType>> relativeDict;
};

}  // namespace wm
