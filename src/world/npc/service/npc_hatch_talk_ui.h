#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "world/movement/walk_checks.h"

namespace wm {

class Button;

/// The hatch NPC's choices: leave a parent, take one back, or leave it be.
class NpcHatchTalkUI : public TBaseUI<NpcHatchTalkUI>, public ICheckCanWalk {
public:
    enum class eNpcHatchButtonType : int { eNHBT_Give = 0, eNHBT_Get = 1, eNHBT_Cancel = 2 };

    /// The lowest button's height; each next one stands this much higher.
    static constexpr float kFirstButtonY = -220;
    static constexpr float kButtonStep = 110;

    bool IsCanWalk() override { return !IsVisible(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ArrangeButtons();
    void OnGive();
    void OnGet();
    void OnCancel();

    OrderedMap<eNpcHatchButtonType, Handle<Button>> hatchBtnDict;
};

}  // namespace wm
