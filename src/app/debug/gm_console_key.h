#pragma once

#include "engine/scene/component.h"

namespace wm {

/// Home opens and closes the GM console while the role is in the world. Only a configuration that says the
/// server takes GM commands adds it.
class GmConsoleKey : public Component {
public:
    /// Adds the key across scenes when the configuration asks for it.
    static void AddIfConfigured();

    void Update() override;
};

}  // namespace wm
