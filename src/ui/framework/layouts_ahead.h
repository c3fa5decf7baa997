#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/base/ref.h"

namespace wm {

class Prefab;

/// Window layouts read before their windows' first loads: for a window that a player opens soon after
/// another has loaded, whose first open then pays only for placing its layout. The layout is the bundle's
/// as it stood at the reading.
class LayoutsAhead : public Singleton<LayoutsAhead> {
public:
    /// Reads the layout of the window `resourceName` from its bundle, unless one read ahead waits already,
    /// and lets go of the bundle as a window's load does.
    void Read(const std::string& resourceName);

    /// Whether a layout read ahead waits for that window's load.
    bool IsHeld(const std::string& resourceName) const { return held.contains(resourceName); }

    /// The layout read ahead for that window, handed over once; empty when none waits.
    Ref<Prefab> Take(const std::string& resourceName);

private:
    // Each decoded for its window alone, so that the load takes its nodes over rather than copying them.
    std::map<std::string, Ref<Prefab>> held;
};

}  // namespace wm
