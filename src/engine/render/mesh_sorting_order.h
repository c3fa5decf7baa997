#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wm {

/// Holds its node's renderer to a sorting layer and order, whoever else sets them.
class MeshSortingOrder : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Apply(); }
    void OnFieldsChanged() override { Apply(); }
    void Update() override { Apply(); }

    void Apply();

    std::string layerName;
    int order = 0;
};

}  // namespace wm
