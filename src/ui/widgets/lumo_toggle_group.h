#pragma once

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace wm {

class Toggle;

/// The value that a toggle stands for in its `LumoToggleGroup`. Fields: index.
class LumoToggleValue : public Component {
public:
    void Describe(Fields& fields) override;

    int index = 0;
};

/// Makes the toggles among its node's children, which share one toggle group, a choice of one value. It
/// begins at 1.
class LumoToggleGroup : public Component {
public:
    /// Runs when the component wakes; an owner that needs the group earlier calls it itself.
    void Init();
    void SetToggle(int value);

    /// 0 when no toggle is on.
    int GetToogleIndex();

    void Awake() override { Init(); }

    Action<int> OnValueChangeAction;

private:
    void OnToggleValueChange(int value);

    OrderedMap<int, Handle<Toggle>> toggleDict;
    bool isInited = false;
};

}  // namespace wm
