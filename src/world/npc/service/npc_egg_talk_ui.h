#pragma once

#include "ui/framework/base_ui.h"
#include "world/movement/walk_checks.h"

namespace wm {

/// The egg NPC's question: take the egg that waits, or not.
class NpcEggTalkUI : public TBaseUI<NpcEggTalkUI>, public ICheckCanWalk {
public:
    bool IsCanWalk() override { return !IsVisible(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
};

}  // namespace wm
