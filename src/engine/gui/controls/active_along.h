#pragma once

#include "engine/base/list.h"
#include "engine/scene/node.h"

namespace wm {

/// Keeps other nodes active exactly while its own node is active in the hierarchy: for a control that shows
/// with a group of controls but sits outside it. Fields: nodes.
class ActiveAlong : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    List<Handle<Node>> nodes;

private:
    void SetAllActive(bool active) const;
};

}  // namespace wm
