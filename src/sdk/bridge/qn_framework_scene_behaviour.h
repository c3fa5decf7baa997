#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wm {

/// The boot object adds it to its own node, which the SDK host then addresses.
class QNFrameWorkSceneBehaviour : public Component {
public:
    void Awake() override;
};

/// Receives the host's replies and pushes.
class QNSDKSceneBehaviour : public Component {
public:
    void Awake() override;
    void connectSDKToOriel(const std::string& text);
};

}  // namespace wm
