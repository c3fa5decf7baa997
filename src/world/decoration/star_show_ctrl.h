#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"

namespace wm {

/// Shows a rating by turning stars on one by one.
class StarShowCtrl : public Component {
public:
    /// The first star shows on the next frame.
    void SetLevel(int value);

    /// Hides every star.
    void Reset();

    void Describe(Fields& fields) override;
    void Awake() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

    List<Handle<Node>> stars;
    float delay = 0.3F;

private:
    int level = 0;
    int currentLevel = 0;
    float currentDelay = 0;
    bool isEnd = false;
};

}  // namespace wm
