#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "items/rewards/tips/press_tip.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

class Label;
class RuneWidget;

/// A rune's details while its button is held: beside the button, on the side where it fits.
class RunePressUI : public PressTip<RunePressUI> {
public:
    std::string ResourceName() override { return "RunePressUI"; }
    void Show(const Ref<MSG::MsgRuneDataInfo>& rune);
    void ShowRewardItem(const Ref<MSG::MsgRuneDataInfo>& rune) { Show(rune); }
    /// Beside the pressed button even where that passes the screen's right edge.
    void SetPoition(Vec3 iconPos, float iconWidth);

protected:
    void OnInitUICtrl() override;

private:
    Ref<RuneWidget> runeWidget;
    Handle<Label> nameLabel;
    Handle<Label> mainStatsLabel;
    List<Handle<Label>> subStatsLabelList;
};

}  // namespace wm
