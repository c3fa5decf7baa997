#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wm {

/// Gives the active meshes on and below its node one sorting layer and order. Fields: layerName, order.
class AddChildRenderSort : public Component {
public:
    void Refresh();

    void Describe(Fields& fields) override;
    void Start() override { Refresh(); }

    std::string layerName;
    int order = 0;
};

}  // namespace wm
